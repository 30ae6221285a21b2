#pragma once

#include <memory>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/render/texture/texture.h"

namespace Platform {

/// The desktop window of a run: its picture is the Screen, and its events are the Input.
class Window {
public:
    /// Throws std::runtime_error with one line for the player if there is no display or no usable OpenGL.
    Window(Engine& engine, std::optional<glm::ivec2> size);
    ~Window();

    void SetIcon(const Texture& icon);

    /// Passes on what has happened, and takes over the Application's settings.
    void PollEvents();
    /// Sleeps until something happens, or for that many seconds.
    void WaitForEvents(double seconds);
    /// Runs a frame of the engine and shows it.
    void RunFrame();

    [[nodiscard]] bool isMinimised() const;
    /// The display's frames a second.
    [[nodiscard]] int refreshRate() const;

private:
    class Desktop;

    std::unique_ptr<Desktop> m_Desktop;
};

}  // namespace Platform
