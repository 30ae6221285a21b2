#include "platform/engine/engine.h"

#include "platform/base/main_thread.h"
#include "platform/base/run_local.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene/world.h"

namespace Platform {

Engine::RunScope::~RunScope() {
    MainThread::DropPosted();
    EndRun();
    // Threads may have posted until they were joined.
    MainThread::DropPosted();
}

Engine::Engine([[maybe_unused]] const EngineSetup& setup) {
    // The run's time starts here.
    Time::realtimeSinceStartup();
}

Engine::~Engine() {
    World::S().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    World::S().Clear();
}

void Engine::Frame(const Action& draw) {
    World& world = World::S();
    Time::BeginFrame();

    MainThread::RunPosted();

    world.RunFirstFrameHooks();

    while (Time::NextFixedStep()) {
        world.RunHook(Hook::FixedUpdate);
    }

    world.RunHook(Hook::Update);
    world.routines().Resume(Routines::Phase::Update);

    world.RunHook(Hook::LateUpdate);

    draw();
    world.routines().Resume(Routines::Phase::EndOfFrame);
    world.FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    World::S().Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_Focused, focused) == focused) return;
    World::S().Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

}  // namespace Platform
