/*
 * Checks how the bundle table is put together from the packaged configuration and from downloaded
 * ones, and which of them answers a lookup. The fixture reloads the table, then Download writes a
 * configuration and a bundle file into the download folder, and a second reload takes them in.
 * Build times decide between packages with the same key, so the tests date their downloads
 * relative to the shipped time. The last test fills a table by hand, the way an export does.
 */
#include "framework/res/bundle/asset_data_table.h"

#include "framework/core/config/project_path_config.h"
#include "framework/res/bundle/bundle_install.h"
#include "framework/res/res.h"
#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "platform/base/object_graph/object_graph.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kArt = "sampleart/sampleart.bundle";
const std::string kProps = "sampleprops/sampleprops.bundle";

class BundleConfiguration : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table has to be loaded before the shipped build time can be read from it.
        BundleInstall::ReloadABTable();
        m_Shipped = table().GetAssetDataPackage("sampleart")->buildTime();
    }

    static AssetDataTable& table() { return AssetDataTable::S(); }
    static std::string Downloaded(const std::string& name) { return ProjectPathConfig::AssetBundleName2ExterUrl(name); }

    /// A bundle that holds `asset`, and its configuration.
    static void Download(const std::string& bundle, const std::string& asset, std::int64_t buildTime) {
        Clock::SetWallClock(DateTime(buildTime));
        AssetDataTable exported;
        AssetDataPackage* package = nullptr;
        // Sets package to the one the bundle's name belongs to and returns the bundle's index,
        // which the asset has to carry.
        const int index = exported.AddAssetBundleName(bundle, {}, "downloaded", 1, buildTime, package);
        exported.AddAssetData(package->key(), {asset, eResType::kABAsset, index});
        exported.Save(Downloaded(""));
        // One byte will do, as the tests look no further than whether the bundle exists.
        ReplaceFile(Downloaded(bundle), "x");
    }

    std::int64_t m_Shipped = 0;
};

TEST_F(BundleConfiguration, ThePackagedOneDescribesThePackagedBundles) {
    EXPECT_EQ(table().GetAssetData("SAMPLEPROP")->assetType(), eResType::kABAsset);
    EXPECT_EQ(table().GetAssetData("SampleYard")->assetType(), eResType::kABScene);
    EXPECT_EQ(table().GetAssetData(kArt)->assetType(), eResType::kAssetBundle);
    EXPECT_EQ(table().GetAssetBundleName("SampleProp", 0), kProps);
    EXPECT_THAT(table().GetAllDependenciesByUrl(ProjectPathConfig::AssetBundleName2Url(kProps)), ElementsAre(kArt));
    EXPECT_THAT(table().GetAllDependenciesByUrl(kArt), IsEmpty());

    const std::string file = ZipArchive(Testing::TestPackage()).Read("assets/Assets/" + kArt).value();
    EXPECT_EQ(table().GetABUnit(kArt)->md5, Crypto::ToHex(Crypto::Md5(file)));
    EXPECT_EQ(table().GetABUnit(kArt)->fileSize, file.size());

    EXPECT_FALSE(table().GetAssetBundleName("SampleProp", 1));
    EXPECT_TRUE(m_Log.Has("Failed GetAssetBundleName : SampleProp - Index:1"));
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(BundleConfiguration, ADownloadedPackageWinsUnlessItIsOlderAndABadOneIsSkipped) {
    // A build time equal to the shipped one is enough to win, while one less leaves SampleProp in
    // place. The winner replaces the whole package, so SampleFlag goes with it.
    Download(kArt, "NewArt", m_Shipped);
    Download(kProps, "OldProp", m_Shipped - 1);
    const std::string junk = Downloaded("bad/asset_bindle_config.bin");
    const std::string foreign = Downloaded("foreign/asset_bindle_config.bin");
    ReplaceFile(junk, "junk");
    // Can be read as a stream but holds another class, so its message differs from that of the
    // junk file. Neither file keeps the good ones from loading.
    ReplaceFile(foreign, ObjectGraph::Write({"Other.Thing"}, "Other"));
    m_Log.Clear();
    BundleInstall::ReloadABTable();
    EXPECT_TRUE(table().GetAssetData("NewArt") && !table().GetAssetData("SampleFlag"));
    EXPECT_TRUE(table().GetAssetData("SampleProp") && !table().GetAssetData("OldProp"));
    EXPECT_EQ(m_Log.Count("Failed Deserialize AssetDataTable:" + junk + ": "), 1);
    EXPECT_EQ(m_Log.Count("Failed Load AssetDataTable:" + foreign + ": "), 1);
    EXPECT_THAT(m_Log.errors(), testing::SizeIs(2));

    Download(kProps, "NewProp", m_Shipped + 1);
    table().LoadPackageFromFile(Downloaded("sampleprops/asset_bindle_config.bin"));
    EXPECT_TRUE(table().GetAssetData("NewProp")) << "it takes the place of an active package at once";
}

TEST_F(BundleConfiguration, OnlyANewInstallDeletesDownloadsAndOnlyOlderOnes) {
    EXPECT_TRUE(m_Log.Has("Check Is New Install:True"));
    Download(kArt, "Old", m_Shipped - 1);
    Download(kProps, "New", m_Shipped + 1);
    Restart();
    const auto reloadWithStoredTime = [this](int difference) {
        // Prefs holds 32 bits here, so the 64-bit build time is cut down to that before it is
        // stored.
        Prefs::SetInt(BundleInstall::INNER_RES_BUILDTIME, static_cast<std::int32_t>(m_Shipped + difference));
        BundleInstall::ReloadABTable();
    };
    // A stored time one off to either side still counts as the same install, and two off as a new
    // one. Only then does the bundle dated before the shipped time go, while the one dated after
    // it stays.
    reloadWithStoredTime(1);
    reloadWithStoredTime(-1);
    EXPECT_TRUE(std::filesystem::exists(Downloaded(kArt)));
    reloadWithStoredTime(2);
    EXPECT_FALSE(std::filesystem::exists(Downloaded(kArt)));
    EXPECT_TRUE(std::filesystem::exists(Downloaded(kProps)));
    EXPECT_EQ(Prefs::GetInt("eirv_1988520905"), static_cast<std::int32_t>(m_Shipped));
}

TEST_F(BundleConfiguration, OneLanguageIsActiveAndTheEarlierPackageAnswersFirst) {
    Download("ui/i18res/cn/panel", "Title", 1);
    Download("ui/i18res/en/panel", "Title", 1);
    Download("late/flags", "SampleFlag", 1);
    BundleInstall::ReloadABTable();
    EXPECT_EQ(table().GetAssetBundleName("Title", 0), "ui/i18res/cn/panel");
    table().SwitchLanguage("en");
    EXPECT_EQ(table().GetAssetBundleName("Title", 0), "ui/i18res/en/panel");
    EXPECT_EQ(table().GetAssetBundleName("SampleFlag", 0), kArt);
    // Two packages hold SampleFlag. The bundle name above comes from the earlier one, but this
    // lookup gives the unit of the later one.
    EXPECT_EQ(table().GetABUnit("SampleFlag")->abName, "late/flags");
}

TEST_F(BundleConfiguration, TheExportSortsBundlesIntoPackagesAndKeepsTheFirstOfTwoAssets) {
    AssetDataTable exported;
    AssetDataPackage* package = nullptr;
    for (const auto& [name, key, path] :
         std::initializer_list<std::array<std::string, 3>>{{"solo", "solo", "solo"},
                                                           {"ui/i18res/cn/panel", "ui/i18res/[cn]", "ui/i18res/cn"},
                                                           {"ui/subres/hd", "ui/subres/[hd]", "ui/subres/hd"},
                                                           {"ui/i18res/", "ui", "ui"},
                                                           {"ui/anim", "ui", "ui"}}) {
        // A language or subres folder makes a package of its own with its name in brackets, and
        // the other names go by their first part. ui/i18res/ names no language, so it lands in ui
        // with index 0, and ui/anim follows with index 1.
        exported.AddAssetBundleName(name, {}, "", 0, 0, package);
        EXPECT_EQ(package->key(), key);
        EXPECT_EQ(package->exportPath(), path);
    }
    EXPECT_EQ(exported.AddAssetBundleName("ui/anim", {}, "", 0, 0, package), 1);
    EXPECT_EQ(exported.AddAssetBundleName("/ui", {}, "", 0, 0, package), -1);

    EXPECT_TRUE(exported.AddAssetData("ui", {"Walk", eResType::kABAsset, 1}));
    // The names differ only in case, so this is the same asset and the first one stays. The
    // message turns the indexes into names: 1 is ui/anim and 0 is ui/i18res/.
    EXPECT_FALSE(exported.AddAssetData("ui", {"walk", eResType::kABAsset, 0}));
    EXPECT_TRUE(m_Log.Has("Already Add AssetData :walk \n OldAB:ui/anim      NewAB:ui/i18res/"));
    EXPECT_FALSE(exported.AddAssetData("none", {}));
    EXPECT_THAT(m_Log.errors(), ElementsAre("Not Find Group:none"));

    // The export holds five distinct bundles that are not among the packaged ones. With true they
    // are all listed, and with false none is.
    EXPECT_EQ(ABUnitHelper::CalculateLateList(&table(), &exported, true)->size(), 5);
    EXPECT_THAT(*ABUnitHelper::CalculateLateList(&table(), &exported, false), IsEmpty());
}

}  // namespace
}  // namespace Torvik
