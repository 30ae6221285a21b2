#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include <fmt/format.h>

#include "app/command_line.h"
#include "framework/core/config/save_config.h"
#include "platform/base/core/threads.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_library.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/audio/openal/openal_device.h"
#include "platform/engine/window/main_loop.h"
#include "platform/host/host.h"

namespace Meridel {
namespace {

using namespace Platform;

constexpr std::string_view kIcon = "AppIcon";

/// Fails the run, so that nothing is written, if `work` finds the package damaged.
template <class Work>
bool FailsForDamage(Work work) {
    try {
        work();
        return false;
    } catch (const DataError& error) {
        Application::Fail(DamagedPackage(error.what()));
        return true;
    }
}

void PlayInWindow(Engine& engine, std::optional<glm::ivec2> windowSize, std::string_view firstScene) {
    Window window(engine, windowSize);
    // After the window, so that a missing display is the only complaint.
    Audio::S().SetDevice(OpenSystemAudioDevice());
    if (const auto icon = Resources::Load<Texture>(kIcon)) window.SetIcon(*icon);
    // Without its first scene the window would stay empty.
    if (!FailsForDamage([&] { SceneLoader::Load(firstScene); })) RunMainLoop(window);
}

void Play(const EngineSetup& setup, std::optional<glm::ivec2> windowSize, std::string_view firstScene) {
    Engine engine(setup);
    // What the engine cannot know of the package: whether the framework can make the save's key from it.
    if (!FailsForDamage(&Torvik::SaveConfig::CheckPackaged)) {
        try {
            PlayInWindow(engine, windowSize, firstScene);
        } catch (const ThreadError& error) {
            // Its line depends on whether play has begun, which only the run knows.
            Application::Fail(RefusedThreadLine(error.what(), Application::S().hasBegunPlay));
        }
    }
    if (const std::optional<std::string>& failure = Application::S().failure) throw std::runtime_error(*failure);
}

int Refuse(std::string_view reason) {
    // Not fmt::print, which throws when nobody reads.
    std::fputs(fmt::format("oreloop: {}\n", reason).c_str(), stderr);
    return EXIT_FAILURE;
}

}  // namespace

int Main(int argc, char** argv, EngineSetup setup, std::string_view firstScene) {
    LogSink::GuardStandardStreams();
    CatchQuitSignals();
    try {
        if (const std::optional<Options> options = ReadCommandLine(argc, argv)) {
            setup.dataFolder = options->dataFolder ? *options->dataFolder : Host::DefaultDataFolder();
            Play(setup, options->windowSize, firstScene);
        }
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        return Refuse(Application::kNoMemory);
    } catch (const ThreadError& error) {
        // Only the engine's start lets one through, and it writes nothing.
        return Refuse(RefusedThreadLine(error.what(), false));
    } catch (const std::exception& error) {
        return Refuse(error.what());
    }
}

}  // namespace Meridel
