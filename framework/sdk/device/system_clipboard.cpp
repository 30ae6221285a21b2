/*
 * Copies text to the system clipboard and reads it back. The free functions build a short-lived
 * AndroidClipBoard for each call, which works because the clipboard classes hold no state; reading
 * is shared in the base class, and the two writers differ in how they report the copy.
 */
#include "framework/sdk/device/system_clipboard.h"

#include "framework/ui/panels/float_message.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/window/clipboard.h"

namespace Torvik {

std::string IClipBoard::GetText() const {
    return Clipboard::text();
}

void AndroidClipBoard::SetText(const std::string& str, std::string_view msg) {
    FloatMessage::S().ShowMsg(msg);
    Clipboard::setText(str);
}

void EditorClipBoard::SetText(const std::string& str, std::string_view) {
    LogSink::Write(LogType::Info, "Copied: " + str);
    Clipboard::setText(str);
}

void SystemClipboard::SetText(const std::string& str) {
    AndroidClipBoard().SetText(str);
}

void SystemClipboard::SetText(const std::string& str, std::string_view msg) {
    AndroidClipBoard().SetText(str, msg);
}

std::string SystemClipboard::GetText() {
    return AndroidClipBoard().GetText();
}

}  // namespace Torvik
