#include "framework/sdk/cloud/cloud_mgr.h"

#include <fmt/format.h>

#include "framework/core/config/app_config.h"
#include "framework/i18n/td_language.h"
#include "framework/sdk/cloud/cloud_config.h"
#include "framework/sdk/cloud/response_handlers.h"
#include "platform/base/core/main_thread.h"
#include "platform/base/crypto.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/host/host.h"

namespace Torvik {
namespace {

constexpr double kFetchSeconds = 15;
constexpr std::string_view kBucket = "/corvane-share/";
constexpr const char* kUploadType = "application/json";

void LogFailure(const std::string& reason) {
    Log::e("CloudMgr   :{0}", reason);
}

void Fetch(std::string url, OnGetCloudTextSuccess success, const OnGetCloudError& error,
           const ResponseHandlers::Handler& logFailure) {
    const auto refused = [error](const std::string& status) {
        Log::e(status);
        error(status);
    };
    const auto failed = [error, logFailure](const std::string& reason) {
        logFailure(reason);
        error({});
    };
    Http::Send({.url = std::move(url), .timeout = kFetchSeconds},
               ResponseHandlers{std::move(success), refused, failed});
}

std::string Clean(std::string_view text) {
    std::string cleaned = Text::Replace(Text::Replace(text, "{{", "{"), "}}", "}");
    std::erase_if(cleaned, [](char c) { return c == '\n' || c == '\t' || c == ' '; });
    return cleaned;
}

/// Signs the method, an empty digest, the content's type, an empty date and the resource.
std::string Authorization(const CloudConfig& config, std::string_view objectPath) {
    const std::string signedText = fmt::format("PUT\n\n{}\n\n{}{}", kUploadType, kBucket, objectPath);
    return fmt::format("UCloud {}{}:{}", config.tokenPrefix, config.publicKey,
                       CloudMgr::ComputeHMAC_SHA1Base64(signedText, config.privateKey));
}

}  // namespace

void CloudMgr::ServeLanguageTable() {
    TDLanguageTable::SetCloudTextSource(
        [](const std::string& file, OnGetCloudTextSuccess success, OnGetCloudError error) {
            S().GetCloudTextRes(file, std::move(success), std::move(error));
        });
}

void CloudMgr::GetCloudTextRes(std::string_view fileName, OnGetCloudTextSuccess success, OnGetCloudError error) {
    Fetch(fmt::format("{}/{}/{}", AppConfig::S().cloudUrl(), Host::appIdentifier(), fileName), std::move(success),
          error, &LogFailure);
}

void CloudMgr::DownLoad(std::string url, OnGetCloudTextSuccessWithArgs success, OnGetCloudErrorWithArgs error,
                        Value param) {
    Fetch(
        std::move(url), [success, param](const std::string& text) { success(Clean(text), param); },
        [error, param](const std::string& text) { error(text, param); },
        [](const std::string& reason) { LogSink::Write(LogType::Error, reason); });
}

void CloudMgr::Upload(std::string_view name, std::string data, Delegate<void(const std::string& url)> successCB,
                      Action failCB) {
    const CloudConfig& config = CloudConfig::S();
    const std::string objectPath = fmt::format("{}/{}", Host::appIdentifier(), name);
    const std::string url = config.uploadEndpoint + objectPath;

    const auto succeeded = [successCB, url](const std::string&) { successCB(url); };
    const auto refused = [failCB](const std::string& status) {
        failCB();
        Log::e(status);
    };
    const auto failed = [failCB](const std::string& reason) {
        failCB();
        LogFailure(reason);
    };
    // The application's identifier would be taken for the host.
    if (config.uploadEndpoint.empty()) return MainThread::Post([failed] { failed("No upload endpoint is set"); });

    Http::Send({.url = url,
                .method = "PUT",
                .headers = {{"Authorization", Authorization(config, objectPath)}, {"Content-Type", kUploadType}},
                .body = std::move(data)},
               ResponseHandlers{succeeded, refused, failed});
}

std::string CloudMgr::ComputeHMAC_SHA1Base64(std::string_view data, std::string_view key) {
    return Crypto::ToBase64(Crypto::HmacSha1(data, key));
}

}  // namespace Torvik
