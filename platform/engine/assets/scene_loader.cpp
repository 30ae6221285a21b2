/*
 * Opens and closes scenes, either at once or through an operation that advances in steps posted to
 * the main thread. An asynchronous load first reads the scene's content, then activates it in a
 * separate step if that is allowed. The content waits in the operation between the two, and a null
 * content means that there is nothing to activate.
 */
#include "platform/engine/assets/scene_loader.h"

#include <fmt/format.h>

#include "platform/base/core/main_thread.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/assets/asset_library.h"

namespace Platform {
namespace {

void Activate(std::unique_ptr<Node> content, SceneMode mode) {
    if (mode == SceneMode::Replace) AssetLibrary::S().OnSceneChanged();
    World::S().OpenScene(std::move(content), mode);
}

}  // namespace

void SceneOperation::setAllowSceneActivation(bool allow) {
    // Only a change from off to on posts an activation; setting the same value again does nothing.
    if (std::exchange(m_AllowActivation, allow) != allow && allow) ActivateNextFrame();
}

void SceneOperation::Read(std::string_view name) {
    try {
        m_Content = AssetLibrary::S().ReadScene(name);
    } catch (const DataError& error) {
        LogSink::Write(LogType::Error, error.what());
        return Finish();
    }
    setProgress(kReadyProgress);
    ActivateNextFrame();
}

void SceneOperation::ActivateNextFrame() {
    // When permission comes before the scene has been read, Read posts the activation itself.
    if (!m_Content) return;
    MainThread::Post([this, self = shared_from_this()] {
        // Both are checked again when the step runs: permission may have been withdrawn, or
        // turning it off and on may have posted two steps, the first of which took the content.
        if (!m_Content || !m_AllowActivation) return;
        Activate(std::move(m_Content), m_Mode);
        m_Succeeded = true;
        Finish();
    });
}

void SceneOperation::Close(std::string_view name) {
    m_Succeeded = World::S().CloseScene(name);
    if (!m_Succeeded) {
        LogSink::Write(LogType::Error, fmt::format("The scene \"{}\" is not open, or is the only one", name));
    }
    Finish();
}

void SceneLoader::Load(std::string_view name, SceneMode mode) {
    // The scene is read before Activate is entered, so a throw leaves the kept assets and the open
    // scenes alone.
    Activate(AssetLibrary::S().ReadScene(name), mode);
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(std::string_view name, SceneMode mode) {
    auto operation = std::make_shared<SceneOperation>();
    operation->m_Mode = mode;
    MainThread::Post([operation, name = std::string(name)] { operation->Read(name); });
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadAsync(std::string_view name) {
    auto operation = std::make_shared<SceneOperation>();
    MainThread::Post([operation, name = std::string(name)] { operation->Close(name); });
    return operation;
}

}  // namespace Platform
