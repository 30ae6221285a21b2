#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// Twinkles "m_Stars", by default the images of its subtree, each in a rhythm of its own.
class StarAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Stars", m_Stars)("m_IsAutoPlay", m_IsAutoPlay); }
    void Awake() override;

    /// After a second, all flash up and go out.
    void ShowOnce();
    /// The same, quicker and again and again, until its node is deactivated.
    void ShowLoop() { StartRoutine(FlashForever()); }

private:
    Routine FlashForever();
    /// `rise` and `fall` are the ranges from which each star draws its seconds.
    void Flash(float delay, Vector2 rise, Vector2 fall);

    std::vector<Ref<Image>> m_Stars;
    bool m_IsAutoPlay = true;
};

/// Makes a graphic, by default its own node's, the fainter the more siblings come after it.
class AlphaGradient final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Target", m_Target)("m_MaxStep", m_MaxStep); }
    void Awake() override;
    void Update() override;

private:
    Ref<Graphic> m_Target;
    float m_MaxStep = 0.2f;
};

/// Closes and opens the round hole of a material with the Wipe shader, on a raw image that is by default its own
/// node's.
class SwitchAnimShaderEffect final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// Closes the hole.
    void FadeIn(Action callback);
    void FadeOut(Action callback);

private:
    Tween Wipe(float from, float to, float duration, Action callback);

    Ref<RawImage> m_Image;
    AssetPtr<Material> m_Material;
    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;
    float m_Radium = 0.5f;
};

}  // namespace Torvik
