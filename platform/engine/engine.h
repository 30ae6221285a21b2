#pragma once

#include <filesystem>

#include "platform/base/core/delegate.h"
#include "platform/engine/class_registry.h"

namespace Platform {

struct EngineSetup {
    std::filesystem::path dataFolder;
    std::filesystem::path package;
    ClassRegistry classes;
    /// Whether to open the system's sound device. Without it, sounds keep their time in silence.
    bool sound = false;
};

/// One run of the engine. It needs no window: whoever owns it feeds it input and calls Frame. A process has one at a
/// time, and its end leaves nothing behind for the next.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// An orderly quit: tells the behaviours, destroys every scene and joins every thread.
    ~Engine();

    /// Runs one frame. `draw` is called when everything has moved.
    void Frame(const Action& draw = {});

    /// Host notifications; a repeat of the current state is ignored.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    /// Ends the run, also when the constructor throws.
    struct RunScope {
        ~RunScope();
    };

    RunScope m_Run;
    bool m_Paused = false;
    bool m_Focused = true;
};

}  // namespace Platform
