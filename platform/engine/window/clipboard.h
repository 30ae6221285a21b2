#pragma once

#include <string>

/// The desktop's clipboard, as UTF-8; without a window, one that lasts for the run. Main thread only.
namespace Platform::Clipboard {

std::string text();
void setText(const std::string& text);

}  // namespace Platform::Clipboard
