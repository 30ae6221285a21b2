/*
 * Damages files that the game reads at start, and checks that it still comes up, says what is
 * wrong and keeps what it can. A typical test boots to get a sound file, quits, puts something bad
 * in its place, starts again and looks at toasts, log, files and progress. The damage is planted
 * while the engine is stopped, because a quitting game saves; m_Package and m_Data take effect
 * through Configure at the next start. For a save the order of rescue is the backup, then a copy
 * kept aside, then a new game.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include <fmt/format.h>
#include <sys/stat.h>

#include "framework/core/files/file_mgr.h"
#include "game/data/value_extensions.h"
#include "platform/base/files/files.h"
#include "platform/host/prefs.h"
#include "tests/support/child_process.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/repacked.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Meridel::Game;

/// A file that the game reads at start, and the words of the message that a damaged one gives.
struct Target {
    const char* name;
    /// From the data folder.
    fs::path file;
    const char* message;
    /// A sound copy, read in a running game.
    std::function<std::string()> sound;
};

/// The damage done to a sound copy.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> make;
};

// The fixed seed makes the same 300 bytes on every run, so a failure can be repeated.
std::string RandomBytes() {
    std::mt19937 random(7);
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Truncating keeps the first half, rounded down: 9 bytes leave 4. The other two ignore the sound
// copy.
const Damage kDamages[] = {{"empty", [](const std::string&) { return std::string(); }},
                           {"truncated", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
                           {"random", [](const std::string&) { return RandomBytes(); }}};

std::string Packaged(std::string_view path) {
    return Torvik::FileMgr::S().ReadSyncInternal(path).value();
}

class DamageTest : public GameTest {
protected:
    void Configure(Platform::EngineSetup& setup) override {
        GameTest::Configure(setup);
        // An empty path leaves what GameTest chose, so clearing the member is enough to go back.
        if (!m_Package.empty()) setup.package = m_Package;
        if (!m_Data.empty()) setup.dataFolder = m_Data;
    }

    /// Quits, and starts again in an empty data folder.
    void StartAfresh() {
        // Quitting saves, so it has to come before the folder is emptied.
        QuitEngine();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder())) fs::remove_all(entry.path());
        StartEngine();
    }

    // Puts bytes in place of a file between two runs. The engine quits first, since its last save
    // could overwrite the damage, and the log is cleared before the start, so that it holds only
    // what the new run says.
    void Damage(const fs::path& file, const std::string& bytes) {
        QuitEngine();
        fs::create_directories((dataFolder() / file).parent_path());
        Platform::ReplaceFile(dataFolder() / file, bytes);
        m_Log.Clear();
        StartEngine();
    }

    [[nodiscard]] fs::path saveFile() const { return fs::relative(PlayerInfoMgr::dataFilePath(), dataFolder()); }

    /// The package in place of the game's, and the data folder in place of the test's, at the next start.
    fs::path m_Package;
    fs::path m_Data;
};

TEST_F(DamageTest, ADamagedSaveIsKeptAsideAndItsBackupOrANewGameTakesItsPlace) {
    const SavedGame played{.coins = "777", .cars = {3, 2}, .pits = 1, .miners = 3, .carsAdded = 4, .merges = 1};
    BootToMine(played);
    const fs::path file = saveFile();
    const std::string sound = Platform::ReadFile(dataFolder() / file).value();
    // Each round leaves one more copy aside: .damaged, then .damaged.2, then .damaged.3.
    for (std::size_t i = 0; i < std::size(kDamages); ++i) {
        const auto& [name, make] = kDamages[i];
        // Never over what an earlier start kept aside.
        const std::string aside = file.string() + (i == 0 ? ".damaged" : fmt::format(".damaged.{}", i + 1));
        const std::string damaged = make(sound);
        Damage(file, damaged);
        Launch();
        EXPECT_TRUE(ShowsToast("Your save was damaged, so its backup was loaded")) << name;
        WaitForMine();
        EXPECT_TRUE(m_Log.Has("The save " + PlayerInfoMgr::dataFilePath() + " could not be used")) << name;
        EXPECT_TRUE(m_Log.Has(".backup was loaded in place of the save")) << name;
        EXPECT_EQ(Platform::ReadFile(dataFolder() / aside), damaged) << name;
        // The backup has to come through each round unharmed, as the next one falls back on it
        // again.
        EXPECT_EQ(std::tuple(progress().strCoins, progress().lstTrains), std::tuple("777", played.cars)) << name;
    }

    QuitEngine();
    fs::remove(dataFolder() / (file.string() + ".backup"));
    // The copies that the loop kept aside are damaged too, so nothing is left to load, and the
    // game begins with no coins and the single car 1.
    Damage(file, "damaged");
    Launch();
    EXPECT_TRUE(ShowsToast("Your save was damaged, so a new game began"));
    WaitForMine();
    EXPECT_EQ(std::tuple(progress().strCoins, progress().lstTrains), std::tuple("0", std::vector{1}));

    // One that decodes, but with values that no game can reach.
    Restart();
    BootToMine({.coins = "5", .cars = {9}});
    EXPECT_TRUE(m_Log.Has("impossible value"));
    EXPECT_EQ(progress().lstTrains, std::vector{1});
}

TEST_F(DamageTest, WhenNeitherTheSaveNorItsBackupLoadsACopyKeptAsideIsLoaded) {
    BootToMine({.coins = "777", .cars = {3, 2}, .pits = 1, .miners = 3, .carsAdded = 4, .merges = 1});
    // Once with a package whose save settings hold another valid key: to that one, the save and the backup are damage.
    m_Package = dataFolder() / "other.obb";
    // With other save settings the sound save of 777 coins cannot be read, so it is put aside and
    // a new game starts. What that game saves is in turn unreadable to the usual package, which
    // then has only the copy kept aside to load.
    WriteRepacked(GamePackage(), m_Package,
                  {{"assets/Resources/Config/SaveConfig.data",
                    R"({"class": "SaveConfig", "key": "anotherkey1", "iv": "anothervec2"})"}});
    Restart();
    Launch();
    EXPECT_TRUE(ShowsToast("Your save was damaged, so a new game began"));
    WaitForMine();
    EXPECT_EQ(progress().strCoins, "0");

    m_Package.clear();
    m_Log.Clear();
    Restart();
    Launch();
    EXPECT_TRUE(ShowsToast("Your save was damaged, so a copy kept aside was loaded"));
    WaitForMine();
    EXPECT_TRUE(m_Log.Has(".damaged that an earlier start kept aside was loaded in place of the save"));
    EXPECT_EQ(std::tuple(progress().strCoins, progress().lstTrains), std::tuple("777", std::vector{3, 2}));

    // It is the save again, and its backup.
    const fs::path file = PlayerInfoMgr::dataFilePath();
    m_Log.Clear();
    Restart();
    BootToMine();
    EXPECT_EQ(progress().strCoins, "777");
    // No word of damage: the copy has become a proper save and need not be rescued again.
    EXPECT_FALSE(m_Log.Has("damaged"));
    fs::remove(file);
    Restart();
    BootToMine();
    EXPECT_EQ(progress().strCoins, "777");
}

TEST_F(DamageTest, WhatStandsInTheWayOfTheBackupNeverStopsTheSave) {
    // chattr +i keeps even root from changing, renaming or removing a file, which taking away its
    // write permission would not.
    const auto immutable = [](const fs::path& file, bool on) { RunProgram({"chattr", on ? "+i" : "-i", file}); };
    // A data folder so long that the name of the backup's temporary file makes a path too long, and the save's not.
    const auto tooLong = [this] {
        // Linux has a PATH_MAX of 4096, which counts the ending zero byte. The name here has 35
        // bytes, so the folder gets 4061: the backup's temporary path comes to 4096 and is one too
        // long, while the same without ".backup" has 4089.
        const std::size_t length = PATH_MAX - std::string_view("/cache/1099313834.backup.tmp-XXXXXX").size();
        fs::path folder = dataFolder();
        // Each round adds a slash and up to 200 letters, as one name may usually have 255 bytes at
        // most. With 300 bytes missing it adds 201, then 99, and ends exactly on the length.
        while (folder.native().size() < length)
            folder /= std::string(std::min(200UL, length - folder.native().size() - 1), 'd');
        return folder;
    };
    struct Obstacle {
        const char* name;
        std::function<void(const fs::path& backup)> plant;
        /// Whether it is moved aside, so that the backup is written after all.
        bool movedAside;
        bool longFolder = false;
    };
    const Obstacle obstacles[] = {
        {"a folder",
         [](const fs::path& backup) {
             fs::remove(backup);
             fs::create_directories(backup / "inside");
         },
         true},
        {"a link",
         [](const fs::path& backup) {
             fs::remove(backup);
             // The link leads nowhere, so a check that follows it would find nothing there.
             fs::create_symlink("elsewhere", backup);
         },
         true},
        {"an immutable backup", [&](const fs::path& backup) { immutable(backup, true); }, false},
        {"a name too long", [](const fs::path&) {}, false, true},
    };
    for (const Obstacle& obstacle : obstacles) {
        QuitEngine();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder())) fs::remove_all(entry.path());
        m_Data = obstacle.longFolder ? tooLong() : fs::path();
        StartEngine();
        // The first save of a run keeps what loaded as the backup, and the quit saves.
        BootToMine({.coins = "777"});
        const fs::path save = PlayerInfoMgr::dataFilePath();
        const fs::path backup = save.string() + ".backup";
        QuitEngine();
        const std::string loaded = Platform::ReadFile(save).value();
        obstacle.plant(backup);

        StartEngine();
        m_Log.Clear();
        BootToMine();
        // The first save of the run tries to write the backup; the second shows that trouble with
        // it is reported only once. 777 + 1 + 2 makes the 780 expected after the restart.
        for (int coins = 1; coins <= 2; ++coins) {
            progress().AddCoin(coins);
            PlayerInfoMgr::Save(false);
            EXPECT_FALSE(progress().GetIsDataDirty()) << obstacle.name;
        }
        if (obstacle.movedAside) {
            // symlink_status looks at the link itself, so a link still standing is no regular
            // file, and nullopt fails the comparison. The backup must hold what this run loaded,
            // not the coins added since.
            const bool isFile = fs::is_regular_file(fs::symlink_status(backup));
            EXPECT_EQ(isFile ? Platform::ReadFile(backup) : std::nullopt, loaded) << obstacle.name;
            EXPECT_TRUE(m_Log.Has(backup.string() + " is not a regular file, and is kept as")) << obstacle.name;
            EXPECT_NE(fs::symlink_status(backup.string() + ".damaged").type(), fs::file_type::not_found);
        } else {
            EXPECT_EQ(m_Log.Count("The backup " + backup.string() + " could not be written"), 1) << obstacle.name;
        }
        Restart();
        BootToMine();
        EXPECT_EQ(progress().strCoins, "780") << obstacle.name;
        // An immutable file could not be removed when the next round empties the folder.
        if (fs::is_regular_file(fs::symlink_status(backup))) immutable(backup, false);
        m_Data.clear();
    }
}

TEST_F(DamageTest, OtherDamagedFilesGiveAClearMessageAndTheGameStarts) {
    const Target targets[] = {
        {"preferences", "prefs.json", "preferences are damaged",
         [this] {
             Platform::Prefs::Save();
             return Platform::ReadFile(dataFolder() / "prefs.json").value();
         }},
        {"a downloaded table", "Res/config/UpgradeConfig.txt",
         "config/UpgradeConfig.txt cannot be used, so the packaged one is",
         [] { return Packaged("config/UpgradeConfig.txt"); }},
        {"a downloaded bundle configuration", "Res/Assets/line/asset_bindle_config.bin",
         "Failed Deserialize AssetDataTable:", [] { return Packaged("Assets/line/asset_bindle_config.bin"); }},
        {"a downloaded bundle", "Res/Assets/line/line.bundle",
         "line/line.bundle cannot be used, so the packaged one is", [] { return Packaged("Assets/line/line.bundle"); }},
        {"services.json", "services.json", "services.json", [] { return Packaged("services.json"); }}};
    for (const Target& target : targets) {
        // Clears away the damage to the previous target, which could otherwise mix with this
        // one's.
        StartAfresh();
        BootToMine();
        const std::string sound = target.sound();
        for (const auto& [name, make] : kDamages) {
            Damage(target.file, make(sound));
            EXPECT_NO_THROW(BootToMine()) << target.name << ", " << name;
            EXPECT_TRUE(m_Log.Has(target.message)) << target.name << ", " << name;
            // Playable: the prices are there.
            EXPECT_TRUE(ValueExtensions::GetUpgradePrice(UpgradeType::AddTrain, 1)) << target.name << ", " << name;
        }
    }
}

TEST_F(DamageTest, WhatStandsInPlaceOfAFileOfTheHostIsKeptAsideAndTheGameStarts) {
    // The folder is not empty, so a plain remove would fail. Opening a FIFO to read normally waits
    // for a writer, so a game that just tried would hang.
    const std::pair<const char*, std::function<void(const fs::path&)>> intruders[] = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }}};
    for (const char* name : {"prefs.json", "device_id", "services.jsonl"}) {
        const fs::path file = dataFolder() / name;
        for (const auto& [intruder, plant] : intruders) {
            QuitEngine();
            fs::remove(file);
            plant(file);
            m_Log.Clear();
            StartEngine();
            EXPECT_NO_THROW(BootToMine()) << name << ", " << intruder;
            EXPECT_TRUE(m_Log.Has(file.string() + " is not a regular file")) << name << ", " << intruder;
            // Nothing is in the way any more.
            m_Log.Clear();
            Restart();
            EXPECT_NO_THROW(BootToMine()) << name << ", " << intruder;
            EXPECT_FALSE(m_Log.Has(file.string())) << name << ", " << intruder;
            // Proves that the intruder was kept, and frees the name for the next one. The folder
            // counts 2 with its content, the FIFO 1.
            EXPECT_GT(fs::remove_all(file.string() + ".damaged"), 0U) << name << ", " << intruder;
        }
    }
}

}  // namespace
}  // namespace Testing
