/*
 * Covers the old panel by fading an image in, then reveals the next by fading it out. The
 * completion callbacks drive the base class onward: the end of the first fade leads to loading the
 * next panel, and the end of the second closes the transition.
 */
#include "framework/ui/transition/color_fade_transition.h"

#include "platform/engine/tween/tween.h"

namespace Torvik {

void ColorFadeTransition::Describe(Fields& fields) {
    TransitionPanel::Describe(fields);
    fields("m_FadeImage", m_FadeImage)("m_FadeInDuration", m_FadeInDuration);
    fields("m_FadeOutDelayTime", m_FadeOutDelayTime)("m_FadeOutDuration", m_FadeOutDuration);
}

void ColorFadeTransition::TransitionIn(Ref<AbstractPanel>) {
    // What is left of an earlier transition would close this one.
    Tweens::Kill(*m_FadeImage);
    m_FadeImage->setAlpha(0);
    Tweens::Fade(*m_FadeImage, 1, m_FadeInDuration)
        .SetEase(Ease::Linear)
        .OnComplete({this, &TransitionPanel::OnTransitionInFinish});
}

void ColorFadeTransition::TransitionOut(Ref<AbstractPanel>) {
    Tweens::Fade(*m_FadeImage, 0, m_FadeOutDuration)
        .SetDelay(std::max(m_FadeOutDelayTime, 0.f))
        .SetEase(Ease::Linear)
        .OnComplete({this, &TransitionPanel::OnTransitionOutFinish});
}

}  // namespace Torvik
