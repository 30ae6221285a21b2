#include <algorithm>
#include <functional>

#include <pwd.h>
#include <unistd.h>

#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"
#include "tests/e2e/support/windowed_program.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/repacked.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Meridel::Game::PlayerInfoMgr;
using testing::HasSubstr;

constexpr std::string_view kLine = "assets/Assets/line/line.bundle";
const fs::path kDownloadedLine = "Res/Assets/line/line.bundle";
const fs::path kDownloadedPrices = "Res/config/UpgradeConfig.txt";

/// A downloaded file that the game cannot use.
struct Road {
    const char* name;
    /// From the data folder.
    fs::path file;
    std::string bytes;
    /// Root's alone, in a folder of the player's, as after a run with sudo.
    bool unreadable;
};

constexpr int kAddCarX = 204;
constexpr int kButtonY = 879;

/// The button that adds a car is grey while it shows no price or one that cannot be paid.
bool ShowsAPriceToAddACar(const Screenshot& shot) {
    const Platform::Color32 face = shot.At(kAddCarX - 57, kButtonY + 10);
    return std::max({face.r, face.g, face.b}) > 150;
}

/// Enough for the next car and not for the one after it, so that the button goes grey once a car is bought.
const SavedGame kOneCarsPrice{.coins = "5"};

/// The game as built, played by a player who is not root.
class DamagedDownloadTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        m_Player = nobody->pw_uid;
        m_PlayersGroup = nobody->pw_gid;
        // Beside a copy of its package, since that of the build is for its owner alone.
        fs::create_hard_link(BuiltProgram("oreloop"), m_Game);
        fs::copy_file(BuiltProgram("oreloop.obb"), m_Package);
        fs::permissions(m_Package, fs::perms::owner_read | fs::perms::others_read);
        fs::permissions(m_Folder.path(), fs::perms::others_exec, fs::perm_options::add);
        // No network, so that the services' bookkeeping stays out of the log.
        Platform::ReplaceFile(dataFolder() / "services.json", R"({"host": {"reachable": false}})");
        WriteSave(kOneCarsPrice);
        QuitEngine();
    }

    /// The player's own, but for the file that is root's.
    void HandOver(const fs::path& rootsAlone) const {
        ASSERT_EQ(chown(dataFolder().c_str(), m_Player, m_PlayersGroup), 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataFolder())) {
            if (entry.path() == rootsAlone) continue;
            ASSERT_EQ(lchown(entry.path().c_str(), m_Player, m_PlayersGroup), 0);
        }
    }

    /// The packaged line bundle with those changes.
    [[nodiscard]] std::string LineWith(const PackageChanges& changes) const {
        const fs::path repacked = m_Folder.path() / "repacked.obb";
        WriteRepacked(m_Package, repacked, changes);
        return Platform::ZipArchive(repacked).Read(kLine).value();
    }

    /// Starts the game with the file in place, buys a car once it has shown the prices, and ends it.
    void PlayWith(const Road& road) const {
        const fs::path file = dataFolder() / road.file;
        Platform::ReplaceFile(file, road.bytes);
        HandOver(road.unreadable ? file : fs::path());

        WindowedProgram game(m_Desktop, {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", m_Game,
                                         "--data-dir", dataFolder(), "--size", "540x960"});
        ASSERT_TRUE(game.WaitForLog("LoadingPanel end out", 60)) << game.log();
        EXPECT_TRUE(game.WaitForPicture(ShowsAPriceToAddACar, 30)) << "the prices are missing";
        game.Click(kAddCarX, kButtonY);
        EXPECT_TRUE(game.WaitForPicture(std::not_fn(ShowsAPriceToAddACar))) << "no car was bought";
        EXPECT_EQ(game.Quit(), 0) << game.log();

        std::vector<std::string> naming = Platform::Text::Split(game.log(), '\n');
        std::erase_if(naming, [&](const std::string& line) { return !Platform::Text::Contains(line, file.string()); });
        EXPECT_THAT(naming, testing::ElementsAre(HasSubstr("packaged"))) << game.log();
        EXPECT_THAT(game.log(), testing::Not(HasSubstr("missing or damaged")));
    }

    const VirtualDesktop m_Desktop;
    TempFolder m_Folder;
    const fs::path m_Game = m_Folder.path() / "game";
    const fs::path m_Package = m_Folder.path() / "oreloop.obb";
    uid_t m_Player = 0;
    gid_t m_PlayersGroup = 0;
};

TEST_F(DamagedDownloadTest, GivesWayToThePackagedCopyWithOneLineNamingTheDownload) {
    const std::string carTemplate = std::string(kLine).append("|CarPrefab.template");
    const std::string packagedLine = Platform::ZipArchive(m_Package).Read(kLine).value();
    // It decodes, so only building the line can find that the car has no behaviour.
    Platform::Json carWithoutItsBehaviour =
        Platform::Json::parse(Platform::ZipArchive(packagedLine, kLine).Read("CarPrefab.template").value());
    ASSERT_EQ(carWithoutItsBehaviour["behaviours"].erase("CarBase"), 1U);
    const std::string packagedPrices = Platform::ZipArchive(m_Package).Read("assets/config/UpgradeConfig.txt").value();
    const Road roads[] = {
        {"a template that is no JSON", kDownloadedLine, LineWith({{carTemplate, "{\"class\": "}}), false},
        {"a missing template", kDownloadedLine, LineWith({{carTemplate, std::nullopt}}), false},
        {"a car without its behaviour", kDownloadedLine, LineWith({{carTemplate, carWithoutItsBehaviour.dump()}}),
         false},
        {"a bundle that cannot be read", kDownloadedLine, packagedLine, true},
        {"a table that cannot be read", kDownloadedPrices, packagedPrices, true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        PlayWith(road);
        fs::remove(dataFolder() / road.file);
        StartEngine();
        PlayerInfoMgr::Load();
        EXPECT_EQ(progress().trainCount(), 2);
        WriteSave(kOneCarsPrice);
        QuitEngine();
    }
}

}  // namespace
}  // namespace Testing
