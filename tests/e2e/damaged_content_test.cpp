#include <fstream>

#include <gmock/gmock.h>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "tests/e2e/support/windowed_program.h"
#include "tests/support/repacked.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view kLine = "assets/Assets/line/line.bundle";

/// A damage to the package, the words of the last line that the program must end with, and whether the damage shows
/// once the save has loaded, so that the end saves first.
struct Road {
    const char* name;
    PackageChanges changes;
    const char* words;
    bool isMetInPlay = false;
};

std::string Within(std::string_view bundle, std::string_view entry) {
    return std::string(bundle).append("|").append(entry);
}

/// The game as built, then with packages that were built with damage, all on one data folder.
class DamagedContentTest : public testing::Test {
protected:
    void SetUp() override {
        // A link, since the program finds its package beside the name that it was started by.
        fs::create_hard_link(BuiltProgram("oreloop"), m_Game);
        fs::copy_file(BuiltProgram("oreloop.obb"), m_Package);
        // No network, so that no bookkeeping of the services changes the preferences at each start.
        Platform::ReplaceFile(m_Data / "services.json", R"({"host": {"reachable": false}})");
        WindowedProgram game(m_Desktop, {m_Game, "--data-dir", m_Data});
        ASSERT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
        ASSERT_EQ(game.Quit(), 0) << game.log();
    }

    /// The files that hold the player's progress, by name. The backup is what the save was when a run began.
    [[nodiscard]] fs::path Save() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Data / "cache")) {
            if (!entry.path().has_extension()) return entry.path();
        }
        throw std::runtime_error("The game left no save");
    }

    [[nodiscard]] std::map<std::string, std::string> Progress() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_Data)) {
            const fs::path name = entry.path().filename();
            if (entry.is_regular_file() && name != "services.jsonl" && name.extension() != ".backup") {
                files[fs::relative(entry.path(), m_Data)] = Platform::ReadFile(entry.path()).value();
            }
        }
        return files;
    }

    const VirtualDesktop m_Desktop;
    TempFolder m_Folder;
    const fs::path m_Game = m_Folder.path() / "game";
    const fs::path m_Package = m_Folder.path() / "oreloop.obb";
    const fs::path m_Data = m_Folder.path() / "data";
};

// Damage met before the save has loaded leaves every file as it was. Damage met once it has ends the run as a quit
// does, which saves the progress that loaded, since the save is not what is damaged.
TEST_F(DamagedContentTest, EndsTheRunWithOneLineNamingTheFileAndKeepsTheProgress) {
    ASSERT_GE(Progress().size(), 3U);
    const std::string garbage(3000, '\x5a');
    const Road roads[] = {
        {"no save settings", {{"assets/Resources/Config/SaveConfig.data", std::nullopt}}, "Config/SaveConfig"},
        {"a short key",
         {{"assets/Resources/Config/SaveConfig.data",
           R"({"class": "SaveConfig", "key": "short", "iv": "lanternpits"})"}},
         "Config/SaveConfig"},
        {"a damaged first scene", {{"assets/Scenes/Boots.scene", garbage}}, "Boots"},
        {"no home scene", {{"assets/Scenes/Home.scene", std::nullopt}}, "Home", true},
        {"a damaged home scene", {{"assets/Scenes/Home.scene", garbage}}, "Home", true},
        {"a damaged bundle", {{std::string(kLine), garbage}}, "line.bundle", true},
        {"a damaged mesh", {{Within(kLine, "Locomotive.mesh"), garbage}}, "Locomotive", true},
        {"a damaged texture", {{"assets/Resources/#atlas0.texture", garbage}}, "#atlas0"},
        {"no car", {{Within(kLine, "CarPrefab.template"), std::nullopt}}, "CarPrefab", true},
        {"a damaged bundle configuration",
         {{"assets/Assets/line/asset_bindle_config.bin", garbage}},
         "line/asset_bindle_config.bin"},
    };
    const fs::path sound = m_Folder.path() / "sound.obb";
    fs::rename(m_Package, sound);
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        WriteRepacked(sound, m_Package, road.changes);
        const std::map<std::string, std::string> before = Progress();
        const fs::file_time_type lastSave = fs::last_write_time(Save());
        ChildProcess game({m_Game, "--data-dir", m_Data}, Isolated(m_Desktop.options(), m_Folder.path()));
        EXPECT_EQ(game.Wait(20), 1) << game.errors();
        const std::vector<std::string> lines =
            Platform::Text::Split(game.errors(), '\n', Platform::Text::EmptyPieces::Drop);
        ASSERT_FALSE(lines.empty());
        // The same line as for a package that does not open at all.
        EXPECT_THAT(lines.back(),
                    testing::AllOf(testing::StartsWith("oreloop: The game's package is missing or damaged ("),
                                   HasSubstr(road.words)))
            << game.errors();
        EXPECT_TRUE(Progress() == before) << "the files of the data folder changed";
        EXPECT_EQ(fs::last_write_time(Save()) > lastSave, road.isMetInPlay);
    }
}

}  // namespace
}  // namespace Testing
