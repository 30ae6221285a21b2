/*
 * Fetches one value from a remote key-value store over HTTP. FetchRemoteConfParams builds the
 * request, Send repeats it while it ends in an error, and the final response goes to handlers that
 * parse the JSON or log the failure. The retry count travels in the request's own copy, so
 * parallel fetches do not share it.
 */
#include "framework/sdk/remote/key_value_store.h"

#include <fmt/format.h>

#include "framework/core/time/timer.h"
#include "framework/sdk/cloud/response_handlers.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"
#include "platform/net/url.h"

namespace Torvik::CustomExtensions {
namespace {

void Send(const RequestHelper& helper, const Http::Callback& done) {
    Http::Send(helper.request, [again = helper, done](const HttpResponse& response) mutable {
        // With 3 retries the count is 3, 2 and 1 at the first three errors, each of which sends
        // again after the delay; at the fourth error it is 0 and the response goes to done.
        if (response.error.empty() || again.retries-- <= 0) return done(response);
        Timer::S().Post2Really([again, done](int) { Send(again, done); }, again.retrySecondsDelay);
    });
}

void LogError(const std::string& text) {
    LogSink::Write(LogType::Error, text);
}

/// Empty if the store has none. Throws DataError.
std::string ValueOf(std::string_view replyText) {
    std::optional<RemoteConfResponse> reply;
    if (!Text::Trim(replyText).empty()) FromJsonText(replyText, reply);
    return reply && reply->success && reply->data ? reply->data->v : "";
}

}  // namespace

RequestHelper GetRequestHelper_GetRemoteConf(std::string_view appName, std::string_view key, std::string_view channelId,
                                             std::string_view baseUrl, HttpHeaders headers) {
    // The path takes the channel before the key, unlike the parameters. Each part is encoded so
    // that a slash inside it does not split the segment.
    std::string url = fmt::format("{}/v1/kv/{}/{}/{}", baseUrl, Net::EncodePathSegment(appName),
                                  Net::EncodePathSegment(channelId), Net::EncodePathSegment(key));
    if (!FindHeader(headers, "Content-Type")) headers.emplace_back("Content-Type", "application/json");
    return {.request = {.url = std::move(url), .headers = std::move(headers), .timeout = 15},
            .retries = 3,
            .retrySecondsDelay = 5};
}

void FetchRemoteConfParams(std::string_view appName, std::string_view key,
                           Delegate<void(const std::string& value)> responseCallback, std::string_view channelId,
                           std::string_view baseUrl, HttpHeaders headers) {
    const auto succeeded = [responseCallback](const std::string& text) {
        try {
            // The callback runs inside the try, so an exception of its own that derives from
            // std::exception is logged as well.
            if (const std::string value = ValueOf(text); !value.empty()) responseCallback(value);
        } catch (const std::exception& error) {
            LogError(fmt::format("remote conf :{}", error.what()));
        }
    };
    Send(GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, std::move(headers)),
         ResponseHandlers{succeeded, &LogError, &LogError});
}

}  // namespace Torvik::CustomExtensions
