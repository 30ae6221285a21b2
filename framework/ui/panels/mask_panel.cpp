/*
 * Fades a mask's image from clear to an alpha of 0.8 when it opens, and to 0 when it closes.
 */
#include "framework/ui/panels/mask_panel.h"

#include "platform/engine/tween/tween.h"

namespace Torvik {
namespace {

constexpr float kOpenAlpha = 0.8f;
constexpr float kFadeTime = 0.4f;

}  // namespace

void MyMaskPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_BgImage", m_BgImage);
}

void MyMaskPanel::OnOpen() {
    m_BgImage->setAlpha(0);
    FadeTo(kOpenAlpha);
}

void MyMaskPanel::FadeTo(float alpha) {
    // A fade still under way is stopped first, or a close during the opening would leave two
    // tweens writing the same alpha.
    Tweens::Kill(*m_BgImage);
    Tweens::Fade(*m_BgImage, alpha, kFadeTime);
}

}  // namespace Torvik
