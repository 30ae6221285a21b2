/*
 * Animates graphics in three ways: stars that blink by tweens, an alpha taken from the sibling
 * order on each update, and a shader wipe. The wipe's tween writes only m_Radium, and Update
 * carries that value to the material, so a wipe shows only while the behaviour is being updated.
 * Both star effects go through Blink, and Flash first kills what is running on a star.
 */
#include "framework/ui/anim/fading_anims.h"

#include <algorithm>

#include "framework/core/util/random_helper.h"

namespace Torvik {
namespace {

constexpr float kLeastAlpha = 0.2f;
constexpr float kOpenRadius = 0.46f;
constexpr float kClosedRadius = -0.1f;

/// Fades to `alpha` and then to its opposite, each in a time drawn from its range.
Tween Blink(Image& star, float alpha, Vector2 there, Vector2 back) {
    return Tweens::Sequence()
        .Append(Tweens::Fade(star, alpha, RandomHelper::Range(there.x, there.y)))
        .Append(Tweens::Fade(star, 1 - alpha, RandomHelper::Range(back.x, back.y)));
}

}  // namespace

void StarAnim::Awake() {
    if (m_Stars.empty()) m_Stars = node().GetAllInChildren<Image>();
    if (!m_IsAutoPlay) return;
    for (const Ref<Image>& star : m_Stars) {
        // Goes out in 1 to 2 seconds and comes back in 0.5 to 2. The times are drawn once for each
        // star, so its loops repeat them, and the separate delays keep the stars out of step.
        if (star) Blink(*star, 0, {1, 2}, {0.5f, 2}).SetDelay(RandomHelper::Range(1.f, 4.f)).SetLoops(Tween::kForever);
    }
}

void StarAnim::ShowOnce() {
    Flash(1, {0.2f, 0.5f}, {0.5f, 1});
}

Routine StarAnim::FlashForever() {
    while (true) {
        Flash(0.8f, {0.2f, 0.3f}, {0.5f, 0.6f});
        // The longest blink ends after 0.8 + 0.3 + 0.6 = 1.7 seconds, so the next round cuts none
        // short.
        co_await WaitForSeconds(1.8);
    }
}

void StarAnim::Flash(float delay, Vector2 rise, Vector2 fall) {
    for (const Ref<Image>& star : m_Stars) {
        if (!star) continue;
        // An endless blink from Awake would otherwise go on writing the same alpha.
        Tweens::Kill(*star);
        Blink(*star, 1, rise, fall).SetDelay(delay);
    }
}

void AlphaGradient::Awake() {
    if (!m_Target) m_Target = node().Get<Graphic>();
}

void AlphaGradient::Update() {
    if (!m_Target || !node().parent()) return;
    const int count = node().parent()->childCount();
    // With the default limit and 4 siblings the step is 0.2, so the last gets 0.8 and the first
    // 0.2. With 10 it is 0.1, and the first is raised from 0 to 0.2.
    const float step = std::min(m_MaxStep, 1 / static_cast<float>(count));
    m_Target->setAlpha(std::clamp(1 - step * static_cast<float>(count - node().siblingIndex()), kLeastAlpha, 1.f));
}

void SwitchAnimShaderEffect::Describe(Fields& fields) {
    fields("m_Image", m_Image)("m_Material", m_Material)("m_Radium", m_Radium);
    fields("m_FadeInDuration", m_FadeInDuration)("m_FadeOutDuration", m_FadeOutDuration);
}

void SwitchAnimShaderEffect::Awake() {
    if (!m_Image) m_Image = node().Get<RawImage>();
    Update();
}

void SwitchAnimShaderEffect::Update() {
    if (m_Material) m_Material->SetFloat("_Radium", m_Radium);
    if (m_Image) m_Image->setMaterial(m_Material);
}

void SwitchAnimShaderEffect::FadeIn(Action callback) {
    Wipe(kOpenRadius, kClosedRadius, m_FadeInDuration, std::move(callback));
}

void SwitchAnimShaderEffect::FadeOut(Action callback) {
    Wipe(kClosedRadius, kOpenRadius, m_FadeOutDuration, std::move(callback)).SetEase(Ease::InQuad);
}

Tween SwitchAnimShaderEffect::Wipe(float from, float to, float duration, Action callback) {
    // Set at once, so that an Update before the tween's first step does not show the old radius.
    m_Radium = from;
    const auto set = [this](float radius) { m_Radium = radius; };
    return Tweens::FromTo(this, set, from, to, duration).OnComplete(std::move(callback));
}

}  // namespace Torvik
