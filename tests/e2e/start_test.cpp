#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The number of a user that has no account, and so no process: a limit on processes counts only the game's threads.
uid_t UnusedUser() {
    for (auto user = static_cast<uid_t>(60000 + getpid() % 5000);; ++user) {
        if (!getpwuid(user)) return user;
    }
}

class StartTest : public testing::Test {
protected:
    /// The program must end with a failure and one line that has `words` in it.
    void ExpectRefusal(std::vector<std::string> command, std::string_view words,
                       ChildProcess::Options options = kNoDisplay) {
        SCOPED_TRACE(testing::PrintToString(command));
        ChildProcess program(std::move(command), Isolated(std::move(options), m_Folder.path()));
        EXPECT_EQ(program.Wait(), 1);
        EXPECT_THAT(program.errors(), HasSubstr(words));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }

    static inline const ChildProcess::Options kNoDisplay{.environment = {{"DISPLAY", std::nullopt}}};
    /// How every refusal of a file that cannot be read just now ends, after the file's name.
    static constexpr std::string_view kLeftUnread =
        ": Permission denied. Nothing was changed: mend that, and start again.";
    /// Sound as on a machine without a sound card, where the sound libraries have their own say. With no
    /// configuration, ALSA knows no device, whatever the machine has.
    static void RemoveSoundCard(ChildProcess::Options& options) {
        options.environment["ALSOFT_DRIVERS"] = "alsa";
        options.environment["ALSA_CONFIG_PATH"] = "/dev/null";
    }

    /// Plays in `data` until the mine shows, and quits in order, which leaves a save there. Gives its file.
    static fs::path PlayOnce(const VirtualDesktop& desktop, const fs::path& data) {
        WindowedProgram game(desktop, {BuiltProgram("oreloop"), "--data-dir", data});
        EXPECT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
        EXPECT_EQ(game.Quit(), 0) << game.log();
        for (const fs::directory_entry& entry : fs::directory_iterator(data / "cache")) {
            if (!entry.path().has_extension()) return entry.path();
        }
        throw std::runtime_error("The game left no save");
    }

    /// Every file and folder below `data`, by path, with the bytes and modes of each. The lock holds nothing, and a
    /// refused start may make it.
    static std::map<fs::path, std::string> Tree(const fs::path& data) {
        std::map<fs::path, std::string> tree;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
            if (entry.path() == data / "lock") continue;
            std::string& about = tree[entry.path()] = std::to_string(static_cast<int>(entry.status().permissions()));
            if (entry.is_regular_file()) about += ": " + Platform::ReadFile(entry.path()).value();
        }
        return tree;
    }

    /// Runs the game as `command` and expects a refusal whose last line starts with "oreloop: " and `words`, and
    /// which leaves `data` as it was.
    static void ExpectRefusalThatChangesNothing(std::vector<std::string> command, ChildProcess::Options options,
                                                const fs::path& data, const std::string& words) {
        SCOPED_TRACE(words);
        const auto before = Tree(data);
        ChildProcess game(std::move(command), options);
        EXPECT_EQ(game.Wait(60), 1);
        const std::vector<std::string> lines =
            Platform::Text::Split(game.errors(), '\n', Platform::Text::EmptyPieces::Drop);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "oreloop: " + words) << game.errors();
        EXPECT_EQ(Tree(data), before);
    }

    const std::string m_Game = BuiltProgram("oreloop");
    TempFolder m_Folder;
};

TEST_F(StartTest, AnswersHelpAndVersionWithoutADisplay) {
    EXPECT_THAT(RunProgram({m_Game, "--help"}, kNoDisplay), HasSubstr("--data-dir DIR"));
    EXPECT_THAT(RunProgram({m_Game, "--version"}, kNoDisplay), testing::MatchesRegex("Oreloop [0-9.]+\n"));
}

TEST_F(StartTest, RefusesBadOptions) {
    ExpectRefusal({m_Game, "--fullscreen"}, "--fullscreen: run oreloop --help");
    ExpectRefusal({m_Game, "--size"}, "--help");
    ExpectRefusal({m_Game, "--size", "0x0"}, "such as 540x960");
    ExpectRefusal({m_Game, "--data-dir", ""}, "--data-dir needs");
}

TEST_F(StartTest, RefusesWithAFailureWhenNobodyReadsWhy) {
    ChildProcess::Options options = kNoDisplay;
    options.errors = ChildProcess::ErrorStream::PipeWithoutReader;
    ChildProcess program({m_Game, "--fullscreen"}, Isolated(std::move(options), m_Folder.path()));
    EXPECT_EQ(program.Wait(), 1);
}

TEST_F(StartTest, RefusesADataFolderThatCannotBeWritten) {
    std::ofstream(m_Folder.path() / "file") << "in the way";
    ExpectRefusal({m_Game, "--data-dir", m_Folder.path() / "file/data"}, "cannot be written");
}

/// As for a player who once ran the game with sudo: the data folder is theirs, and a file in it is root's alone.
TEST_F(StartTest, RefusesAFileThatItWritesBackAndCannotReadNowAndLeavesItAsItIs) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    fs::permissions(m_Folder.path(), fs::perms::others_exec, fs::perm_options::add);
    const std::pair<const char*, const char*> files[] = {{"prefs.json", R"({"a": 1})"},
                                                         {"device_id", "0123456789abcdef0123456789abcdef"}};
    for (const auto& [name, content] : files) {
        const fs::path data = m_Folder.path() / name;
        fs::create_directory(data);
        ASSERT_EQ(chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        Platform::ReplaceFile(data / name, content);
        ExpectRefusal({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", m_Game, "--data-dir", data},
                      (data / name).string().append(kLeftUnread));
        EXPECT_EQ(Platform::ReadFile(data / name), content);
        EXPECT_FALSE(fs::exists(data / (std::string(name) + ".damaged")));
    }
}

/// Whatever the umask, which the game inherits.
TEST_F(StartTest, MakesItsFilesAndFoldersForThePlayerAlone) {
    const VirtualDesktop desktop;
    const fs::path made = m_Folder.path() / "made";
    for (const mode_t mask : {0000, 0022}) {
        fs::remove_all(made);
        const mode_t usual = umask(mask);
        WindowedProgram game(desktop, {m_Game, "--data-dir", made / "data"});
        umask(usual);
        EXPECT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
        EXPECT_EQ(game.Quit(), 0) << game.log();
        EXPECT_TRUE(fs::exists(made / "data/services.jsonl"));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(made)) {
            const fs::perms expected =
                entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
            EXPECT_EQ(entry.status().permissions(), expected) << entry.path() << ", umask " << mask;
        }
    }
}

TEST_F(StartTest, RefusesAMissingOrDamagedPackage) {
    const fs::path copy = m_Folder.path() / "game";
    fs::copy_file(m_Game, copy);
    ExpectRefusal({copy}, "package is missing or damaged");
    const fs::path package = m_Folder.path() / "oreloop.obb";
    fs::copy_file(BuiltProgram("oreloop.obb"), package);
    fs::resize_file(package, fs::file_size(package) / 2);
    ExpectRefusal({copy}, "package is missing or damaged");
}

TEST_F(StartTest, RefusesWithoutADisplay) {
    ExpectRefusal({m_Game}, "no display");
    ExpectRefusal({m_Game}, "no display", {.environment = {{"DISPLAY", "/nowhere:0"}}});
    ChildProcess::Options silent = kNoDisplay;
    RemoveSoundCard(silent);
    ExpectRefusal({m_Game}, "no display", silent);
}

TEST_F(StartTest, RunsSilentlyWithOneWarningWithoutASoundCard) {
    const VirtualDesktop desktop;
    ChildProcess::Options options = desktop.options();
    RemoveSoundCard(options);
    ChildProcess program({BuiltProgram("probe")}, Isolated(std::move(options), m_Folder.path()));
    EXPECT_TRUE(Eventually([&] { return program.errors().find("No sound device") != std::string::npos; }));
    program.SendSignal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);

    std::vector<std::string> complaints;
    for (std::string& line : Platform::Text::Split(program.errors(), '\n', Platform::Text::EmptyPieces::Drop)) {
        if (!line.starts_with("[info]")) complaints.push_back(std::move(line));
    }
    EXPECT_THAT(complaints, testing::ElementsAre("[warning] No sound device could be opened: running without sound."));
}

TEST_F(StartTest, RefusesAnOpenGlThatIsTooOld) {
    const VirtualDesktop desktop;
    ChildProcess::Options options = desktop.options();
    options.environment["MESA_GLES_VERSION_OVERRIDE"] = "2.0";
    ExpectRefusal({m_Game}, "OpenGL ES 3.0 is not available", options);
}

TEST_F(StartTest, RefusesASecondInstanceOnTheSameData) {
    const VirtualDesktop desktop;
    const std::vector<std::string> command = {BuiltProgram("probe"), "--data-dir", m_Folder.path() / "data"};
    WindowedProgram first(desktop, command);
    ExpectRefusal(command, "already running", desktop.options());
    EXPECT_EQ(first.Quit(), 0) << first.log();
}

TEST_F(StartTest, RefusesASaveThatCannotBeReadNowAndLeavesEveryFileAsItIs) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    const fs::path save = PlayOnce(desktop, data);
    // A folder that holds the save alone, so that the game would make every other file that it has.
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        if (entry.path() != save.parent_path()) fs::remove_all(entry.path());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(save.parent_path())) {
        if (entry.path() != save) fs::remove(entry.path());
    }
    // Beside it, what a start that goes on would clean up or keep aside: damaged preferences, a folder in place of
    // the device id, and a save that a kill cut short.
    std::ofstream(data / "prefs.json") << R"({"a": )";
    fs::create_directory(data / "device_id");
    std::ofstream(save.string() + ".tmp-Ab12Cd") << "cut short";
    // As if the game had once been played with sudo: the save stays root's, and the player cannot read it. The rest is
    // open to anyone, and so is the program with a copy of its package.
    const fs::path program = m_Folder.path() / "bin/oreloop";
    fs::create_directories(program.parent_path());
    std::error_code elsewhere;
    fs::create_hard_link(m_Game, program, elsewhere);
    if (elsewhere) fs::copy_file(m_Game, program);
    fs::copy_file(BuiltProgram("oreloop.obb"), program.parent_path() / "oreloop.obb");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder.path())) {
        if (entry.path() != save && entry.path() != program) fs::permissions(entry.path(), fs::perms::all);
    }
    fs::permissions(m_Folder.path(), fs::perms::all);
    ASSERT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const auto before = Tree(data);

    ChildProcess game({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", program, "--data-dir", data},
                      Isolated(desktop.options(), m_Folder.path()));
    EXPECT_EQ(game.Wait(), 1);
    const std::vector<std::string> lines =
        Platform::Text::Split(game.errors(), '\n', Platform::Text::EmptyPieces::Drop);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::StartsWith("oreloop: Cannot read " + data.string()));
    EXPECT_THAT(lines.back(), testing::EndsWith(save.filename().string().append(kLeftUnread)));
    EXPECT_THAT(game.errors(), testing::Not(HasSubstr("[error]")));
    // No journal, preferences, device id or folder of the game's own, and nothing moved aside or removed.
    EXPECT_EQ(Tree(data), before);
}

/// A package that is whole but cannot be read just now is told as such, when it is first opened and when it is opened
/// again for the tables, and nothing of the data folder changes.
TEST_F(StartTest, RefusesAPackageThatCannotBeOpenedAndLeavesEveryFileAsItIs) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    PlayOnce(desktop, data);
    const fs::path program = m_Folder.path() / "bin/oreloop";
    const fs::path package = program.parent_path() / "oreloop.obb";
    fs::create_directories(program.parent_path());
    fs::copy_file(m_Game, program);
    fs::copy_file(BuiltProgram("oreloop.obb"), package);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder.path())) {
        if (entry.path() != package) fs::permissions(entry.path(), fs::perms::all);
    }
    fs::permissions(m_Folder.path(), fs::perms::all);
    fs::permissions(package, fs::perms::owner_read | fs::perms::owner_write);

    // As if it had been built with sudo.
    ExpectRefusalThatChangesNothing(
        {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", program, "--data-dir", data},
        Isolated(desktop.options(), m_Folder.path()), data,
        "Cannot read " + package.string() + std::string(kLeftUnread));
    // The first open has checked the package whole; the tables' open finds no file descriptor left.
    fs::permissions(package, fs::perms::owner_read, fs::perm_options::add);
    ChildProcess::Options traced = Isolated(desktop.options(), m_Folder.path());
    traced.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
    ExpectRefusalThatChangesNothing(
        {"strace", "-f", "-qq", "-o", "/dev/null", "-P", package, "-e", "trace=openat", "-e",
         "inject=openat:error=EMFILE:when=2", program, "--data-dir", data},
        traced, data,
        "Cannot read " + package.string() + ": Too many open files. Nothing was changed: mend that, and start again.");
}

TEST_F(StartTest, AFifoInPlaceOfTheSaveIsMovedAsideAndTheGameStartsAndEnds) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    const fs::path save = PlayOnce(desktop, data);
    fs::remove(save);
    ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);

    WindowedProgram game(desktop, {m_Game, "--data-dir", data});
    EXPECT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
    EXPECT_THAT(game.log(), HasSubstr(save.filename().string() + " is not a regular file"));
    game.process().SendSignal(SIGTERM);
    EXPECT_EQ(game.process().Wait(10), 0) << game.log();
    EXPECT_EQ(fs::status(save.string() + ".damaged").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status(save).type(), fs::file_type::regular);
}

/// A data folder given with --data-dir may be one that the player keeps other files in.
TEST_F(StartTest, RemovesTheLeftoversOfItsOwnReplacementsAndNothingElse) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    const std::pair<const char*, bool> files[] = {{"notes.txt.tmp-Ch3Fin", false},
                                                  {"letters/prefs.json.tmp-Ab12Cd", false},
                                                  {"prefs.json.tmp-Ab12Cd", true},
                                                  {"device_id.tmp-0a1B2c", true},
                                                  {"store.json.tmp-zzZZ99", true},
                                                  {"Photos\\Photo_-1234.tmp-abcdef", true},
                                                  {"Res/config/UpgradeConfig.txt.tmp-x1y2z3", true},
                                                  {"Res/Assets/line/line.bundle.tmp-Q9w8E7", true},
                                                  {"portrait/head.png.tmp-a1b2c3", true},
                                                  {"Capture/123.jpg.tmp-a1b2c3", true}};
    for (const auto& [name, _] : files) {
        fs::create_directories((data / name).parent_path());
        std::ofstream(data / name) << "left";
    }
    WindowedProgram game(desktop, {m_Game, "--data-dir", data});
    EXPECT_EQ(game.Quit(), 0) << game.log();
    for (const auto& [name, removed] : files) EXPECT_NE(fs::exists(data / name), removed) << name;
}

/// A link could lead anywhere, and a lock of another kind is as good as a damaged file.
TEST_F(StartTest, KeepsAsideWhatStandsInPlaceOfTheLockAndNeverFollowsALink) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    const fs::path lock = data / "lock";
    const fs::path theirs = m_Folder.path() / "theirs";
    const fs::path missing = m_Folder.path() / "missing";
    std::ofstream(theirs) << "theirs";
    fs::permissions(theirs, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link out", [&] { fs::create_symlink(theirs, lock); }},
        {"a link to nothing", [&] { fs::create_symlink(missing, lock); }},
        {"a folder", [&] { fs::create_directories(lock / "inside"); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }}};
    for (const auto& [name, plant] : cases) {
        fs::remove_all(data);
        fs::create_directories(data);
        plant();
        const fs::file_type planted = fs::symlink_status(lock).type();
        WindowedProgram game(desktop, {m_Game, "--data-dir", data});
        EXPECT_EQ(game.Quit(), 0) << name << game.log();
        EXPECT_THAT(game.log(), HasSubstr(lock.string() + " is not a regular file: it is kept as")) << name;
        EXPECT_EQ(fs::symlink_status(lock.string() + ".damaged").type(), planted) << name;
        EXPECT_EQ(fs::symlink_status(lock).type(), fs::file_type::regular) << name;
        EXPECT_EQ(fs::status(theirs).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
            << name;
        EXPECT_FALSE(fs::exists(missing)) << name;
    }
}

// As for a player near the limit on processes, which counts threads: each limit in turn refuses a later thread, until
// the game has all that it needs and plays. Whichever thread it is, the game ends at once with its line and no crash,
// and before play began it leaves every file as it was. The software renderer hangs on a refusal of its own, so it is
// kept to the thread that draws, or, to give the sound library's threads the limit's edge, given eight that the limits
// leave it.
TEST_F(StartTest, AThreadThatCannotBeStartedEndsTheRunAtOnceWithItsLine) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    const fs::path save = PlayOnce(desktop, data);
    const fs::path program = m_Folder.path() / "bin/oreloop";
    fs::create_directories(program.parent_path());
    fs::create_hard_link(m_Game, program);
    fs::copy_file(BuiltProgram("oreloop.obb"), program.parent_path() / "oreloop.obb");
    fs::permissions(m_Folder.path(), fs::perms::all);
    const uid_t user = UnusedUser();
    const std::string player = std::to_string(user);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Folder.path())) {
        fs::permissions(entry.path(), fs::perms::all);
        if (entry.path().native().starts_with(data.native())) {
            ASSERT_EQ(lchown(entry.path().c_str(), user, user), 0);
        }
    }
    ASSERT_EQ(chown(data.c_str(), user, user), 0);

    const std::string refused = "oreloop: Cannot start a thread: Resource temporarily unavailable. ";
    const std::string beforePlay = refused + "Nothing was changed: mend that, and start again.";
    const std::string inPlay = refused + "The game saved the progress and ended: mend that, and start again.";
    std::map<std::string, int> ends;
    const std::pair<const char*, int> renderers[] = {{"0", 1}, {"8", 11}};
    for (const auto& [renderer, lowest] : renderers) {
        ChildProcess::Options options = Isolated(desktop.options(), m_Folder.path());
        // The leak checker needs a thread of its own.
        options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0:detect_leaks=0";
        options.environment["LP_NUM_THREADS"] = renderer;
        for (int limit = lowest;; ++limit) {
            ASSERT_LT(limit, lowest + 30) << "the game never played";
            SCOPED_TRACE(fmt::format("LP_NUM_THREADS={} --nproc={}", renderer, limit));
            const auto before = Tree(data);
            ChildProcess game({"prlimit", fmt::format("--nproc={}", limit), "setpriv", "--reuid=" + player,
                               "--regid=" + player, "--clear-groups", program, "--data-dir", data, "--size", "540x960"},
                              options);
            if (!game.Wait(15)) {
                EXPECT_THAT(game.errors(), HasSubstr("LoadingPanel end out"));
                game.SendSignal(SIGTERM);
                EXPECT_EQ(game.Wait(10), 0) << game.errors();
                break;
            }
            const std::vector<std::string> lines =
                Platform::Text::Split(game.errors(), '\n', Platform::Text::EmptyPieces::Drop);
            ASSERT_FALSE(lines.empty());
            EXPECT_THAT(lines.back(), testing::AnyOf(beforePlay, inPlay)) << game.errors();
            EXPECT_THAT(game.errors(), testing::Not(HasSubstr("Sanitizer")));
            EXPECT_EQ(game.Wait(), 1);
            if (lines.back() == beforePlay) {
                EXPECT_EQ(Tree(data), before);
            }
            EXPECT_FALSE(fs::exists(save.string() + ".damaged"));
            ++ends[lines.back()];
        }
    }
    EXPECT_GT(ends[beforePlay], 0);
    EXPECT_GT(ends[inPlay], 0);
}

// Memory that runs out at start is told as such, and not as damage in the package that was being read.
TEST_F(StartTest, SaysThatMemoryRanOutWhenItDid) {
    const VirtualDesktop desktop;
    const fs::path data = m_Folder.path() / "data";
    fs::create_directories(data);
    for (const char* size : {"1000000", "4000000"}) {
        ChildProcess::Options options = Isolated(desktop.options(), m_Folder.path());
        options.environment["PROBE_FAILING_ALLOCATION"] = size;
        ExpectRefusalThatChangesNothing({BuiltProgram("probe"), "--data-dir", data}, options, data,
                                        "There is not enough memory to run the game: close other programs, and start "
                                        "again.");
    }
}

TEST_F(StartTest, FitsASmallDisplayUnlessGivenASize) {
    const VirtualDesktop desktop(800, 680);
    const Screenshot fitted = WindowedProgram(desktop, {BuiltProgram("probe")}).Capture();
    EXPECT_EQ(std::pair(fitted.width(), fitted.height()), std::pair(360, 640));
    const Screenshot given = WindowedProgram(desktop, {BuiltProgram("probe"), "--size", "300x500"}).Capture();
    EXPECT_EQ(std::pair(given.width(), given.height()), std::pair(300, 500));
}

}  // namespace
}  // namespace Testing
