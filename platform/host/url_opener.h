#pragma once

#include <string>
#include <string_view>

#include "platform/base/core/delegate.h"

/// Hands addresses to other applications, on the main thread.
namespace Platform::UrlOpener {

/// Takes http, https, market and itms-apps addresses; anything else is logged and gives false. A web address goes to
/// the browser, unless "browser" under "host" in the script is false. The stores' pages have nowhere to go but the
/// journal, which gets "OpenURL" with the "url": that of a web address without its credentials, query and fragment.
bool Open(std::string_view url);

/// Done by the window. Without one, as in tests, nothing is opened.
void SetBrowser(Delegate<void(const std::string& url)> browser);

}  // namespace Platform::UrlOpener
