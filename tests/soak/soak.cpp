/*
 * Serves the soak tests with round lengths and seeds from the environment, printed figures, and a
 * count of what the engine holds. Tests take a measurement at several moments and compare them, so
 * each count must be taken the same way every time.
 */
#include "tests/soak/soak.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "framework/core/event/event_system.h"
#include "framework/core/time/timer.h"
#include "platform/base/diagnostics/memory_use.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/tween/tween_player.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count; the C library's figures say nothing under it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Testing::Soak {

long Length(std::string_view name, long shortRound) {
    const std::string variable = fmt::format("ORELOOP_SOAK_{}", name);
    const char* value = std::getenv(variable.c_str());
    // An unset or empty variable gives the short round; text that does not start with a number
    // gives 0.
    return value && *value ? std::strtol(value, nullptr, 10) : shortRound;
}

std::uint32_t Seed(std::string_view round) {
    const char* given = std::getenv("ORELOOP_SOAK_SEED");
    const std::uint32_t seed =
        given && *given ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10)) : std::random_device()();
    Report(round, "seed", std::to_string(seed));
    return seed;
}

void Report(std::string_view round, std::string_view figure, const std::string& value) {
    fmt::print("[soak] {}: {} = {}\n", round, figure, value);
    // Flushed at once, so the seed is already out if the round crashes later.
    std::fflush(stdout);
}

std::string GameProgram() {
    // The link leads to the running program, so /build/soak_tests would give /build/soak_game,
    // whatever the working directory.
    return std::filesystem::canonical("/proc/self/exe").replace_filename("soak_game").string();
}

namespace {

std::int64_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return Platform::MemoryUse::Measure().heapUsed;
#endif
}

std::uintmax_t SizeOr0(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // Any error counts as an empty file, as before the journal has first rolled over.
    return missing ? 0 : size;
}

}  // namespace

Holdings Holdings::Measure(const std::filesystem::path& dataFolder) {
    Holdings holdings{
        .memory = AllocatedBytes(),
        .tweens = Platform::TweenPlayer::S().recordsInUse(),
        .timers = Torvik::Timer::S().entryCount(),
        .listeners = Torvik::EventSystem::S().listenerCount(),
        .journalBytes = SizeOr0(dataFolder / "services.jsonl") + SizeOr0(dataFolder / "services.jsonl.1")};
    // Nodes start at 0 and are counted here, inactive ones too, so hidden ones that pile up still
    // show.
    Platform::World::S().ForEachNode([&](Platform::Node&) { ++holdings.nodes; }, Platform::Search::IncludeInactive);
    return holdings;
}

std::string Holdings::ToString() const {
    return fmt::format("memory {} kB, {} nodes, {} tweens, {} timers, {} listeners, journal {} kB", memory / 1024,
                       nodes, tweens, timers, listeners, journalBytes / 1024);
}

}  // namespace Testing::Soak
