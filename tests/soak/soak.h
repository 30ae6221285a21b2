#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Testing::Soak {

/// The length of one round, from ORELOOP_SOAK_<NAME> when it is set; `scripts/soak` sets them all.
long Length(std::string_view name, long shortRound);
/// ORELOOP_SOAK_SEED, or a new one. Either way it is printed, so that a failed round can be played again.
std::uint32_t Seed(std::string_view round);
/// Prints one measured figure of a round, for whoever runs the soak.
void Report(std::string_view round, std::string_view figure, const std::string& value);

/// The program of tests/soak/saver, which stands beside the test program.
std::string GameProgram();

/// What the engine and the framework hold at one moment, for finding what grows.
struct Holdings {
    /// Given out by the allocator and not yet freed, in bytes.
    std::int64_t memory = 0;
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    int timers = 0;
    std::size_t listeners = 0;
    /// The journal of the stand-ins, its rolled-over part included.
    std::uintmax_t journalBytes = 0;

    static Holdings Measure(const std::filesystem::path& dataFolder);
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Testing::Soak
