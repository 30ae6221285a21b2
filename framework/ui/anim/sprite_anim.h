#pragma once

#include <string>
#include <vector>

#include "framework/res/res_loader.h"
#include "platform/engine/render/sprite/sprite_renderer.h"

namespace Torvik {

/// Loads sprites by name and cycles through them on a sprite renderer, by default its own node's.
class SpriteAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Restart(); }
    void OnDestroy() override { CleanUp(); }

    [[nodiscard]] Ref<SpriteRenderer> targetImage() const;
    [[nodiscard]] const std::vector<std::string>& spriteNames() const { return m_SpritesNames; }
    /// Goes on with the next index in the new frames; no names stop it.
    void setSpriteNames(std::vector<std::string> names);

private:
    void Restart();
    void Step(int tick);
    void CleanUp();

    Ref<SpriteRenderer> m_TargetImage;
    std::vector<std::string> m_SpritesNames;
    /// Seconds for each frame.
    float m_Duration = 1;

    std::vector<AssetPtr<Sprite>> m_SpritesArray;
    int m_TimerID = 0;
    std::size_t m_CurrentIndex = 0;
    Pooled<ResLoader> m_ResLoader;
};

}  // namespace Torvik
