#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "framework/core/files/file_mgr.h"
#include "game/data/value_extensions.h"
#include "platform/base/files/files.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/game_test.h"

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

std::string RandomBytes() {
    std::mt19937 random(7);
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

const Damage kDamages[] = {{"empty", [](const std::string&) { return std::string(); }},
                           {"truncated", [](const std::string& sound) { return sound.substr(0, sound.size() / 2); }},
                           {"random", [](const std::string&) { return RandomBytes(); }}};

std::string Packaged(std::string_view path) {
    return Torvik::FileMgr::S().ReadSyncInternal(path).value();
}

class DamageTest : public GameTest {
protected:
    /// Quits, and starts again in an empty data folder.
    void StartAfresh() {
        QuitEngine();
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder())) fs::remove_all(entry.path());
        StartEngine();
    }

    void Damage(const fs::path& file, const std::string& bytes) {
        QuitEngine();
        fs::create_directories((dataFolder() / file).parent_path());
        Platform::ReplaceFile(dataFolder() / file, bytes);
        m_Log.Clear();
        StartEngine();
    }

    [[nodiscard]] fs::path saveFile() const { return fs::relative(PlayerInfoMgr::dataFilePath(), dataFolder()); }
};

TEST_F(DamageTest, ADamagedSaveIsKeptAsideAndANewGameBegins) {
    BootToMine({.coins = "777", .cars = {3, 2}, .pits = 1, .miners = 3, .carsAdded = 4, .merges = 1});
    const fs::path file = saveFile();
    const fs::path aside = dataFolder() / (file.string() + ".damaged");
    const std::string sound = Platform::ReadFile(dataFolder() / file).value();
    for (const auto& [name, make] : kDamages) {
        const std::string damaged = make(sound);
        Damage(file, damaged);
        BootToMine();
        EXPECT_TRUE(m_Log.Has("The save could not be used")) << name;
        EXPECT_EQ(Platform::ReadFile(aside), damaged) << name;
        EXPECT_EQ(std::tuple(progress().strCoins, progress().lstTrains), std::tuple("0", std::vector{1})) << name;
        fs::remove(aside);
    }
    // One that decodes, but with values that no game can reach.
    Restart();
    BootToMine({.coins = "5", .cars = {9}});
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(progress().lstTrains, std::vector{1});
}

TEST_F(DamageTest, OtherDamagedFilesGiveAClearMessageAndTheGameStarts) {
    const Target targets[] = {
        {"preferences", "prefs.json", "preferences are damaged",
         [this] {
             Platform::Prefs::Save();
             return Platform::ReadFile(dataFolder() / "prefs.json").value();
         }},
        {"a downloaded table", "Res/config/UpgradeConfig.txt", "The downloaded table UpgradeConfig is damaged",
         [] { return Packaged("config/UpgradeConfig.txt"); }},
        {"a downloaded bundle configuration", "Res/Assets/line/asset_bindle_config.bin", "asset_bindle_config",
         [] { return Packaged("Assets/line/asset_bindle_config.bin"); }},
        {"a downloaded bundle", "Res/Assets/line/line.bundle",
         "The downloaded bundle line/line.bundle is damaged, so the packaged one is used",
         [] { return Packaged("Assets/line/line.bundle"); }},
        {"services.json", "services.json", "services.json", [] { return Packaged("services.json"); }}};
    for (const Target& target : targets) {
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

}  // namespace
}  // namespace Testing
