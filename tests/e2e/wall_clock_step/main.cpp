// Preloaded into a program under test: its wall clock goes back an hour once it has run for the seconds that
// ORELOOP_WALL_CLOCK_STEP_AFTER gives, as when the clock is set by hand, and it says so once on standard error.
#include <atomic>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

namespace {

using ClockGetTime = int (*)(clockid_t, timespec*);

constexpr time_t kStep = 60 * 60;

ClockGetTime Real() {
    static const auto real = reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

double Seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

bool Stepped() {
    static const char* const after = std::getenv("ORELOOP_WALL_CLOCK_STEP_AFTER");
    if (!after) return false;
    timespec now{};
    Real()(CLOCK_MONOTONIC, &now);
    static const double start = Seconds(now);
    if (Seconds(now) - start < std::atof(after)) return false;
    static std::atomic<bool> told = false;
    if (!told.exchange(true)) {
        constexpr std::string_view kTold = "The wall clock went back an hour.\n";
        static_cast<void>(write(STDERR_FILENO, kTold.data(), kTold.size()));
    }
    return true;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    const int status = Real()(clock, time);
    if (status == 0 && clock == CLOCK_REALTIME && Stepped()) time->tv_sec -= kStep;
    return status;
}
