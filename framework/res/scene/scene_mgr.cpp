/*
 * Opens scenes one at a time: each open that goes ahead passes through BeginOpen, which raises
 * m_OpenCount and replaces the current loader. A built-in scene is then loaded directly, while a
 * bundle scene first needs its bundle loaded by a fresh loader. Code that runs after a load or a
 * wait compares its saved count with m_OpenCount, so it notices a later open and leaves that
 * open's loader alone.
 */
#include "framework/res/scene/scene_mgr.h"

#include "framework/core/log/log.h"
#include "framework/res/kinds/asset_res.h"
#include "platform/engine/assets/scene_loader.h"

namespace Torvik {
namespace {

// An exception derived from std::exception ends here as two log entries and false, so the
// synchronous opens can still release their bundle afterwards.
bool OpenNow(const std::string& sceneName, SceneMode mode, std::string_view operation) {
    try {
        SceneLoader::Load(sceneName, mode);
        return true;
    } catch (const std::exception& error) {
        Log::e("SceneManager {0} Failed! SceneName:{1}", operation, sceneName);
        Log::e(error);
        return false;
    }
}

}  // namespace

std::string SceneMgr::GetSceneAssetBundleName(std::string_view sceneName) {
    return AssetRes::FindBundleName(sceneName);
}

bool SceneMgr::AddSceneAB2Loader(std::string_view sceneName, ResLoader& loader) {
    const std::string bundleName = GetSceneAssetBundleName(sceneName);
    if (bundleName.empty()) return false;
    loader.Add2Load(bundleName);
    return true;
}

void SceneMgr::UnloadSceneAssetBundle(std::string_view sceneName) {
    const std::string bundleName = GetSceneAssetBundleName(sceneName);
    if (m_CurrentLoader) m_CurrentLoader->ReleaseRes(bundleName);
}

void SceneMgr::BeginOpen(Pooled<ResLoader> loader) {
    ++m_OpenCount;
    m_CurrentLoader = std::move(loader);
}

bool SceneMgr::BeginBundleOpen(std::string_view sceneName) {
    Pooled<ResLoader> loader = ResLoader::Allocate("SceneMgr");
    // Has to come before BeginOpen: when the scene has no bundle, the new loader is dropped here
    // and an earlier open keeps its count and its loader.
    if (!AddSceneAB2Loader(sceneName, *loader)) return false;
    BeginOpen(std::move(loader));
    return true;
}

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, SceneMode mode) {
    // The null loader lets go of the previous open's loader, and the raised count makes a bundle
    // open that is still waiting give up.
    BeginOpen(nullptr);
    return OpenNow(sceneName, mode, "LoadBuildInSceneSysn");
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, SceneMode mode) {
    if (!BeginBundleOpen(sceneName)) return false;
    // Saved before loading, since an open started during the load would raise the count and put
    // its own loader in m_CurrentLoader.
    const unsigned open = m_OpenCount;
    m_CurrentLoader->LoadSync();
    const bool opened = OpenNow(sceneName, mode, "LoadABSceneFromSync");
    // Runs after a failed open too, so the scene's bundle is released either way.
    if (open == m_OpenCount) UnloadSceneAssetBundle(sceneName);
    return opened;
}

void SceneMgr::LoadBuildInSceneAsync(std::string sceneName, LoadCallback loadCallback, SceneMode mode) {
    BeginOpen(nullptr);
    StartRoutine(OpenBuildIn(std::move(sceneName), std::move(loadCallback), mode));
}

void SceneMgr::LoadABSceneAsync(std::string sceneName, LoadCallback loadCallback, SceneMode mode) {
    // The name is still intact here; it is moved only into the routine below.
    if (!BeginBundleOpen(sceneName)) return loadCallback(sceneName, false);
    StartRoutine(OpenFromBundle(std::move(sceneName), std::move(loadCallback), mode));
}

Routine SceneMgr::OpenBuildIn(std::string sceneName, LoadCallback loadCallback, SceneMode mode) {
    const auto operation = SceneLoader::LoadAsync(sceneName, mode);
    co_await WaitFor(operation);
    if (!operation->succeeded()) Log::e("SceneManager LoadBuindInSceneAsync Not Done! SceneName:{0}", sceneName);
    loadCallback(sceneName, operation->succeeded());
}

Routine SceneMgr::OpenFromBundle(std::string sceneName, LoadCallback loadCallback, SceneMode mode) {
    const unsigned open = m_OpenCount;
    // Cleared before the load is started: if the loader called back at once, clearing the flag
    // afterwards would lose the arrival and the loop would go on waiting.
    m_HasBundleArrived = false;
    m_CurrentLoader->LoadAsync({this, [this] { m_HasBundleArrived = true; }});
    while (open == m_OpenCount && !m_HasBundleArrived) co_await NextFrame();
    // If the count was 4 at the start and another open makes it 5, the loop ends at its next check
    // and the scene is never requested. After this point a later open no longer changes the
    // result, which is that of the operation.
    if (open != m_OpenCount) co_return loadCallback(sceneName, false);

    const auto operation = SceneLoader::LoadAsync(sceneName, mode);
    co_await WaitFor(operation);
    if (!operation->succeeded()) Log::e("SceneManager LoadABSceneAsync Not Done! SceneName:{0}", sceneName);
    // After a later open m_CurrentLoader is no longer the loader of this routine, so the release
    // is skipped.
    if (open == m_OpenCount) UnloadSceneAssetBundle(sceneName);
    loadCallback(sceneName, operation->succeeded());
}

}  // namespace Torvik
