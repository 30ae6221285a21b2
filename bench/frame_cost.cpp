// The cost of the game's frames without a window, on the driven clock and with every service on, as the player has
// it on a full mine.
//
// bench_frame_cost CARS: boots into a mine of five rows, ten miners and CARS cars, warms up for three laps, and then
// runs one lap of frames without drawing. Under callgrind (--collect-atstart=no) only that lap is counted. It says how
// many frames the lap took, how many heap allocations the frames without a pickup made, and what a drawn frame would
// send to the graphics device.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

// Only scripts/bench needs valgrind; elsewhere the lap is simply not marked.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "app/classes.h"
#include "bench/mine.h"
#include "game/data/player_info_mgr.h"
#include "platform/base/time/clock.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/render/rendering.h"
#include "platform/host/stand_in.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace Platform;

constexpr double kFrameRate = 60;
constexpr int kLongestBoot = 60 * 30;

/// Allocations are counted on the main thread only: the service thread answers on its own time.
thread_local bool t_Counting = false;
std::size_t g_Allocations = 0;

void Step(Engine& engine, const Action& draw = {}) {
    Clock::Advance(1 / kFrameRate);
    engine.Frame(draw);
    StandIns::WaitUntilDelivered();
}

void Boot(Engine& engine) {
    SceneLoader::Load("Boots");
    for (int frame = 0; !Bench::AtTheMine(); ++frame) {
        if (frame > kLongestBoot) throw std::runtime_error("The game did not reach the mine");
        Step(engine);
    }
}

void Run(Engine& engine, int frames) {
    for (int frame = 0; frame < frames; ++frame) Step(engine);
}

struct Lap {
    int frames = 0;
    /// Frames in which no car picked anything up and nothing was bought.
    int quietFrames = 0;
    int quietFramesThatAllocated = 0;
    std::size_t quietAllocations = 0;
};

Lap RunLap(Engine& engine, int frames) {
    Lap lap{.frames = frames};
    const std::string& coins = Meridel::Game::PlayerInfoMgr::data()->strCoins;
    CALLGRIND_TOGGLE_COLLECT;
    for (int frame = 0; frame < frames; ++frame) {
        const std::string before = coins;
        g_Allocations = 0;
        t_Counting = true;
        Step(engine);
        t_Counting = false;
        if (coins != before) continue;
        ++lap.quietFrames;
        lap.quietFramesThatAllocated += g_Allocations > 0 ? 1 : 0;
        lap.quietAllocations += g_Allocations;
    }
    CALLGRIND_TOGGLE_COLLECT;
    return lap;
}

}  // namespace

// The compiler takes the pointers that these replacements free to come from the operators they replace.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (t_Counting) ++g_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop

int main(int argc, char** argv) {
    const int cars = argc > 1 ? std::atoi(argv[1]) : 25;
    try {
        const Testing::TempFolder data;
        Clock::Drive(DateTime(2025, 6, 15, 12, 0, 0));
        Engine engine({.dataFolder = data.path(), .package = Bench::GamePackage(), .classes = Meridel::AllClasses()});
        Bench::WriteFullMine(cars);
        Boot(engine);

        const int lapFrames = static_cast<int>(Bench::LapSeconds() * kFrameRate);
        Run(engine, 3 * lapFrames);
        const Lap lap = RunLap(engine, lapFrames);

        Step(engine, [] { Rendering::S().DrawFrame(); });
        const DrawCounts drawn = Rendering::S().counts();
        std::printf("cars %d\nframes %d\nquiet-frames %d\nquiet-frames-allocating %d\nquiet-allocations %zu\n", cars,
                    lap.frames, lap.quietFrames, lap.quietFramesThatAllocated, lap.quietAllocations);
        std::printf("draw-calls %d\ntriangles %d\n", drawn.drawCalls, drawn.triangles);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_frame_cost: %s\n", error.what());
        return EXIT_FAILURE;
    }
    Clock::Release();
    return EXIT_SUCCESS;
}
