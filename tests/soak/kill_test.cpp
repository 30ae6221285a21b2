#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "tests/soak/soak.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

/// The diamonds of the save and the count of the preferences, as the game printed them.
struct Counts {
    long save = 0;
    long prefs = 0;
};

std::optional<Counts> Last(const std::string& output, std::string_view word) {
    std::optional<Counts> last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string first;
        Counts counts;
        if (fields >> first >> counts.save >> counts.prefs && first == word) last = counts;
    }
    return last;
}

/// Either what was last reported saved, or the save that was under way when the kill came.
bool IsPreviousOrNew(long loaded, long saved) {
    return loaded == saved || loaded == saved + 1;
}

int DamagedFiles(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        count += entry.path().filename().string().find(".damaged") != std::string::npos;
    }
    return count;
}

TEST(KillTest, EveryRestartLoadsThePreviousOrTheNewSave) {
    const long kills = Soak::Length("KILLS", 12);
    std::mt19937 random(Soak::Seed("kills"));
    const TempFolder data;
    Counts saved;
    int loads = 0;
    int duringStart = 0;
    for (long kill = 1; kill <= kills && !testing::Test::HasFailure(); ++kill) {
        ChildProcess game({Soak::GameProgram(), data.path().string(), "save"});
        // Now and then during the start, which writes the preferences and the journal, else while it saves.
        if (std::uniform_int_distribution(0, 4)(random) == 0) {
            ++duringStart;
        } else {
            while (game.ReadLine().rfind("loaded", 0) != 0) {
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 300'000)(random)));
        game.SendSignal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.errors();

        const std::string output = game.output();
        if (const std::optional<Counts> loaded = Last(output, "loaded")) {
            ++loads;
            EXPECT_TRUE(IsPreviousOrNew(loaded->save, saved.save))
                << fmt::format("kill {}: loaded {} after {} was saved", kill, loaded->save, saved.save);
            EXPECT_TRUE(IsPreviousOrNew(loaded->prefs, saved.prefs))
                << fmt::format("kill {}: loaded {} after {} was set", kill, loaded->prefs, saved.prefs);
            saved = Last(output, "saved").value_or(*loaded);
        }
        EXPECT_EQ(output.find("not saved"), std::string::npos) << output;
        EXPECT_EQ(DamagedFiles(data.path()), 0) << "after kill " << kill;
    }
    Soak::Report("kills", "kills", fmt::format("{} ({} during the start)", kills, duringStart));
    Soak::Report("kills", "restarts that loaded", std::to_string(loads));
    Soak::Report("kills", "last saved", fmt::format("{} diamonds, count {}", saved.save, saved.prefs));
}

}  // namespace
}  // namespace Testing
