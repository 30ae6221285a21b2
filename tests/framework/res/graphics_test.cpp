#include "framework/res/graphics/async_sprite_renderer.h"
#include "framework/res/graphics/mesh_updater.h"
#include "framework/res/graphics/render_texture_config.h"
#include "framework/res/graphics/shader_finder.h"
#include "framework/res/graphics/sprites_data.h"
#include "framework/res/res_holder.h"
#include "platform/engine/scene/template.h"
#include "tests/framework/res/res_fixture.h"

namespace Torvik {
namespace {

class ResGraphicsTest : public ResFixture {
protected:
    Node& Make(std::string_view name) { return Instantiate(m_Loader->LoadSync<Template>(name)->root()); }
};

TEST_F(ResGraphicsTest, LaterAtlasesAnswerFirst) {
    const auto packed = m_Loader->LoadSync<SpritesData>("ResColours");
    const auto red = std::make_shared<Sprite>(Texture::white());
    red->setName("ResRed");
    const auto made = std::make_shared<SpritesData>();
    made->AddSprite(red);

    SpritesHandler handler;
    handler.SetData({packed, made, nullptr});
    EXPECT_EQ(handler.FindSprite("ResRed"), red);
    EXPECT_EQ(handler.FindSprite("ResBlue"), CustomExtensions::FindSprite(*m_Loader, "ResColours", "ResBlue"));
    EXPECT_TRUE(handler.FindSprite("ResBlue"));
    EXPECT_FALSE(handler.FindSprite("ResGreen"));

    red->setName("Scarlet");
    packed->AddSprite(red);
    EXPECT_EQ(CustomExtensions::FindSprite(*m_Loader, "ResColours", "Scarlet"), red);
}

TEST_F(ResGraphicsTest, SpriteRendererShowsTheLastNameThatLoads) {
    Node& badge = Make("ResBadge");
    const Ref<SpriteRenderer> renderer = badge.Get<SpriteRenderer>();
    badge.Get<AsyncSpriteRenderer>()->Load("ResBlue");
    EXPECT_FALSE(renderer->sprite());
    RunFrames(3);
    badge.Get<AsyncSpriteRenderer>()->Load("Resources/Missing");
    RunFrames(3);
    ASSERT_TRUE(renderer->sprite());
    EXPECT_EQ(renderer->sprite()->name(), "ResBlue");

    badge.Destroy();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 1);
}

TEST_F(ResGraphicsTest, MeshUpdaterKeepsTheOldHolderUntilTheNewOneArrives) {
    Node& statue = Make("ResStatue");
    MeshUpdater& updater = *statue.Get<MeshUpdater>();
    const MeshRenderer& renderer = *statue.Get<MeshRenderer>();
    updater.SetMesh("ResBlocks", "ResCube");
    updater.SetMesh("ResShapes", "ResCube");
    RunFrames(3);
    updater.SetMesh("ResShapes", "ResPillar");
    ASSERT_TRUE(renderer.mesh());
    EXPECT_EQ(renderer.mesh()->name(), "ResPillar");

    updater.SetMesh("ResBlocks", "ResCube");
    EXPECT_EQ(RefCountOf("ResShapes"), 1);
    RunFrames(3);
    EXPECT_EQ(renderer.mesh()->name(), "ResCube");
    EXPECT_EQ(RefCountOf("ResShapes"), 0);

    updater.SetMaterial("ResPaint");
    EXPECT_EQ(renderer.sharedMaterial()->shaderKind(), ShaderKind::Unlit);
    statue.Destroy();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 1);
}

TEST_F(ResGraphicsTest, FindsLoadedShadersAndThoseOfTheEngine) {
    EXPECT_FALSE(ShaderFinder::FindShaderByFileName("ResGlow"));
    ResHolder::S().LoadAllShader(std::vector<std::string>{"ResGlow", "ResPaint"});
    RunFrames(5);

    const AssetPtr<Shader> glow = ShaderFinder::FindShader("ResGlow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->kind(), ShaderKind::Additive);
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("ResGlow"), glow);
    EXPECT_EQ(ShaderFinder::FindShader("Lit"), Shader::Of(ShaderKind::Lit));
    EXPECT_FALSE(ShaderFinder::FindShader("ResPaint"));
    EXPECT_THAT(m_Log.errors(), ElementsAre("Not Find Shader:ResGlow"));
}

TEST_F(ResGraphicsTest, RenderTextureTakesItsSettingsFromContent) {
    RenderTextureConfig config;
    FromJsonText(R"({"m_Size": [64, 32], "m_FilterMode": "Point", "m_WrapMode": "Mirror"})", config);
    const AssetPtr<RenderTexture> texture = config.Allocate();
    EXPECT_EQ(texture->size(), Vector2(64, 32));
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    EXPECT_EQ(texture->wrapMode, WrapMode::Mirror);
}

}  // namespace
}  // namespace Torvik
