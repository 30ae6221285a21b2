#pragma once

#include <string>

#include "framework/res/res_loader.h"
#include "platform/engine/render/sprite/sprite_renderer.h"

namespace Torvik {

/// Loads a sprite by its resource name into a SpriteRenderer: by default its node's.
class AsyncSpriteRenderer final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override { m_Loader.reset(); }

    /// After a failure the renderer keeps its sprite.
    void Load(std::string sprite);

private:
    void OnResLoadFinish(bool result, IRes& res);

    Ref<SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;
    Pooled<ResLoader> m_Loader;
};

}  // namespace Torvik
