#include "platform/engine/window/main_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/engine/application.h"

namespace Platform {
namespace {

/// The longest that a minimised program takes to notice a signal, in seconds.
constexpr double kLongestWait = 0.2;

/// Not run-local, since a signal belongs to the process.
std::atomic<bool> quitSignalled;

bool ShouldQuit() {
    return quitSignalled || Application::S().quitRequested;
}

double FrameRate(const Window& window) {
    const Application& wishes = Application::S();
    if (wishes.vSyncCount <= 0 && wishes.targetFrameRate > 0) return wishes.targetFrameRate;
    return static_cast<double>(window.refreshRate()) / std::max(wishes.vSyncCount, 1);
}

}  // namespace

void CatchQuitSignals() {
    const auto quit = [](int) { quitSignalled = true; };
    // SIGXCPU comes at the soft limit of processor time, which `ulimit -t` sets; the hard limit kills a while later.
    for (const int number : {SIGTERM, SIGINT, SIGXCPU}) std::signal(number, quit);
    // Caught rather than ignored, which programs started from here would inherit: a write past the limit of `ulimit -f`
    // then fails with EFBIG, as one on a full disk does, in place of ending the game.
    std::signal(SIGXFSZ, [](int) {});
    // What closing the terminal sends; but a program started to ignore it, as nohup does, plays on.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) std::signal(SIGHUP, quit);
}

void RunMainLoop(Window& window) {
    using Steady = std::chrono::steady_clock;
    Steady::time_point due = Steady::now();
    for (window.PollEvents(); !ShouldQuit(); window.PollEvents()) {
        if (window.isMinimised()) {
            window.WaitForEvents(kLongestWait);
            continue;
        }
        window.RunFrame();
        // A late frame is not made up for by hurrying the next ones.
        const std::chrono::duration<double> period(1 / FrameRate(window));
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(period), Steady::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Platform
