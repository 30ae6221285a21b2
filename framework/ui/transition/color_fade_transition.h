#pragma once

#include "framework/ui/transition/transition_panel.h"
#include "platform/engine/canvas/image.h"

namespace Torvik {

/// Changes panels behind an image that fades in and out.
class ColorFadeTransition final : public TransitionPanel {
public:
    void Describe(Fields& fields) override;
    void TransitionIn(Ref<AbstractPanel> panel) override;
    void TransitionOut(Ref<AbstractPanel> panel) override;

private:
    Ref<Image> m_FadeImage;
    float m_FadeInDuration = 0.5f;
    float m_FadeOutDelayTime = 0;
    float m_FadeOutDuration = 1;
};

}  // namespace Torvik
