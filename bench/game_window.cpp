// The game in a real window, measured as the player meets it.
//
// bench_game_window startup DIR: plays from the data folder DIR at the game's own frame rate, says "logo" once the logo
// is on the screen and "mine" once the mine is playable, and quits. bench_game_window frames DIR COUNT: plays a mine of
// five rows, ten miners and 25 cars from an empty data folder DIR; once it is playable and warm, draws COUNT frames as
// fast as it can and says how long one took, what it sent to the graphics device and how much memory the process held
// at its peak.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "app/classes.h"
#include "bench/mine.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/ui_id.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/window/window.h"

namespace {

using namespace Platform;
using Steady = std::chrono::steady_clock;

constexpr int kFullTrain = 25;
constexpr double kWarmUpSeconds = 2;
constexpr double kLongestBootSeconds = 30;

Steady::time_point After(double seconds) {
    return Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
}

void Say(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

/// Runs frames at the game's own rate until `done`; throws after `limit` seconds.
template <class Done>
void PlayUntil(Window& window, Done done, double limit = kLongestBootSeconds) {
    const Steady::time_point deadline = After(limit);
    Steady::time_point due = Steady::now();
    for (window.PollEvents(); !done(); window.PollEvents()) {
        if (Steady::now() > deadline) throw std::runtime_error("The game did not get there in time");
        window.RunFrame();
        const Application& wishes = Application::S();
        const double rate = wishes.targetFrameRate > 0 ? wishes.targetFrameRate : window.refreshRate();
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1 / rate)),
                       Steady::now());
        std::this_thread::sleep_until(due);
    }
}

void Startup(Window& window) {
    // The frame that opens the logo has drawn it.
    PlayUntil(window, [] { return Torvik::UIMgr::S().HasPanelActiveInScene(Meridel::Game::UIID::LogoPanel); });
    Say("logo");
    PlayUntil(window, Bench::AtTheMine);
    Say("mine");
}

void Frames(Window& window, int count) {
    PlayUntil(window, Bench::AtTheMine);
    const Steady::time_point warm = After(kWarmUpSeconds);
    PlayUntil(window, [&] { return Steady::now() > warm; });

    const Steady::time_point start = Steady::now();
    for (int frame = 0; frame < count; ++frame) {
        window.PollEvents();
        window.RunFrame();
    }
    const std::chrono::duration<double, std::milli> took = Steady::now() - start;
    const DrawCounts drawn = Rendering::S().counts();
    std::printf("frame-ms %.3f\ndraw-calls %d\ntriangles %d\npeak-rss-kb %ld\n", took.count() / count, drawn.drawCalls,
                drawn.triangles, Bench::PeakResidentKb());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 2 ? argv[1] : "";
    if (mode != "startup" && mode != "frames") {
        std::fprintf(stderr, "Usage: bench_game_window startup DIR | bench_game_window frames DIR COUNT\n");
        return EXIT_FAILURE;
    }
    try {
        Engine engine({.dataFolder = argv[2], .package = Bench::GamePackage(), .classes = Meridel::AllClasses()});
        Window window(engine, glm::ivec2(540, 960));
        if (mode == "frames") Bench::WriteFullMine(kFullTrain);
        SceneLoader::Load("Boots");
        if (mode == "startup") {
            Startup(window);
        } else {
            Frames(window, argc > 3 ? std::atoi(argv[3]) : 300);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_game_window: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
