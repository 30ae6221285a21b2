#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"

namespace Torvik {

class IClipBoard {
public:
    virtual ~IClipBoard() = default;

    /// With "copied", in Chinese, as the message.
    void SetText(const std::string& str) { SetText(str, "已复制"); }
    /// `msg` tells the player that it is done.
    virtual void SetText(const std::string& str, std::string_view msg) = 0;
    [[nodiscard]] virtual std::string GetText() const;
};

/// Shows the message as a toast.
class AndroidClipBoard final : public IClipBoard {
public:
    using IClipBoard::SetText;
    void SetText(const std::string& str, std::string_view msg) override;
};

/// Logs the text instead.
class EditorClipBoard final : public IClipBoard {
public:
    using IClipBoard::SetText;
    void SetText(const std::string& str, std::string_view msg) override;
};

/// The AndroidClipBoard.
namespace SystemClipboard {

void SetText(const std::string& str);
void SetText(const std::string& str, std::string_view msg);
std::string GetText();

}  // namespace SystemClipboard
}  // namespace Torvik
