#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/assets/async_operation.h"
#include "platform/engine/scene/world.h"

namespace Platform {

/// The asynchronous opening or closing of a scene.
class SceneOperation final : public AsyncOperation, public std::enable_shared_from_this<SceneOperation> {
public:
    /// The progress of a scene that has been read and only waits for its activation.
    static constexpr float kReadyProgress = 0.9f;

    /// While this is off, the operation stops at kReadyProgress.
    [[nodiscard]] bool allowSceneActivation() const { return m_AllowActivation; }
    void setAllowSceneActivation(bool allow);

    /// Done, and the scene was opened or closed. A failure is an error in the log.
    [[nodiscard]] bool succeeded() const { return m_Succeeded; }

private:
    friend class SceneLoader;

    void Read(std::string_view name);
    void ActivateNextFrame();
    void Close(std::string_view name);

    std::unique_ptr<Node> m_Content;
    SceneMode m_Mode = SceneMode::Replace;
    bool m_AllowActivation = true;
    bool m_Succeeded = false;
};

/// Opens scenes by name: those of the loaded bundles, and the built-in ones of content/Scenes.
class SceneLoader {
public:
    /// Throws DataError for a scene that is unknown or damaged; the open scenes then stay as they are.
    static void Load(std::string_view name, SceneMode mode = SceneMode::Replace);
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Replace);
    /// Fails for a scene that is not open, or is the only one.
    static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);
};

}  // namespace Platform
