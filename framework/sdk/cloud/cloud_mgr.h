#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "platform/base/values/value.h"

namespace Torvik {

using OnGetCloudTextSuccess = Delegate<void(const std::string& text)>;
using OnGetCloudError = Delegate<void(const std::string& error)>;
using OnGetCloudTextSuccessWithArgs = Delegate<void(const std::string& text, const Value& param)>;
using OnGetCloudErrorWithArgs = Delegate<void(const std::string& error, const Value& param)>;

/// The client of the cloud's object store. Answers come on the main thread, on a later frame, and nothing is retried.
/// The error text is "404 >>> ..." for any status but 200, and empty when no reply came or the callback has thrown.
class CloudMgr final : public TMonoSingleton<CloudMgr> {
public:
    static constexpr std::string_view kSingletonName = "CloudMgr";

    /// Makes GetCloudTextRes the language table's source of cloud text.
    static void ServeLanguageTable();

    /// Fetches a file of this application from below AppConfig's cloud address.
    void GetCloudTextRes(std::string_view fileName, OnGetCloudTextSuccess success, OnGetCloudError error);
    /// The text comes with doubled braces made single, and without line feeds, tabs and blanks.
    void DownLoad(std::string url, OnGetCloudTextSuccessWithArgs success, OnGetCloudErrorWithArgs error,
                  Value param = {});
    /// Stores JSON under CloudConfig's endpoint and keys. `successCB` gets the object's address.
    void Upload(std::string_view name, std::string data, Delegate<void(const std::string& url)> successCB = {},
                Action failCB = {});

    static std::string ComputeHMAC_SHA1Base64(std::string_view data, std::string_view key);
};

}  // namespace Torvik
