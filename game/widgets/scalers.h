#pragma once

#include "game/prelude.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// For a label, by default its own node's, whose font has a fixed size: scales the node so that a line is as high as
/// the label's font size.
class BitmapFontScaling final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("targetText", m_TargetText); }
    void Update() override;

private:
    Ref<Label> m_TargetText;
    /// The font size last applied.
    int m_TextSize = 0;
};

/// Grows its rectangle by as much as the screen is taller than 9:16.
class UIContentScaler final : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override { fields("scaleSubRoot", m_ScaleSubRoot)("lockX", m_LockX); }
    void Awake() override { m_OriginSize = rectTransform().rect().size(); }
    void Update() override;

private:
    /// Scales an only child along with it.
    bool m_ScaleSubRoot = true;
    /// Keeps the width.
    bool m_LockX = false;

    int m_LastHeight = 0;
    Vector2 m_OriginSize{0};
};

}  // namespace Meridel::Game
