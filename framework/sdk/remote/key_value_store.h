#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/values/fields.h"
#include "platform/net/http_client.h"

namespace Torvik {

struct RemoteConfData {
    void Describe(Fields& fields) { fields("app", app)("k", k)("ns", ns)("v", v); }

    std::string app;
    std::string k;
    std::string ns;
    std::string v;
};

/// An answer of the remote key-value store.
struct RemoteConfResponse {
    void Describe(Fields& fields) { fields("data", data)("msg", msg)("success", success); }

    std::optional<RemoteConfData> data;
    std::string msg;
    bool success = false;
};

/// A request, and how often it is sent again when no reply comes.
struct RequestHelper {
    HttpRequest request;
    int retries = 0;
    double retrySecondsDelay = 0;
};

namespace CustomExtensions {

RequestHelper GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key, std::string_view channelId,
                                             std::string_view baseUrl, HttpHeaders headers = {});
/// Calls back only with a value that is not empty. Failures go to the log alone.
void FetchRemoteConfParams(std::string_view appName, std::string_view key,
                           Delegate<void(const std::string& value)> responseCallback, std::string_view channelId,
                           std::string_view baseUrl, HttpHeaders headers = {});

}  // namespace CustomExtensions
}  // namespace Torvik
