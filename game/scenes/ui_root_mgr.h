#pragma once

#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Keeps a scene's own UI root when the scene is replaced.
class UIRootMgr final : public TMonoSingleton<UIRootMgr> {
public:
    static constexpr std::string_view kSingletonName = "UIRootMgr";

    void Describe(Fields& fields) override { fields("m_PanelRoot", m_PanelRoot); }
    void Awake() override { node().KeepAcrossScenes(); }

private:
    Ref<Node> m_PanelRoot;
};

}  // namespace Meridel::Game
