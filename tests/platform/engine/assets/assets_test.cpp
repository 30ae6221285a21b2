/*
 * Loads built-in assets, bundles, scenes and meshes from the test package and checks sharing,
 * lifetime and the handling of damaged data. Tests open a bundle inside the package with Open, or
 * write a copy to the data folder with Download, which can also damage it. Asynchronous requests
 * finish only as RunFrames advances the engine, so their results are read after it. The last test
 * closes the fixture's engine and tries to start others on unusable packages.
 */
#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/mesh_codec.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/canvas/text/font.h"
#include "platform/engine/render/sprite/sprite.h"
#include "platform/engine/scene/template.h"
#include "tests/support/fixtures/asset_holder.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view kArt = "assets/Assets/sampleart/sampleart.bundle";
constexpr std::string_view kProps = "assets/Assets/sampleprops/sampleprops.bundle";

class Assets : public EngineTest {
protected:
    // The part before /!/ is the package file, and the part after it is an entry inside.
    static std::string Packaged(std::string_view entry) { return TestPackage().string() + "/!/" + std::string(entry); }
    static AssetPtr<AssetBundle> Open(std::string_view entry) { return AssetBundle::LoadFromFile(Packaged(entry)); }
    // The node must have an AssetHolder, since the result of Get is used unchecked.
    static AssetPtr<> HeldBy(const Ref<Node>& node) { return node->Get<AssetHolder>()->asset; }

    /// A copy of a packaged bundle, with `from` overwritten by `to` if given.
    std::string Download(std::string_view entry, std::string_view from = {}, std::string_view to = {}) {
        std::string bytes = ZipArchive(TestPackage()).Read(entry).value();
        // Without arguments, find gives 0 and nothing is replaced. Otherwise to.size() bytes are
        // overwritten, so both texts must have the same length to leave all later offsets in the
        // archive as they were. A text that is not found makes replace throw.
        bytes.replace(bytes.find(from), to.size(), to);
        // The file name is fixed, so a second call in a test overwrites the first copy.
        ReplaceFile(dataFolder() / "downloaded", bytes);
        return dataFolder() / "downloaded";
    }
};

TEST_F(Assets, ABuiltInIsSharedWhileInUseAndThenUnloaded) {
    auto data = Resources::Load<SampleData>("Samples/SampleSeven");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->number, 7);
    EXPECT_EQ(data->name(), "SampleSeven");
    // Neither the case of the path nor the requested type matters here: while data is held, the
    // same object comes back.
    EXPECT_EQ(Resources::Load("samples/sampleseven"), data);

    data->number = 8;
    // This drops the last pointer. The next load reads 7 and not the 8 written above, which proves
    // that the changed object was unloaded and not kept in a cache.
    data.reset();
    EXPECT_EQ(Resources::Load<SampleData>("Samples/SampleSeven")->number, 7);

    // The folder is part of the path, and an asset of another type counts as not found. Both give
    // null without an error in the log.
    EXPECT_FALSE(Resources::Load("SampleSeven"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Samples/SampleSeven"));
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(Assets, RequestsEndOnTheNextFrameAlsoWhenTheyFail) {
    const auto note = Resources::LoadAsync("Samples/SampleNote");
    const auto art = AssetBundle::LoadFromFileAsync(Packaged(kArt));
    const auto missing = AssetBundle::LoadFromFileAsync(Packaged("assets/none"));
    EXPECT_FALSE(note->isDone());
    EXPECT_EQ(art->progress(), 0);
    RunFrames();
    EXPECT_EQ(note->asset<TextAsset>()->text(), "Hello\n");
    EXPECT_EQ(art->progress(), 1);
    // A failed request also ends, with a null asset, so code that waits for isDone cannot hang on
    // it.
    EXPECT_TRUE(missing->isDone() && !missing->asset());

    const auto beep = art->asset<AssetBundle>()->LoadAssetAsync("samplebeep");
    RunFrames();
    EXPECT_FLOAT_EQ(beep->asset<AudioClip>()->length(), 0.5f);
}

TEST_F(Assets, SpritesShareAnAtlasAndKeepTheirMeasures) {
    const auto art = Open(kArt);
    EXPECT_THAT(art->GetAllAssetNames(),
                ElementsAre("SampleAtlas", "SampleBeep", "SampleFlag", "SampleTexture", "SampleTile"));
    const auto flag = art->LoadAsset<Sprite>("SampleFlag");
    const auto tile = art->LoadAsset<SpriteAtlas>("SampleAtlas")->GetSprite("SampleTile");
    EXPECT_EQ(flag->texture(), tile->texture());
    EXPECT_EQ(flag->rect().size(), Vector2(20, 12));
    EXPECT_EQ(flag->border(), Vector4(2, 4, 6, 2));
    EXPECT_EQ(flag->pivot(), Vector2(0, 1));
    EXPECT_EQ(flag->pixelsPerUnit(), 200);

    // Coordinates count from the sprite's own corner in the atlas, so values outside its rectangle
    // read the padding around it.
    const auto pixel = [](const Sprite& sprite, int x, int y) {
        const glm::ivec2 origin(sprite.rect().min());
        return sprite.texture()->GetPixel(origin.x + x, origin.y + y);
    };
    EXPECT_EQ(pixel(*flag, 0, 5), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(pixel(*flag, 0, 6), (Color32{255, 0, 0, 255}));
    // The flag is 20 by 12, so its last pixel is (19, 11), and this one lies 4 further out on both
    // axes. The tile is read 4 pixels before its first corner in the same way.
    EXPECT_EQ(pixel(*flag, 23, 15), (Color32{255, 0, 0, 255})) << "the edge is repeated into the padding";
    EXPECT_EQ(pixel(*tile, -4, -4), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(art->LoadAsset<Texture>("SampleTexture")->size(), Vector2(8, 4));
}

TEST_F(Assets, TheDefaultFontFallsBackForChinese) {
    EXPECT_NEAR(Resources::Load<Font>("Fonts/Default")->Advance(U'中'), 1, 0.01);
}

TEST_F(Assets, AMeshSurvivesItsEncodingAndACutOneIsRefused) {
    const std::string bytes =
        EncodeMesh(Mesh({{.position = {1, 2, 3}}, {}, {.glow = 0.5f}}, {2, 0, 1}, {{0, 0}, {1, 0}, {0, 1}}));
    const auto mesh = DecodeMesh(bytes);
    EXPECT_EQ(mesh->vertices().at(0).position, Vector3(1, 2, 3));
    EXPECT_EQ(mesh->vertices().at(2).glow, 0.5f);
    EXPECT_THAT(mesh->indices(), ElementsAre(2, 0, 1));
    EXPECT_EQ(mesh->uvs().at(1), Vector2(1, 0));
    // One missing byte at the end is enough for a refusal.
    EXPECT_THROW(DecodeMesh(bytes.substr(0, bytes.size() - 1)), DataError);
}

TEST_F(Assets, ReferencesPreferALoadedBundleToThePackagedOne) {
    // This copy must stay loaded while the prop is read: the reference of Pole then leads to its
    // flag, and not to the equal flag in the packaged bundle.
    const auto art = AssetBundle::LoadFromFile(Download(kArt));
    const auto prop = Open(kProps)->LoadAsset<Template>("SampleProp");
    EXPECT_EQ(HeldBy(prop->root().Find("Pole")), art->LoadAsset("SampleFlag"));
    EXPECT_NE(HeldBy(prop->root().Find("Pole")), Open(kArt)->LoadAsset("SampleFlag"));
    EXPECT_EQ(HeldBy(prop->root().Find("Sign")), Resources::Load("Samples/SampleSeven"));
}

TEST_F(Assets, UnloadingDecidesHowLongUnusedAssetsStay) {
    for (const bool unloadAssets : {true, false}) {
        const auto art = Open(kArt);
        // A weak pointer, so that the test itself does not keep the tile alive.
        const std::weak_ptr<Asset> tile = art->LoadAsset("SampleTile");
        EXPECT_FALSE(tile.expired());
        art->Unload(unloadAssets);
        EXPECT_FALSE(art->LoadAsset("SampleTile"));
        // Unload(true) drops the tile at once. Unload(false) leaves it in memory although nothing
        // here holds it, until the next scene load clears it away. In both cases the bundle itself
        // gives out nothing more.
        EXPECT_EQ(tile.expired(), unloadAssets);
        SceneLoader::Load("SampleStage");
        EXPECT_TRUE(tile.expired());
    }
}

TEST_F(Assets, DamagedBundlesAndAssetsAreErrorsInTheLog) {
    // These four bytes mark the end record of a zip file, without which its directory cannot be
    // found.
    EXPECT_FALSE(AssetBundle::LoadFromFile(Download(kProps, "PK\5\6", "????")));
    EXPECT_TRUE(m_Log.Has("Cannot open"));
    // A downloaded bundle is read whole when it opens, so a damaged entry is found then.
    EXPECT_FALSE(AssetBundle::LoadFromFile(Download(kProps, "Pole", "Hole")));
    EXPECT_TRUE(m_Log.Has("Cannot read"));
    // Damage in a bundle is logged and gives null, but does not count as a failure of the
    // application.
    EXPECT_FALSE(Application::S().failure);
}

TEST_F(Assets, ABuiltInScenePullsInWhatItNeedsFromThePackage) {
    SceneLoader::Load("SampleStage");
    // The test has not opened the props bundle before this line, so the scene load found the prop
    // by itself.
    EXPECT_EQ(HeldBy(World::S().FindNode("Stage")), Open(kProps)->LoadAsset("SampleProp"));
}

TEST_F(Assets, ASceneOfABundleOpensOnlyWhileThatIsLoaded) {
    SceneLoader::Load("SampleStage");
    EXPECT_THROW(SceneLoader::Load("SampleYard"), DataError);
    const auto props = Open(kProps);
    SceneLoader::Load("SampleYard", SceneMode::Additive);
    EXPECT_TRUE(World::S().FindNode("Stage") && World::S().FindNode("Shed"));
    props->Unload(true);

    // The order matters. Closing the yard works although its bundle is gone, which makes the stage
    // the last scene, so closing that fails. Opening the yard again fails for want of its bundle.
    const auto closing = SceneLoader::UnloadAsync("SampleYard");
    const auto closingTheLast = SceneLoader::UnloadAsync("SampleStage");
    const auto opening = SceneLoader::LoadAsync("SampleYard");
    RunFrames();
    EXPECT_TRUE(closing->succeeded());
    EXPECT_TRUE(closingTheLast->isDone() && !closingTheLast->succeeded());
    EXPECT_TRUE(opening->isDone() && !opening->succeeded());
    EXPECT_TRUE(World::S().FindNode("Stage") && !World::S().FindNode("Shed"));
}

TEST_F(Assets, AHeldSceneWaitsForItsActivation) {
    const Ref<Node> old = Node::Create("Old");
    const auto load = SceneLoader::LoadAsync("SampleStage");
    load->setAllowSceneActivation(false);
    // However many frames pass, the load stops at kReadyProgress, and the old scene stays until
    // activation is allowed.
    RunFrames(10);
    EXPECT_EQ(load->progress(), SceneOperation::kReadyProgress);
    EXPECT_TRUE(old && !load->isDone() && !World::S().FindNode("Stage"));

    load->setAllowSceneActivation(true);
    RunFrames();
    EXPECT_TRUE(load->succeeded() && !old);
    EXPECT_EQ(World::S().activeScene().name(), "SampleStage");
}

TEST_F(Assets, AMissingOrDamagedPackageIsOneLineThatSaysWhatToDo) {
    std::string package = *ReadFile(TestPackage());
    ReplaceFile(dataFolder() / "cut.obb", package.substr(0, 5000));
    // In the middle of an entry, which no test loads at the start.
    package[package.size() / 2] ^= 0x5a;
    ReplaceFile(dataFolder() / "damaged.obb", package);
    // A sound archive that is not a package, used below under the name "downloaded".
    Download(kArt);
    QuitEngine();
    // The first name is never written, so it stands for a package that does not exist.
    for (const std::string name : {"missing.obb", "cut.obb", "damaged.obb", "downloaded"}) {
        const EngineSetup setup{.dataFolder = dataFolder(), .package = dataFolder() / name};
        EXPECT_THAT([&] { Engine engine(setup); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(name), HasSubstr("scripts/build"), Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace Platform
