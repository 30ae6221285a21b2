/*
 * Checks how a data class is loaded, saved and recovered on disk, against real files, file modes,
 * size limits and refused allocations. A load tries the save, its backup and the newest copy kept
 * aside that loads, then begins a new game. It moves on only past a file that is missing or proves
 * bad; a lack of memory, a refused read or an unexpected exception ends the run with the folder
 * untouched. Within a case, Restart begins another run over the same folder, so files are planted
 * and the notice hook is set after it.
 */
#include <chrono>
#include <climits>
#include <csignal>
#include <map>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/config/save_config.h"
#include "framework/core/log/log.h"
#include "framework/core/save/data_class_handler.h"
#include "framework/core/save/item_pair.h"
#include "framework/core/save/player_notice.h"
#include "framework/core/save/serialize_helper.h"
#include "framework/i18n/abstract_application_mgr.h"
#include "platform/base/files/files.h"
#include "platform/base/text/string_hash.h"
#include "platform/base/time/clock.h"
#include "platform/engine/application.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/child_process.h"
#include "tests/support/file_rights.h"
#include "tests/support/fixtures/engine_test.h"

// Replaces allocation for the whole program, and the standard array and nothrow forms forward to
// it by default. An AllocationFault can thus count or refuse blocks that libraries ask for here
// too.
void* operator new(std::size_t size) {
    return Testing::AllocationFault::New(size);
}

namespace Torvik {
namespace {

namespace fs = std::filesystem;

// Holds both kinds of change: items marks the data dirty through its recorder, while an assignment
// to coins marks nothing, so cases that change only coins call Save(true), which writes whatever
// the flag says.
struct Purse final : IDataClass {
    static constexpr std::string_view kClassName = "abc";

    Purse() { SetDirtyRecorder(RunLocal<DataDirtyRecorder>()); }
    void Describe(Fields& fields) override { fields("coins", coins)("items", items); }
    void InitWithEmptyData() override { coins = 20; }
    // Runs after the fields are read and decides how the load ends. A DataError, as for -1 coins,
    // makes the file count as damaged, so it is kept aside and the next copy is tried. Any other
    // exception, as for 13 coins, ends the run and leaves the files alone.
    void OnDataLoadFinish() override {
        if (coins < 0) throw DataError("A debt");
        // Stands for any failure that proves nothing against the content.
        if (coins == 13) throw std::runtime_error("Something else went wrong");
        items.SetDirtyRecorder(recorder());
    }

    int coins = 0;
    ItemPairHandler items;
};

using Handler = DataClassHandler<Purse>;

struct App final : AbstractApplicationMgr<App> {
    static constexpr std::string_view kSingletonName = "App";
    void InitThirdLibConfig() override { steps += 'l'; }
    void InitAppEnvironment() override { steps += 'e'; }
    void StartGame() override { steps += 'g'; }
    std::string steps;
};

struct SaveTest : Testing::EngineTest {
    [[nodiscard]] fs::path file(const std::string& suffix = {}) const {
        return dataFolder() / ("cache/1099313834" + suffix);
    }

    /// The keys are "Y29WCGVYDHJHY2S=" and "BGFUDGVYBNBPDHM=", from the shipped settings.
    static std::string Openssl(const std::string& direction, const fs::path& input) {
        // With -A, openssl writes and expects the base64 on one line; without it, the output is
        // broken into lines and a long single line may not be read.
        return Testing::RunProgram({"openssl", "enc", direction, "-aes-128-cbc", "-a", "-A", "-in", input, "-K",
                                    "593239574347565944484a485932533d", "-iv", "4247465544475659424e425044484d3d"});
    }

    // Encrypts with openssl rather than the game's own writer, so that a mistake made alike in
    // writing and reading cannot cancel out. The plain text lies outside the cache folder, so
    // Folder() does not list it. ReplaceFile makes a missing folder, which the cases that remove
    // it rely on.
    void PutSave(std::string_view json, const std::string& suffix = {}) {
        ReplaceFile(dataFolder() / "plain", json);
        ReplaceFile(file(suffix), Openssl("-e", dataFolder() / "plain"));
    }

    /// From now to the next restart, what the player is told lands in m_Notices.
    void ListenToNotices() {
        m_Notices.clear();
        PlayerNotice::S().show = [this](std::string_view text) { m_Notices.emplace_back(text); };
    }

    /// The save's folder and what it holds, by name.
    [[nodiscard]] std::map<std::string, std::string> Folder() const {
        // Holds names and whole contents, so equal maps mean an untouched folder. An entry that
        // cannot be read throws here, so call this outside FileModesHold; a FIFO in the folder
        // would block the read.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(file().parent_path())) {
            files[entry.path().filename()] = ReadFile(entry.path()).value();
        }
        return files;
    }

    std::vector<std::string> m_Notices;
};

TEST_F(SaveTest, OpensslReadsWhatWeWriteAndWeReadWhatItWrites) {
    Handler::Load();
    Handler::data()->items.AddItemCount(7, 3);
    Handler::Save(false);
    EXPECT_EQ(Openssl("-d", file()), R"({"coins":20,"items":{"a":[{"a":7,"b":3}]}})");
    EXPECT_EQ(ReadFile(file())->find('\n'), std::string::npos);

    Restart();
    PutSave(R"({"coins":5,"unknown":1,"items":{"a":[{"a":2,"b":9}]}})");
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 5);
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    Handler::data()->items.AddItemCount(2, 1);
    EXPECT_EQ(Handler::data()->items.GetItemCount(2), 10);
    EXPECT_TRUE(Handler::data()->GetIsDataDirty());
}

TEST_F(SaveTest, TheHashOfAFileNameRunsOverUtf16Units) {
    EXPECT_EQ(StringHash(""), 371857150);
    // The first letter is one unit and the emoji a surrogate pair, so three units are hashed, not
    // six UTF-8 bytes or two code points.
    EXPECT_EQ(StringHash("é😀"), 923813316);
}

TEST_F(SaveTest, EachDamagedSaveIsKeptAside) {
    // All five go through one folder, so each round must find the next free name. They fail in
    // different ways: text that does not decode, an empty file, JSON that is no object, and a
    // value refused after parsing. No copy set aside before them loads, so each round ends in a
    // new game with 20 coins.
    const std::vector<std::pair<std::string, Action>> cases{
        {".damaged", [&] { ReplaceFile(file(), "no base64!"); }},
        {".damaged.2", [&] { ReplaceFile(file(), ""); }},
        {".damaged.3", [&] { PutSave("[1]"); }},
        {".damaged.4", [&] { PutSave("null"); }},
        {".damaged.5", [&] { PutSave(R"({"coins":-1})"); }},
    };
    for (const auto& [suffix, damage] : cases) {
        Restart();
        damage();
        const auto before = ReadFile(file());
        Handler::Load();
        Handler::Save(false);
        EXPECT_EQ(Handler::data()->coins, 20) << suffix;
        EXPECT_EQ(ReadFile(file(suffix)), before) << suffix;
        EXPECT_TRUE(m_Log.Has("1099313834" + suffix));
    }
}

TEST_F(SaveTest, ADamagedSaveThatCannotBeMovedIsNotWrittenOver) {
    // The name leaves room for the suffix of a temporary file, and every damaged file's name that fits is taken.
    const std::string key(NAME_MAX - std::string_view("1099313834.damaged.99").size(), 'k');
    Handler::SetFileNameKey(key);
    ReplaceFile(file(key), "precious");
    fs::copy_file(file(key), file(key + ".damaged"));
    // With a NAME_MAX of 255, the name of the save is 244 long and ".damaged.99" fills it up to
    // 255. A third digit would not fit, so these 99 copies leave no free name.
    for (int i = 2; i <= 99; ++i) fs::copy_file(file(key), file(key + ".damaged." + std::to_string(i)));
    ListenToNotices();
    Handler::Load();
    Handler::Save(true);
    Handler::Save(true);
    EXPECT_EQ(ReadFile(file(key)), "precious");

    fs::remove(file(key + ".damaged"));
    // The freed name lets this save move the damaged file first and then write. Save(false) is
    // enough, since the failed saves left the data dirty.
    Handler::Save(false);
    EXPECT_EQ(ReadFile(file(key + ".damaged")), "precious");
    EXPECT_FALSE(Handler::data()->GetIsDataDirty());
    // Nothing was saved until then, which the player is told as for any other save that fails.
    EXPECT_THAT(m_Notices, testing::ElementsAre("Your save was damaged, so a new game began",
                                                "Progress is not being saved: the save cannot be written",
                                                "Progress is being saved again"));
}

TEST_F(SaveTest, TheSaveThatLoadedIsKeptAsTheBackupAndStandsInForADamagedSave) {
    PutSave(R"({"coins":5})");
    const std::string five = ReadFile(file()).value();
    Handler::Load();
    Handler::data()->coins = 6;
    Handler::Save(true);
    EXPECT_EQ(ReadFile(file(".backup")), five);
    // One generation: the one that loaded, however often this run saves.
    Handler::data()->coins = 7;
    Handler::Save(true);
    EXPECT_EQ(ReadFile(file(".backup")), five);
    EXPECT_EQ(Openssl("-d", file()), R"({"coins":7,"items":{"a":[]}})");

    Restart();
    ListenToNotices();
    ReplaceFile(file(), "damaged");
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 5);
    EXPECT_TRUE(m_Log.Has("The backup " + Handler::dataFilePath() + ".backup was loaded"));
    EXPECT_THAT(m_Notices, testing::ElementsAre("Your save was damaged, so its backup was loaded"));
    // Data that came from the backup still has to be saved, so Save(false) writes at once. The
    // backup keeps its bytes, as it is still the generation that loaded.
    Handler::Save(false);
    EXPECT_EQ(Folder(), (std::map<std::string, std::string>{
                            {"1099313834", ReadFile(file()).value()},
                            {"1099313834.backup", five},
                            {"1099313834.damaged", "damaged"},
                        }));

    // Neither can be used: both are kept aside, and never over what an earlier start set aside.
    Restart();
    ListenToNotices();
    ReplaceFile(file(), "damaged again");
    // This backup parses, but its debt is refused, and the copy that the earlier start set aside
    // does not load either, so the purse starts at 20. The save moves to ".damaged.2" because
    // ".damaged" is taken, while the backup counts its own names from ".backup.damaged".
    PutSave(R"({"coins":-1})", ".backup");
    const std::string refused = ReadFile(file(".backup")).value();
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 20);
    EXPECT_THAT(m_Notices, testing::ElementsAre("Your save was damaged, so a new game began"));
    EXPECT_TRUE(m_Log.Has("A new game begins in place of the save " + Handler::dataFilePath()));
    Handler::Save(false);
    EXPECT_EQ(ReadFile(file(".damaged")), "damaged");
    EXPECT_EQ(ReadFile(file(".damaged.2")), "damaged again");
    EXPECT_EQ(ReadFile(file(".backup.damaged")), refused);
    EXPECT_FALSE(fs::exists(file(".backup"))) << "a new game is no backup";
}

/// What earlier starts kept aside may hold progress, as after a run with a package of other save settings. The copy
/// last written that loads is the latest progress.
TEST_F(SaveTest, WhenNeitherTheSaveNorItsBackupLoadsTheNewestCopyKeptAsideThatLoadsIsLoaded) {
    const auto written = [&](const std::string& suffix, std::string_view json, int minutesAgo) {
        PutSave(json, suffix);
        // Files written within one case would be almost equally old, so the age is set by hand.
        fs::last_write_time(file(suffix), fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
    };
    // From the newest on: the copy 10 minutes old has a debt and is refused, the one 20 minutes
    // old loads with 7 coins, and the one 30 minutes old with 5 is not used.
    written(".damaged", R"({"coins":5})", 30);
    written(".backup.damaged", R"({"coins":7})", 20);
    written(".damaged.2", R"({"coins":-1})", 10);
    // Not a name that the game keeps a copy by.
    written(".old", R"({"coins":9})", 1);
    ReplaceFile(file(), "damaged");
    const std::string seven = ReadFile(file(".backup.damaged")).value();
    ListenToNotices();
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 7);
    EXPECT_THAT(m_Notices, testing::ElementsAre("Your save was damaged, so a copy kept aside was loaded"));
    EXPECT_TRUE(m_Log.Has("The copy " + Handler::dataFilePath() + ".backup.damaged that an earlier start kept aside"));
    // It is the backup from now on.
    Handler::Save(false);
    EXPECT_EQ(ReadFile(file(".backup")), seven);
}

TEST_F(SaveTest, ASaveThatCannotBeReadNowIsLeftAsItIsAndEndsTheRun) {
    // The save, or the backup of a damaged save, is there but cannot be read by this thread.
    for (const std::string unreadable : {"", ".backup"}) {
        Restart();
        ReplaceFile(file(), "damaged");
        // In the first round this replaces the damaged text, so a good save is what cannot be
        // read. In the second the save stays damaged but readable, and its backup is what cannot
        // be read.
        PutSave(R"({"coins":5})", unreadable);
        fs::permissions(file(unreadable), fs::perms::owner_write);
        const auto before = Folder();
        {
            // File modes do not bind a privileged user, so this makes them count for the load and
            // the saves. It ends before the folder is read again for the comparison.
            const Testing::FileModesHold modes;
            Handler::Load();
            Handler::Save(true);
            RunFrames();
        }
        // Copied before QuitEngine ends the run it belongs to. The folder is compared only
        // afterwards, so that a write on the way out would show too.
        const std::optional<std::string> failure = Application::S().failure;
        const std::string path = Handler::dataFilePath() + unreadable;
        QuitEngine();
        EXPECT_EQ(Folder(), before) << unreadable;
        ASSERT_TRUE(failure) << unreadable;
        EXPECT_THAT(*failure, testing::HasSubstr(path + ": Permission denied"));
        EXPECT_FALSE(m_Log.Has("could not be used")) << unreadable;
        fs::permissions(file(unreadable), fs::perms::owner_read, fs::perm_options::add);
    }
}

TEST_F(SaveTest, OnlyContentThatProvesBadIsDamageAndAnyOtherFailureEndsTheRun) {
    PutSave(R"({"coins":13})");
    const auto before = Folder();
    Handler::Load();
    // Even a forced save must write nothing after a refused load, or other data would replace a
    // save that may be good.
    Handler::Save(true);
    RunFrames();
    const std::optional<std::string> failure = Application::S().failure;
    const std::string path = Handler::dataFilePath();
    QuitEngine();
    EXPECT_EQ(Folder(), before);
    ASSERT_TRUE(failure);
    EXPECT_THAT(*failure, testing::HasSubstr(path + ": Something else went wrong. Nothing was changed"));
}

TEST_F(SaveTest, ASaveThatThereIsNoMemoryToReadOrDecodeIsLeftAsItIsAndEndsTheRun) {
    // So large that reading and decoding it asks for many large blocks, of which each in turn is refused. It is long
    // text rather than a long list: the JSON library frees a long list with a block that, refused, can only end the
    // process, whatever the caller does.
    PutSave(R"({"coins":5,"note":")" + std::string(500000, 'x') + R"(","items":{"a":[]}})");
    const std::string big = ReadFile(file()).value();
    // The 500,000 letters take about 667,000 characters as base64, some ten times this bound, so
    // the large buffers of the load are counted and small blocks pass.
    constexpr std::size_t kLarge = 64 * 1024;

    // The save itself, and the backup that stands in for a damaged one.
    for (const std::string large : {"", ".backup"}) {
        // Gives each round the same start. Removing the folder also removes copies kept aside,
        // which could be loaded instead, and clearing the log keeps lines of earlier rounds out of
        // the searches below.
        const auto plant = [&] {
            Restart();
            m_Log.Clear();
            fs::remove_all(file().parent_path());
            if (!large.empty()) ReplaceFile(file(), "damaged");
            ReplaceFile(file(large), big);
        };
        plant();
        int blocks = 0;
        {
            // Refuses nothing and only counts, so that the loop below can refuse each of these
            // blocks once. The load has to succeed, or the count would not cover all of it.
            const Testing::AllocationFault counting(kLarge, Testing::AllocationFault::kNone);
            Handler::Load();
            blocks = counting.count();
        }
        ASSERT_EQ(Handler::data()->coins, 5) << large;
        ASSERT_GT(blocks, 3) << large;

        for (int nth = 1; nth <= blocks; ++nth) {
            plant();
            const auto before = Folder();
            {
                // Ends before the save and the checks, which allocate as well and must not be what
                // fails.
                const Testing::AllocationFault fault(kLarge, nth);
                Handler::Load();
                EXPECT_TRUE(fault.failed());
            }
            Handler::Save(true);
            RunFrames();
            const std::optional<std::string> failure = Application::S().failure;
            const std::string path = Handler::dataFilePath() + large;
            QuitEngine();
            EXPECT_EQ(Folder(), before) << large << nth;
            ASSERT_TRUE(failure) << large << nth;
            EXPECT_THAT(*failure, testing::HasSubstr(path + ": Cannot allocate memory")) << nth;
            EXPECT_EQ(failure->find('\n'), std::string::npos);
            EXPECT_FALSE(m_Log.Has("could not be used")) << large << nth;
        }
    }
}

TEST_F(SaveTest, NoAllocationThatFailsWhileAGoodSaveLoadsMakesItDamaged) {
    // What one failed allocation in a load gave; kPast when the load needed fewer.
    enum Outcome { kLoaded, kRefused, kWrong, kEnded, kPast };
    // Each allocation of the load fails in turn, whatever its size, for the save and for the backup that stands in for
    // a missing one. Either the load gets by without it, or the run ends as for a file that cannot be read just now.
    // Where the memory runs out inside a destructor or a function that throws nothing, as the JSON library's and the
    // folder walk's do, the standard library ends the process; that changes no file either. So each load runs in a
    // process of its own, which this thread alone makes up.
    ASSERT_EQ(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()), 1);
    for (const std::string good : {"", ".backup"}) {
        Restart();
        fs::remove_all(file().parent_path());
        PutSave(R"({"coins":5,"items":{"a":[{"a":2,"b":9}]}})", good);
        // As start-up does.
        SaveConfig::CheckPackaged();
        // The slot itself is made before, so that each allocation is one of the load.
        ASSERT_FALSE(Handler::dataFilePath().empty());
        const auto before = Folder();
        const auto loadFailing = [&](int nth) {
            // A child's changes to memory vanish with it, but its changes to files stay, so the
            // folder is rebuilt for each round.
            fs::remove_all(file().parent_path());
            for (const auto& [name, content] : before) ReplaceFile(file().parent_path() / name, content);
            // The child gets a copy of the run as it stands, so no restart is needed between
            // rounds. Only the calling thread is copied, and a lock held by another would stay
            // locked in the child, hence the check for a single thread above.
            const pid_t child = fork();
            if (child == 0) {
                // What the standard library and the sanitizer print on their way out says nothing here.
                dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                try {
                    {
                        const Testing::AllocationFault fault(0, nth);
                        Handler::Load();
                        // The load got by with fewer than nth allocations, so all have had their
                        // turn. std::_Exit skips destructors and exit handlers, which keeps the
                        // child from tearing down the fixture that the parent still uses.
                        if (!fault.failed()) std::_Exit(kPast);
                    }
                    const std::optional<std::string> failure = Application::S().failure;
                    const bool loaded = !failure && Handler::data()->coins == 5;
                    const bool refused =
                        failure && failure->find(": Cannot allocate memory. Nothing was changed") != std::string::npos;
                    const bool wrong = Folder() != before || m_Log.Has("could not be used") || !(loaded || refused);
                    std::_Exit(wrong ? kWrong : refused ? kRefused : kLoaded);
                } catch (...) {
                    std::_Exit(kWrong);
                }
            }
            int status = 0;
            waitpid(child, &status, 0);
            // A child ended by a signal, as after std::terminate, has no exit status of its own
            // and counts as kEnded.
            return WIFEXITED(status) ? WEXITSTATUS(status) : kEnded;
        };
        std::map<int, int> outcomes;
        for (int nth = 1;; ++nth) {
            const int outcome = loadFailing(nth);
            if (outcome == kPast) break;
            ++outcomes[outcome];
            EXPECT_NE(outcome, kWrong) << good << nth;
            // Checked here as well as in the child, since a child that was ended could not report
            // what it left behind.
            EXPECT_EQ(Folder(), before) << good << nth;
        }
        // Without this, a load that ended the process at each failed allocation would pass.
        EXPECT_GT(outcomes[kRefused], outcomes[kEnded]) << good;
    }
}

TEST_F(SaveTest, SomethingThatIsNoFileInPlaceOfTheSaveIsNotOpenedButMovedAside) {
    fs::create_directories(file().parent_path());
    // Opening a FIFO to read waits until something opens it to write, so a load that did not look
    // at the type first would hang here.
    ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    Handler::Load();
    EXPECT_EQ(Handler::data()->coins, 20);
    EXPECT_EQ(fs::status(file(".damaged")).type(), fs::file_type::fifo);
    EXPECT_TRUE(m_Log.Has(Handler::dataFilePath() + " is not a regular file"));
    Handler::Save(false);
    EXPECT_TRUE(ReadFile(file()));
}

TEST_F(SaveTest, LeftoverTemporariesOfThisFolderAreRemovedAtTheNextLoad) {
    // Only the name of the save or its backup, followed by ".tmp-" and six letters or digits,
    // marks a leftover. The others miss by the name in front, by one character, or by the suffix.
    const std::vector<std::string> leftovers{"1099313834.tmp-AbC123", "1099313834.backup.tmp-x1Y2z3"};
    const std::vector<std::string> others{"notes.tmp-1", "1099313834.tmp-AbC12", "1099313834.damaged"};
    for (const std::string& name : leftovers) ReplaceFile(file().parent_path() / name, "cut short");
    for (const std::string& name : others) ReplaceFile(file().parent_path() / name, "kept");
    Handler::Load();
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(file().parent_path() / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(file().parent_path() / name)) << name;
}

TEST_F(SaveTest, ThePlayerIsToldOnceOfEachCauseOfFailedSavesAndOnceWhenSavingWorksAgain) {
    ListenToNotices();
    Handler::Load();
    Handler::Save(true);
    // Each obstacle lets two saves fail.
    const Action fullDisk = [&] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{8, usual.rlim_max};
        // Writing past the limit of 8 bytes raises SIGXFSZ, which by default ends the process;
        // ignored, it lets the write fail with an error instead. Only the soft limit is lowered,
        // so it can be raised again without privileges.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        Handler::Save(true);
        Handler::Save(true);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    };
    const Action readOnlyFolder = [&] {
        fs::permissions(file().parent_path(), fs::perms::owner_write, fs::perm_options::remove);
        {
            const Testing::FileModesHold modes;
            Handler::Save(true);
            Handler::Save(true);
        }
        fs::permissions(file().parent_path(), fs::perms::owner_write, fs::perm_options::add);
    };
    // Two failures of one cause give one notice, and the change of cause gives a second. The first
    // good save gives the third and the next stays silent. After that success the full disk is
    // news again, which makes five notices, while the log gets a line for each of the 3 * 2
    // failures.
    fullDisk();
    readOnlyFolder();
    Handler::Save(true);
    Handler::Save(true);
    fullDisk();
    Handler::Save(true);
    EXPECT_THAT(m_Notices,
                testing::ElementsAre("Progress is not being saved: the disk is full",
                                     "Progress is not being saved: the save folder cannot be written",
                                     "Progress is being saved again", "Progress is not being saved: the disk is full",
                                     "Progress is being saved again"));
    EXPECT_EQ(m_Log.Count("The save " + Handler::dataFilePath() + " could not be written"), 6);
}

TEST_F(SaveTest, AFullDiskKeepsTheOldSaveAndTheNextSavePointTriesAgain) {
    Handler::Load();
    Handler::Save(false);
    const auto before = ReadFile(file());
    Handler::data()->items.AddItemCount(1, 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Handler::Save(false);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(ReadFile(file()), before);
    // The failed save left the data dirty, so an unforced save writes it now.
    Handler::Save(false);
    EXPECT_NE(ReadFile(file()), before);
}

TEST_F(SaveTest, AutoSaveWritesDirtyDataOnTheTimerOnPauseAndOnQuit) {
    App::S();
    Handler::Load();
    Handler::EnableAutoSave();
    // Tells whether the save point wrote the save: fs::remove returns true only if the file was
    // there, and taking it away readies the next call. The flag it sets is the one that Purse
    // reports to.
    const auto writes = [&](bool dirty, const Action& savePoint) {
        RunLocal<DataDirtyRecorder>().SetIsDirty(dirty);
        savePoint();
        return fs::remove(file());
    };
    const Action threeMinutes = [&] {
        Clock::Advance(180);
        RunFrames();
    };
    EXPECT_TRUE(writes(true, threeMinutes));
    EXPECT_EQ(App::S().steps, "leg");
    EXPECT_FALSE(writes(false, threeMinutes));
    EXPECT_TRUE(writes(true, [&] { engine().SetPaused(true); }));
    EXPECT_FALSE(writes(true, [&] { engine().SetPaused(false); }));
    Handler::DisableAutoSave();
    EXPECT_FALSE(writes(true, threeMinutes));
    Handler::EnableAutoSave();
    EXPECT_TRUE(writes(true, [&] { QuitEngine(); }));
}

// Carries what a format can easily lose: outer spaces and markup characters, an empty list between
// filled ones, an enum, a nested type and an optional.
struct Sample {
    void Describe(Fields& fields) { fields("text", text)("grid", grid)("level", level)("tint", tint)("maybe", maybe); }
    bool operator==(const Sample&) const = default;

    std::string text;
    std::vector<std::vector<double>> grid;
    LogLevel level = LogLevel::None;
    Color tint;
    // Starts with a value, so that reading back an empty optional proves that the emptiness was
    // stored and not just left alone.
    std::optional<int> maybe = 1;
};

TEST_F(SaveTest, TheOtherFormatsReadBackAndReportFailures) {
    using namespace SerializeHelper;
    Sample sample{" <a & b> ", {{1.5, 2}, {}, {3}}, LogLevel::Max, {0.5f, 0, 1, 1}, std::nullopt};
    const std::string path = dataFolder() / "Res/sample";

    ASSERT_TRUE(SerializeXML(path, &sample));
    EXPECT_THAT(DeserializeXML<Sample>(path), testing::Pointee(sample));
    EXPECT_FALSE(DeserializeJson<Sample>(path, false));
    EXPECT_TRUE(m_Log.Has("DeserializeJson Failed!"));

    ASSERT_TRUE(SerializeJson(path, &sample, true));
    EXPECT_THAT(DeserializeJsonRelativePath<Sample>("sample", true), testing::Pointee(sample));
    EXPECT_FALSE(DeserializeXML<Sample>(path));
    EXPECT_FALSE(DeserializeBinary(path));

    const ObjectGraph::Record record{"Thing", {{"count", 3}}};
    ASSERT_TRUE(SerializeBinary(path, &record));
    EXPECT_EQ(std::get<int>(DeserializeBinary(path)->At("count")), 3);
    EXPECT_FALSE(SerializeBinary("", &record));
    EXPECT_TRUE(m_Log.Has("SerializeBinary Without Valid Path."));
}

}  // namespace
}  // namespace Torvik
