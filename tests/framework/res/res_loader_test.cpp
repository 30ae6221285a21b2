#include "framework/core/config/project_path_config.h"
#include "framework/res/bundle/asset_data_table.h"
#include "framework/res/kinds/asset_res.h"
#include "framework/res/res_factory.h"
#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/render/sprite/sprite_renderer.h"
#include "platform/engine/scene/template.h"
#include "tests/framework/res/res_fixture.h"
#include "tests/support/repacked.h"

namespace Torvik {
namespace {

const std::string kGreeting = "Resources/Res/ResGreeting";

/// Loads until the test ends it.
class ManualRes final : public PooledRes<ManualRes> {
public:
    void LoadAsync() override { setResState(eResState::kLoading); }
    void End(bool result) { result ? setResState(eResState::kReady) : OnResLoadFaild(); }
};

class ResLoaderTest : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        ResFactory::RegisterResCreate("Manual:", &ResFactory::Allocate<ManualRes>);
    }

    static ManualRes& Manual(std::string_view name) { return *ResMgr::S().GetRes<ManualRes>(name); }

    /// Lists a bundle that has no file, with one asset.
    static void ListBundle(const std::string& bundle, std::vector<std::string> depends, const std::string& asset) {
        AssetDataTable& table = AssetDataTable::S();
        AssetDataPackage* package = nullptr;
        const int index = table.AddAssetBundleName(bundle, std::move(depends), "", 0, 0, package);
        package->AddAssetData({asset, eResType::kABAsset, index});
        table.SwitchLanguage("cn");
    }
};

TEST_F(ResLoaderTest, SharesAResourceAndSweepsItAfterItsLastLoader) {
    Pooled<ResLoader> other = ResLoader::Allocate();
    std::weak_ptr<TextAsset> text = m_Loader->LoadSync<TextAsset>(kGreeting);
    EXPECT_EQ(text.lock()->text(), "Welcome\n");
    EXPECT_EQ(m_Loader->LoadSync<Template>(kGreeting), nullptr);
    other->Add2Load(kGreeting, Note());
    EXPECT_THAT(m_Results, ElementsAre("+" + kGreeting));
    EXPECT_EQ(RefCountOf(kGreeting), 2);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 2);

    m_Loader.reset();
    RunFrames();
    EXPECT_FALSE(text.expired());

    other->ReleaseRes(kGreeting);
    EXPECT_TRUE(text.expired());
    EXPECT_EQ(ResMgr::S().totalResCount(), 1);
    RunFrames();
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 1);
}

TEST_F(ResLoaderTest, LoadsBundlesBeforeTheirAssetsEitherWay) {
    for (const bool async : {false, true}) {
        m_Loader->Add2Load("ResCrate", Note());
        EXPECT_EQ(m_Loader->progress(), 0);
        async ? void(RunBatch()) : m_Loader->LoadSync();

        const auto crate = ResMgr::S().GetAsset<Template>("ResCrate");
        ASSERT_TRUE(crate);
        EXPECT_EQ(crate->root().Get<SpriteRenderer>()->sprite()->name(), "ResRed");
        EXPECT_TRUE(m_Loader->IsAllResLoadSuccess());
        EXPECT_EQ(AssetBundleRes::activeCount(), 2);
        EXPECT_EQ(RefCountOf(kKitBundle), 1);

        m_Loader->ReleaseAllRes();
        EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    }
    EXPECT_THAT(m_Results, ElementsAre("+ResCrate", "+ResCrate"));
    EXPECT_EQ(m_BatchesEnded, 1);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(ResLoaderTest, ADownloadedBundleIsUsedWholeOrGivesWayToThePackagedOne) {
    const std::string packaged = "assets/Assets/" + kKitBundle;
    const std::string file = ProjectPathConfig::AssetBundleName2ExterUrl(kKitBundle);
    const std::pair<const char*, std::optional<std::string>> crates[] = {
        {"sound", R"({"behaviours": {"SpriteRenderer": {"sprite": "ResBlue"}}})"}, {"no JSON", "{"}, {"none", {}}};
    for (const auto& [name, crate] : crates) {
        SCOPED_TRACE(name);
        const bool isSound = name == crates[0].first;
        const std::filesystem::path repacked = dataFolder() / "repacked.obb";
        Testing::WriteRepacked(Testing::TestPackage(), repacked, {{packaged + "|ResCrate.template", crate}});
        ReplaceFile(file, ZipArchive(repacked).Read(packaged).value());
        // The damage is remembered for the run.
        m_Loader.reset();
        Restart();
        ResMgr::S().InitResMgr();
        m_Loader = ResLoader::Allocate("Test");
        m_Log.Clear();

        for (const bool async : {false, true}) {
            m_Loader->Add2Load("ResCrate", Note());
            async ? void(RunBatch()) : m_Loader->LoadSync();
            const auto loaded = ResMgr::S().GetAsset<Template>("ResCrate");
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->root().Get<SpriteRenderer>()->sprite()->name(), isSound ? "ResBlue" : "ResRed");
            m_Loader->ReleaseAllRes();
        }
        EXPECT_EQ(m_Log.Count("The downloaded bundle " + file + " cannot be used, so the packaged one is: "),
                  isSound ? 0 : 1);
        EXPECT_THAT(m_Log.errors(), IsEmpty());
    }
}

TEST_F(ResLoaderTest, ReportsWhatCannotBeLoaded) {
    EXPECT_FALSE(m_Loader->Add2Load(""));
    EXPECT_FALSE(m_Loader->LoadSync("{0}"));
    EXPECT_FALSE(m_Loader->LoadSync("Resources/Missing"));
    m_Loader->Add2Load("ResRed", nullptr, false);
    m_Loader->LoadSync();
    EXPECT_FALSE(ResFactory::Create("ResRed", 6));

    EXPECT_FALSE(m_Loader->IsAllResLoadSuccess());
    EXPECT_THAT(m_Log.errors(),
                ElementsAre("Res Name Is Null.", "Not Find ResCreate For Res:{0}", "Failed to Load Res:{0}",
                            "Failed to Load Asset From Resources:Missing",
                            "Failed to Load Asset, Not Find AssetBundleImage:" + kArtBundle, "Invalid assetType :6"));
}

TEST_F(ResLoaderTest, ConfigurationThenTheNewestPrefixDecidesTheKind) {
    ListBundle("Resources/odd", {}, "Odd");
    ResFactory::RegisterResCreate("Net", &ResFactory::Allocate<ManualRes>);
    EXPECT_TRUE(dynamic_cast<AssetBundleRes*>(ResFactory::Create("Resources/odd")));
    EXPECT_TRUE(dynamic_cast<SceneRes*>(ResFactory::Create("resmeadow")));
    EXPECT_TRUE(dynamic_cast<ManualRes*>(ResFactory::Create("NetImage:x")));
}

TEST_F(ResLoaderTest, BatchWithNothingToWaitForEndsAtOnce) {
    StartBatch();
    m_Loader->Add2Load(kGreeting);
    const Pooled<ResLoader> other = ResLoader::Allocate();
    other->LoadSync(kGreeting);
    StartBatch();
    EXPECT_EQ(m_BatchesEnded, 2);
}

TEST_F(ResLoaderTest, BundlesThatNeedEachOtherFail) {
    ListBundle("ring/a", {"ring/b"}, "InRing");
    ListBundle("ring/b", {"ring/a"}, "AlsoInRing");

    EXPECT_FALSE(m_Loader->Add2Load("InRing", Note()));
    EXPECT_TRUE(RunBatch());
    EXPECT_THAT(m_Results, ElementsAre("-InRing"));
    EXPECT_FALSE(m_Loader->IsAllResLoadSuccess());
    EXPECT_THAT(m_Log.errors(), ElementsAre("Circular Dependency For Res:ring/a"));

    m_Loader.reset();
    RunFrames();
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
}

TEST_F(ResLoaderTest, BatchEndsWhenADependencyFailsOrALoadCannotStart) {
    ListBundle("lost/base", {}, "InBase");
    ListBundle("lost/top", {"lost/base"}, "InTop");
    for (const char* name : {"InTop", "HotUpdateRes:NoAddress", "ResRed"}) m_Loader->Add2Load(name, Note());

    EXPECT_TRUE(RunBatch());
    RunFrames(3);
    EXPECT_EQ(m_BatchesEnded, 1);
    EXPECT_THAT(m_Results, ElementsAre("-HotUpdateRes:NoAddress", "+ResRed", "-InTop"));
    EXPECT_TRUE(m_Log.Has("Failed Load AssetBundle:lost/base"));
}

TEST_F(ResLoaderTest, BatchEndsWhenAResourceIsReleasedInMidLoad) {
    m_Loader->Add2Load(std::vector<std::string>{"Manual:a", "Manual:b"});
    StartBatch();
    m_Loader->ReleaseRes("Manual:a");
    EXPECT_EQ(m_BatchesEnded, 0);
    Manual("Manual:b").End(true);
    EXPECT_EQ(m_BatchesEnded, 1);

    m_Loader->Add2Load("ResRed", Note());
    StartBatch();
    m_Loader->ReleaseRes(kArtBundle);
    EXPECT_EQ(m_BatchesEnded, 2);
    EXPECT_THAT(m_Results, ElementsAre("-ResRed"));

    RunFrames(3);
    EXPECT_EQ(ResMgr::S().GetRes(kArtBundle), nullptr);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(ResLoaderTest, AssetReleasedWhileItLoadsLetsItsBundleGo) {
    m_Loader->LoadSync(kArtBundle);
    m_Loader->Add2Load("ResRed", Note());
    StartBatch();
    EXPECT_EQ(RefCountOf(kArtBundle), 2);

    m_Loader.reset();
    RunFrames(3);
    EXPECT_THAT(m_Results, IsEmpty());
    EXPECT_EQ(m_BatchesEnded, 0);
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(ResLoaderTest, PooledResourceComesBackWithoutListeners) {
    IRes* first = ResMgr::S().GetRes("Manual:old", true);
    first->RegisteResListener(Note());
    first->LoaderRegisteListener(Note());
    ResMgr::S().SetResMapDirty();
    RunFrames();

    ASSERT_EQ(ResMgr::S().GetRes("Manual:new", true), first);
    Manual("Manual:new").End(true);
    EXPECT_THAT(m_Results, IsEmpty());
}

TEST_F(ResLoaderTest, ListenersMayThrowRetryOrGiveTheLoaderBack) {
    Pooled<ResLoader> retry = ResLoader::Allocate();
    m_Loader->Add2Load("Manual:a", [](bool, IRes&) { throw std::runtime_error("Careless"); });
    m_Loader->Add2Load("Manual:a", [&](bool, IRes&) {
        retry->Add2Load("Manual:a", Note());
        retry->LoadAsync();
    });
    StartBatch();
    Manual("Manual:a").End(false);
    EXPECT_EQ(m_BatchesEnded, 1);
    EXPECT_THAT(m_Results, IsEmpty());
    Manual("Manual:a").End(true);
    EXPECT_THAT(m_Results, ElementsAre("+Manual:a"));

    m_Loader->Add2Load("Manual:b", [this](bool, IRes&) { m_Loader.reset(); });
    m_Loader->Add2Load("Manual:b", Note());
    StartBatch();
    Manual("Manual:b").End(true);
    retry->Add2Load("Manual:a", [&](bool, IRes&) { retry.reset(); });
    RunFrames();
    EXPECT_EQ(m_Results.size(), 1U);
    EXPECT_EQ(m_BatchesEnded, 1);
    EXPECT_EQ(ResMgr::S().totalResCount(), 0);
}

TEST_F(ResLoaderTest, UnloadImageReleasesOnlyTheBundles) {
    for (const bool withAssets : {true, false}) {
        const std::weak_ptr<Asset> sprite = m_Loader->LoadSync("ResRed");
        m_Loader->UnloadImage(withAssets);
        EXPECT_EQ(AssetBundleRes::activeCount(), 0);
        EXPECT_EQ(RefCountOf("ResRed"), 1);
        m_Loader->ReleaseAllRes();
        EXPECT_EQ(sprite.expired(), withAssets);
    }
}

TEST_F(ResLoaderTest, UIStrategyLoadsEveryAssetOfABundle) {
    for (const bool async : {false, true}) {
        m_Loader = nullptr;
        m_Loader = ResLoader::Allocate("Test", &UILoaderStrategy::S());
        m_Loader->Add2Load(kArtBundle);
        async ? void(RunBatch()) : m_Loader->LoadSync();
        EXPECT_TRUE(ResMgr::S().GetAsset<Sprite>("ResRed"));
        EXPECT_TRUE(ResMgr::S().GetAsset<Sprite>("ResBlue"));
    }
}

TEST_F(ResLoaderTest, EightTasksRunAtOnceInTheOrderOfPosting) {
    struct Task final : IEnumeratorTask {
        Routine StartIEnumeratorTask(Action finishCallback) override {
            started = true;
            while (!mayEnd) co_await NextFrame();
            finishCallback();
        }
        bool started = false;
        bool mayEnd = false;
    };
    std::array<Task, 10> tasks;
    for (Task& task : tasks) ResMgr::S().PostIEnumeratorTask(&task);
    EXPECT_EQ(std::ranges::count(tasks, true, &Task::started), 8);

    tasks[3].mayEnd = true;
    RunFrames();
    EXPECT_TRUE(tasks[8].started);
    EXPECT_FALSE(tasks[9].started);
}

}  // namespace
}  // namespace Torvik
