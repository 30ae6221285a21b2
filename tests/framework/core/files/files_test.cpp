/*
 * Checks where files are found, how paths are cut and how the app config is loaded. A file written
 * under Res in the data folder wins over the packaged one of the same name, which serves while no
 * such file exists. The config tests put their own loader in place of the real one, so they decide
 * what the shipped asset holds.
 */
#include "framework/core/config/app_config.h"
#include "framework/core/config/project_path_config.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/files/file_path.h"
#include "framework/core/files/path_helper.h"
#include "platform/host/host.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

using FilesTest = Testing::EngineTest;

TEST_F(FilesTest, ADownloadedFileComesBeforeThePackagedOne) {
    const FileMgr& files = FileMgr::S();
    // Upper case is used on purpose: the name has to match the packaged services.json all the
    // same.
    const FileMgr::Bytes packaged = files.ReadSync("SERVICES.json");
    ASSERT_TRUE(packaged);
    EXPECT_TRUE(files.FileExists("SERVICES.json"));
    EXPECT_FALSE(files.FindResInAppInternal("SERVICES.json"));

    std::vector<std::string> inner;
    // A leading slash must not prevent the match either.
    files.GetFileInInner("/services.json", inner);
    ASSERT_THAT(inner, ElementsAre(FilePath::GetResPathInPersistentOrStream("services.json")));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(*files.OpenReadStream(inner[0])), {}), packaged);

    // From here on the same name reads as the new file, and GetResPathInPersistentOrStream, asked
    // again below, gives that file's path.
    ReplaceFile(dataFolder() / "Res/services.json", "newer");
    EXPECT_EQ(files.ReadSync("services.json"), "newer");
    std::vector<std::string> found;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), "services.json", found);
    EXPECT_THAT(found, ElementsAre(FilePath::GetResPathInPersistentOrStream("services.json")));

    // A missing path gives no stream and no error, while the failed ReadSync logs one; the exact
    // match on the errors shows both.
    EXPECT_FALSE(files.OpenReadStream("/no/such/file"));
    EXPECT_FALSE(files.ReadSync("nothing"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("Can't Find File nothing"));
}

TEST_F(FilesTest, WithoutAPackageOnlyTheSearchFoldersServe) {
    // Points at a package that does not exist, so lookups that fall through to it fail and log,
    // while the file under Res is still read.
    Host::setPackagePath(dataFolder() / "missing.obb");
    ReplaceFile(dataFolder() / "Res/here", "text");
    EXPECT_EQ(FileMgr::S().ReadSync("here"), "text");
    EXPECT_FALSE(FileMgr::S().ReadSync("services.json"));
    EXPECT_TRUE(m_Log.Has("can't open apk"));
}

TEST_F(FilesTest, PathsAreCut) {
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 1), "a/b");
    // Asking to go up further than the path allows stops at the first part and does not give an
    // empty path.
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 9), "a");
    // Only the last extension is cut. A slash or a dot in the very first place is not taken as a
    // separator, so "/c.png" keeps its slash and ".hidden" stays whole.
    EXPECT_EQ(PathHelper::FullAssetPath2Name("a/b/c.d.png"), "c.d");
    EXPECT_EQ(PathHelper::FullAssetPath2Name("/c.png"), "/c");
    EXPECT_EQ(PathHelper::FullAssetPath2Name(".hidden"), ".hidden");
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(ProjectPathConfig::AssetBundleName2Url("ui/ui.bundle")),
              "ui/ui.bundle");
}

TEST_F(FilesTest, TheAppConfigIsACopyWithAddressesForEachMode) {
    const auto shipped = std::make_shared<AppConfig>();
    // Set while the asset is in its initial mode, DebugMode. ReleaseMode reads the same address
    // further down, while TestMode keeps one of its own.
    shipped->setWebsocketUri("normal");
    AppConfig::SetLoader([](std::string_view) { return AssetPtr<>(); });
    EXPECT_FALSE(AppConfig::TryS());
    EXPECT_THAT(m_Log.errors(), ElementsAre("Not Find Default App Config File!"));

    // The earlier failure must not be remembered: once a loader delivers the asset, S() works.
    AppConfig::SetLoader(
        [&](std::string_view name) { return name.ends_with("/DefaultAppConfig") ? shipped : nullptr; });
    AppConfig::S().setAppMode(APP_MODE::TestMode);
    AppConfig::S().setWebsocketUri("test");
    EXPECT_EQ(AppConfig::S().websocketUri(), "test");
    // The mode was changed on the copy, so the shipped asset still has its own.
    EXPECT_EQ(shipped->appMode(), APP_MODE::DebugMode);
    AppConfig::S().setAppMode(APP_MODE::ReleaseMode);
    EXPECT_EQ(AppConfig::S().websocketUri(), "normal");

    Restart();
    // The mode chosen before the restart is kept; it does not fall back to the asset's DebugMode.
    EXPECT_EQ(AppConfig::S().appMode(), APP_MODE::ReleaseMode);
}

}  // namespace
}  // namespace Torvik
