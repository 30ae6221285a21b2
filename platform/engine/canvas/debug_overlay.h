#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/canvas/text/label.h"

namespace Platform {

/// Rows of text over everything else, for debug tools. A row shows in the frame whose Update drew it. The text fields
/// stand at the top, then come the labels; if those do not all fit, the first ones give way. It takes no input.
class DebugOverlay final : public Behaviour {
public:
    static void DrawLabel(std::string_view text, Color color);
    /// Read-only, and white.
    static void DrawTextField(std::string_view text);

    void Awake() override;
    void LateUpdate() override;

private:
    /// Labels that are used again from frame to frame.
    struct Rows {
        std::vector<Ref<Label>> labels;
        std::size_t drawn = 0;
    };

    /// Made on first use, so it costs nothing until then.
    static DebugOverlay& S();

    void Draw(Rows& rows, std::string_view text, Color color);
    Label& AddRow();
    void ForgetEarlierFrames();
    /// Shows the last rows that fit between `top` and the canvas's lower edge, and tells where they end.
    float Place(const Rows& rows, float top) const;

    Ref<RectTransform> m_Canvas;
    Rows m_Fields;
    Rows m_Labels;
    int m_Frame = -1;
};

}  // namespace Platform
