#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "platform/engine/render/camera.h"

namespace Torvik {

/// Names a scene's world camera and the root of its environment.
class WorldRoot final : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields("m_WorldCamera", m_WorldCamera)("m_EnvironmentRoot", m_EnvironmentRoot);
    }

    [[nodiscard]] Ref<Camera> worldCamera() const { return m_WorldCamera; }
    [[nodiscard]] Ref<Node> environmentRoot() const { return m_EnvironmentRoot; }

private:
    Ref<Camera> m_WorldCamera;
    Ref<Node> m_EnvironmentRoot;
};

/// Holds the WorldRoot that the loaded scenes had at its first use.
class WorldMgr final : public TMonoSingleton<WorldMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Singleton]/Mgr";

    void Describe(Fields& fields) override { fields("m_WorldRoot", m_WorldRoot); }
    void OnSingletonInit() override;

    [[nodiscard]] Ref<WorldRoot> worldRoot() const { return m_WorldRoot; }

private:
    Ref<WorldRoot> m_WorldRoot;
};

}  // namespace Torvik
