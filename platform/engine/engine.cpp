#include "platform/engine/engine.h"

#include "platform/base/main_thread.h"
#include "platform/base/run_local.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene/world.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"

namespace Platform {

Engine::RunScope::~RunScope() {
    Host::Close();
    MainThread::DropPosted();
    EndRun();
    // Threads may have posted until they were joined.
    MainThread::DropPosted();
}

Engine::Engine(const EngineSetup& setup) {
    Host::Open(setup.dataFolder);
    if (!setup.package.empty()) Host::setPackagePath(setup.package);
    Host::LoadServiceScript({});
    // The run's time starts here.
    Time::realtimeSinceStartup();
}

Engine::~Engine() {
    // The service thread must not call into what is being taken down.
    StandIns::Stop();
    World::S().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    World::S().Clear();
}

void Engine::Frame(const Action& draw) {
    World& world = World::S();
    Time::BeginFrame();

    MainThread::RunPosted();
    StandIns::Pump();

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
    if (paused) Prefs::Save();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_Focused, focused) == focused) return;
    World::S().Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

}  // namespace Platform
