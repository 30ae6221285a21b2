/*
 * Fits a node to its text size or to the screen, checking in each update but changing something
 * only when the font size or the screen height has changed.
 */
#include "game/widgets/scalers.h"

#include "platform/engine/screen.h"

namespace Meridel::Game {
namespace {

constexpr float kDefaultRatio = 9.f / 16;

}  // namespace

void BitmapFontScaling::Update() {
    if (!m_TargetText) m_TargetText = node().Get<Label>();
    if (!m_TargetText || !m_TargetText->font() || m_TargetText->font()->dynamic()) return;
    if (m_TargetText->fontSize() == m_TextSize) return;

    m_TextSize = m_TargetText->fontSize();
    const Font& font = *m_TargetText->font();
    const float lineHeight = font.lineHeight() * static_cast<float>(font.fixedSize());
    // A font size of 30 with a line height of 60 gives a scale of 0.5. Sizes that are not positive
    // give 1.
    node().setLocalScale(Vector3(m_TextSize > 0 && lineHeight > 0 ? static_cast<float>(m_TextSize) / lineHeight : 1));
}

void UIContentScaler::Update() {
    if (std::exchange(m_LastHeight, Screen::height()) == Screen::height()) return;
    // This is 1 at 1080 by 1920, and 1.25 at 1080 by 2400.
    const float scale = kDefaultRatio * Screen::size().y / Screen::size().x;
    rectTransform().SetSize(m_OriginSize * Vector2(m_LockX ? 1 : scale, scale));
    if (m_ScaleSubRoot && node().childCount() == 1) node().child(0).setLocalScale(Vector3(scale));
}

}  // namespace Meridel::Game
