#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/files/files.h"
#include "platform/base/text/string_hash.h"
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

std::filesystem::path SaveIn(const std::filesystem::path& folder) {
    return folder / "cache" / std::to_string(Platform::StringHash("Meridel.Game.GameData"));
}

/// The leftovers of replacements cut short, in the data folder and its cache folder.
std::vector<std::filesystem::path> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

/// The save of a copy of the folder is damaged, so the game must load the backup, and it is killed once it has.
/// Gives what it loaded, and whether that was the backup.
std::pair<Counts, bool> LoadTheBackupOf(const std::filesystem::path& folder) {
    const TempFolder copy;
    std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
    Platform::ReplaceFile(SaveIn(copy.path()), "damaged");
    const std::vector<std::filesystem::path> leftovers = Temporaries(copy.path());
    ChildProcess game({Soak::GameProgram(), copy.path().string(), "save"});
    while (game.ReadLine().rfind("loaded", 0) != 0) {
    }
    game.SendSignal(SIGKILL);
    game.Wait();
    for (const std::filesystem::path& leftover : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover << " outlived the next start";
    }
    return {Last(game.output(), "loaded").value(), game.errors().find(".backup was loaded") != std::string::npos};
}

/// A kill at each rename and each fsync of the start and the first saves, one after the other: after each, the next
/// start loads the save that was last reported or the one under way, and a damaged save would give way to a backup.
TEST(KillTest, AKillAtEachRenameOrFsyncLeavesALoadableSaveAndBackup) {
    const long steps = Soak::Length("SYSCALL_KILLS", 8);
    const TempFolder data;
    Counts saved;
    // What a start could have loaded: the backup is always one of them.
    std::set<long> loadable;
    int kills = 0;
    int backups = 0;
    std::size_t leftovers = 0;
    for (const std::string call : {"rename", "fsync"}) {
        for (long step = 1; step <= steps && !testing::Test::HasFailure(); ++step) {
            const std::string at = fmt::format("{} {}", call, step);
            loadable.insert({saved.save, saved.save + 1});
            ChildProcess game({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                               fmt::format("inject={}:signal=SIGKILL:when={}", call, step), Soak::GameProgram(),
                               data.path().string(), "save"});
            ASSERT_EQ(game.Wait(), 128 + SIGKILL) << at << game.errors();
            ++kills;
            const std::string output = game.output();
            if (const std::optional<Counts> loaded = Last(output, "loaded")) {
                EXPECT_TRUE(IsPreviousOrNew(loaded->save, saved.save))
                    << fmt::format("{}: loaded {} after {} was saved", at, loaded->save, saved.save);
                saved = Last(output, "saved").value_or(*loaded);
            }
            EXPECT_EQ(DamagedFiles(data.path()), 0) << at;
            leftovers += Temporaries(data.path()).size();

            if (!std::filesystem::exists(SaveIn(data.path()).string() + ".backup")) {
                EXPECT_EQ(backups, 0) << at << ": the backup has gone";
                continue;
            }
            const auto [fromBackup, wasBackup] = LoadTheBackupOf(data.path());
            EXPECT_TRUE(wasBackup) << at;
            EXPECT_TRUE(loadable.contains(fromBackup.save))
                << at << ": the backup holds " << fromBackup.save << ", which no start could load";
            backups += wasBackup;
        }
    }
    EXPECT_GT(backups, 0) << "no run kept a backup";
    Soak::Report("syscall kills", "kills", std::to_string(kills));
    Soak::Report("syscall kills", "backups that loaded in place of a damaged save", std::to_string(backups));
    Soak::Report("syscall kills", "temporary files left by the kills", std::to_string(leftovers));
}

/// Runs the saver in the folder until it has saved, and kills it. Gives what it loaded.
Counts LoadedAndKilled(const std::filesystem::path& folder) {
    ChildProcess game({Soak::GameProgram(), folder.string(), "save"});
    while (game.ReadLine().rfind("saved", 0) != 0) {
    }
    game.SendSignal(SIGKILL);
    game.Wait();
    return Last(game.output(), "loaded").value();
}

/// The start that finds the save damaged moves it aside and loads the backup; a kill before that start has saved
/// leaves the backup alone beside no save. The start after it must still load the backup.
TEST(KillTest, AKillBeforeTheBackupTakesTheDamagedSavesPlaceLeavesItLoadable) {
    const TempFolder data;
    LoadedAndKilled(data.path());
    // The second run keeps what it loaded as the backup before its first save.
    const Counts backup = LoadedAndKilled(data.path());
    Platform::ReplaceFile(SaveIn(data.path()), "damaged");

    // Its first fsync is that of its first save, which comes after the damaged save is moved aside.
    ChildProcess killed({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=fsync", "-e",
                         "inject=fsync:signal=SIGKILL:when=1", Soak::GameProgram(), data.path().string(), "save"});
    ASSERT_EQ(killed.Wait(), 128 + SIGKILL) << killed.errors();
    ASSERT_EQ(Last(killed.output(), "loaded").value().save, backup.save) << killed.errors();
    ASSERT_FALSE(std::filesystem::exists(SaveIn(data.path())));

    ChildProcess game({Soak::GameProgram(), data.path().string(), "save"});
    while (game.ReadLine().rfind("loaded", 0) != 0) {
    }
    game.SendSignal(SIGKILL);
    game.Wait();
    EXPECT_EQ(Last(game.output(), "loaded").value().save, backup.save) << game.errors();
    EXPECT_THAT(game.errors(), testing::HasSubstr(".backup was loaded in place of the save"));
}

}  // namespace
}  // namespace Testing
