/*
 * Takes addresses apart and escapes text with libcurl, whose allocated strings pass through one
 * helper that copies and frees them.
 */
#include "platform/net/url.h"

#include <memory>

#include <curl/curl.h>

#include "platform/base/text/text.h"

namespace Platform::Net {
namespace {

/// Frees a text that libcurl has made.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    // The flag admits schemes that libcurl may not transfer itself, such as wss.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return {};

    const auto part = [&url](CURLUPart which) {
        char* value = nullptr;
        // A missing part leaves the null, which Adopt turns into an empty string.
        curl_url_get(url.get(), which, &value, 0);
        return Adopt(value);
    };
    const std::string query = part(CURLUPART_QUERY);
    return Url{.scheme = part(CURLUPART_SCHEME),
               .host = part(CURLUPART_HOST),
               .port = part(CURLUPART_PORT),
               .target = part(CURLUPART_PATH) + (query.empty() ? "" : '?' + query)};
}

std::string PercentEncode(std::string_view text) {
    // To libcurl a length of 0 means a null-terminated text, which a view need not be.
    return text.empty() ? "" : Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string EncodePathSegment(std::string_view text) {
    // The escaping leaves dots alone, so ".." has to become "%2E%2E" here.
    return text == "." || text == ".." ? Text::Replace(text, ".", "%2E") : PercentEncode(text);
}

}  // namespace Platform::Net
