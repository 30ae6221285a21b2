#include "platform/engine/engine.h"

#include <exception>
#include <utility>

#include "platform/base/core/main_thread.h"
#include "platform/base/core/run_local.h"
#include "platform/base/core/threads.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/audio/openal/openal_device.h"
#include "platform/engine/canvas/canvas_system.h"
#include "platform/engine/canvas/controls/pointer_events.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/touch_gestures.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/tween/tween_player.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"

namespace Platform {
namespace {

void DeliverInput() {
    Input::BeginFrame();
    CanvasSystem::S().FitCanvases();
    // Asked first: a tap that closes a panel was still a tap on that panel.
    const bool isOverUI = Input::touchCount() > 0 && PointerEvents::IsPointerOverUI();
    PointerEvents::Dispatch();
    TouchGestures::S().Dispatch(isOverUI);
}

/// Whether the run ends as a quit does: unless it failed before play began, when nothing may be written.
bool EndsInOrder() {
    const Application& application = Application::S();
    // A refusal that is thrown, such as that of a missing display, is a failure too.
    const bool failed = application.failure || std::uncaught_exceptions() > 0;
    return !failed || application.hasBegunPlay;
}

/// A thread that could not be started ends the run: whatever waits for it would wait for good.
void FailForRefusedThread() {
    if (const std::optional<std::string> refusal = ThreadRefusal())
        Application::Fail(RefusedThreadLine(*refusal, Application::S().hasBegunPlay));
}

}  // namespace

void Application::BeginPlay() {
    // A thread refused earlier in this frame ends the run before anything is written.
    FailForRefusedThread();
    Application& application = S();
    if (application.failure || std::exchange(application.hasBegunPlay, true)) return;
    Host::BeginWriting();
}

Engine::RunScope::~RunScope() {
    Host::Close(EndsInOrder() ? Host::Closing::SaveFiles : Host::Closing::KeepFiles);
    MainThread::DropPosted();
    EndRun();
    // Threads may have posted until they were joined.
    MainThread::DropPosted();
}

Engine::Engine(const EngineSetup& setup) {
    // Before any other part of the run, so that it outlasts them all: the sound device asks of it as it closes.
    static_cast<void>(ThreadRefusal());
    Host::Open(setup.dataFolder);
    if (!setup.package.empty()) Host::setPackagePath(setup.package);
    AssetLibrary::S().Open(Host::packagePath(), setup.classes);
    Host::LoadServiceScript(AssetLibrary::S().serviceScript());
    if (setup.sound) Audio::S().SetDevice(OpenSystemAudioDevice());
    // The run's time starts here.
    Time::realtimeSinceStartup();
}

Engine::~Engine() {
    // The service thread must not call into what is being taken down.
    StandIns::Stop();
    FailForRefusedThread();
    if (EndsInOrder()) World::S().Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    World::S().Clear();
}

void Engine::Frame(const Action& draw) {
    World& world = World::S();
    TweenPlayer& tweens = TweenPlayer::S();
    Time::BeginFrame();
    FailForRefusedThread();

    DeliverInput();
    MainThread::RunPosted();
    StandIns::Pump();

    world.RunFirstFrameHooks();

    while (Time::NextFixedStep()) {
        tweens.Advance(TweenClock::Scaled);
        world.RunHook(Hook::FixedUpdate);
        Physics::S().ReportContacts();
    }

    world.RunHook(Hook::Update);
    world.routines().Resume(Routines::Phase::Update);
    tweens.Advance(TweenClock::Scaled);
    tweens.Advance(TweenClock::Unscaled);

    world.RunHook(Hook::LateUpdate);
    CanvasSystem::S().FitCanvases();

    draw();
    world.routines().Resume(Routines::Phase::EndOfFrame);
    world.FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    Audio::S().SetSuspended(paused);
    World::S().Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    if (paused) Prefs::Save();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(m_Focused, focused) == focused) return;
    if (!focused) Input::ReleaseAll();
    World::S().Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

}  // namespace Platform
