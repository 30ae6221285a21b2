#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/render/sprite/sprite_renderer.h"

namespace Meridel::Game {

/// Steps through "mSprites", at most "mFrameRate" of them in a second.
class FrameAnim : public Behaviour {
public:
    /// When it runs out of frames without looping; true if that was backwards.
    Delegate<void(bool reverse)> cbOnSinglePlayFinished;

    void Describe(Fields& fields) override;
    void Start() override { m_Playing = m_Playing || m_AutoPlay; }
    void Update() override;

    /// Goes on from the frame that it is at.
    void Play(bool rev = false);
    void ResetAndStop();

private:
    virtual void Show(const AssetPtr<Sprite>& sprite) = 0;
    void Step();

    std::vector<AssetPtr<Sprite>> m_Sprites;
    float m_FrameRate = 30;
    bool m_AutoPlay = true;
    bool m_Loop = false;
    bool m_Reverse = false;

    bool m_Playing = false;
    /// One past either end when it has run out.
    int m_FrameIndex = 0;
    float m_Timer = 0;
};

/// Shows the frames on its node's `View`.
template <class View>
class FrameAnimOn final : public FrameAnim {
    void Show(const AssetPtr<Sprite>& sprite) override {
        if (const Ref<View> view = node().template Get<View>()) view->setSprite(sprite);
    }
};

using ImageFrameAnim = FrameAnimOn<Image>;
using SpriteRenderFrameAnim = FrameAnimOn<SpriteRenderer>;

}  // namespace Meridel::Game
