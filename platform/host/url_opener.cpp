#include "platform/host/url_opener.h"

#include <algorithm>

#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/host/stand_in.h"

namespace Platform::UrlOpener {
namespace {

constexpr std::string_view kAfterScheme = "://";

struct Browser {
    Delegate<void(const std::string&)> open;
};

/// In lower case; empty for a text that is no address.
std::string SchemeOf(std::string_view url) {
    const std::size_t end = url.find(kAfterScheme);
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
    return end == std::string_view::npos || hasControls ? std::string() : Text::ToLower(url.substr(0, end));
}

std::string WithoutSecrets(std::string_view url) {
    std::string plain(url.substr(0, url.find_first_of("?#")));
    const std::size_t host = plain.find(kAfterScheme) + kAfterScheme.size();
    const std::size_t at = plain.rfind('@', plain.find('/', host));
    if (at != std::string::npos) plain.erase(host, at + 1 - host);
    return plain;
}

}  // namespace

bool Open(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    const bool isWeb = scheme == "http" || scheme == "https";
    if (!isWeb && scheme != "market" && scheme != "itms-apps") {
        LogSink::Write(LogType::Error, "An address was not opened: only http, https, market and itms-apps are.");
        return false;
    }
    kHostService.Record("OpenURL", {{"url", isWeb ? WithoutSecrets(url) : std::string(url)}});
    if (isWeb && kHostService.Setting("browser", true)) RunLocal<Browser>().open(std::string(url));
    return true;
}

void SetBrowser(Delegate<void(const std::string& url)> browser) {
    RunLocal<Browser>().open = std::move(browser);
}

}  // namespace Platform::UrlOpener
