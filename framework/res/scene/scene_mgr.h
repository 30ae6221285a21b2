#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/res_loader.h"

namespace Torvik {

/// Opens built-in scenes and those of bundles. A scene's bundle is released once the scene is open; the bundles that
/// it depends on stay until the next open. Every callback runs once: with false if a later open came while its bundle
/// was still loading.
class SceneMgr final : public TMonoSingleton<SceneMgr> {
public:
    using LoadCallback = Delegate<void(const std::string& sceneName, bool success)>;

    static constexpr std::string_view kSingletonPath = "[Tools]/SceneMgr";

    bool LoadBuildInSceneSync(const std::string& sceneName, SceneMode mode = SceneMode::Replace);
    void LoadBuildInSceneAsync(std::string sceneName, LoadCallback loadCallback = {},
                               SceneMode mode = SceneMode::Replace);
    bool LoadABSceneFromSync(const std::string& sceneName, SceneMode mode = SceneMode::Replace);
    /// For a scene that is in no bundle, the callback runs at once and nothing else changes.
    void LoadABSceneAsync(std::string sceneName, LoadCallback loadCallback = {}, SceneMode mode = SceneMode::Replace);

    /// Empty, with an error, for a scene that is in no bundle.
    static std::string GetSceneAssetBundleName(std::string_view sceneName);
    static bool AddSceneAB2Loader(std::string_view sceneName, ResLoader& loader);
    void UnloadSceneAssetBundle(std::string_view sceneName);

private:
    /// Makes `loader` current, in place of that of the previous open.
    void BeginOpen(Pooled<ResLoader> loader);
    bool BeginBundleOpen(std::string_view sceneName);
    Routine OpenBuildIn(std::string sceneName, LoadCallback loadCallback, SceneMode mode);
    Routine OpenFromBundle(std::string sceneName, LoadCallback loadCallback, SceneMode mode);

    Pooled<ResLoader> m_CurrentLoader;
    /// Tells an open whether the current loader is still its own.
    unsigned m_OpenCount = 0;
    bool m_HasBundleArrived = false;
};

}  // namespace Torvik
