/*
 * Checks what the renderer hands to the graphics device, without a real one. RecordingDevice
 * stands in for it and keeps the batches and vertices of the last pass. The fixture sets up an
 * orthographic camera and gives small helpers to add shapes and draw a frame. Tests change the
 * scene, draw again, and compare triangle counts, draw calls, batch states or vertex colours. The
 * texture tests at the end need no engine and cover encoding, decoding and releasing pixels.
 */
#include "platform/engine/render/rendering.h"

#include "platform/engine/render/mesh/mesh_renderer.h"
#include "platform/engine/render/sprite/sprite_renderer.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;

/// Keeps the last pass.
struct RecordingDevice final : GraphicsDevice {
    void Draw(const RenderPass& pass) override {
        // The pass is copied so that tests can read it after Draw has returned.
        batches.assign(pass.batches.begin(), pass.batches.end());
        corners.clear();
        // Indices are resolved here, so three corners in a row make one triangle, in drawing
        // order.
        for (const std::uint32_t index : pass.indices) corners.push_back(pass.vertices[index]);
    }
    void ReadPixels(const RenderTexture*, glm::ivec2, Texture&) override {}

    std::vector<DrawBatch> batches;
    std::vector<DrawVertex> corners;
};

class RenderingTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // The base must start the engine first: nodes and the Rendering singleton are used right
        // after it.
        EngineTest::SetUp();
        m_Camera = Node::Create("Camera").Add<Camera>();
        m_Camera->setOrthographic(true);
        m_Camera->node().setPosition({0, 0, -10});
        Rendering::S().setDevice(&m_Device);
    }

    /// A white triangle that faces the camera.
    static MeshRenderer& AddTriangle(Vector3 position = {}) {
        const Vector3 normal(0, 0, -1);
        auto& renderer = Node::Create("Triangle").Add<MeshRenderer>();
        renderer.setMesh(std::make_shared<Mesh>(
            std::vector<MeshVertex>{{{0, 0, 0}, normal}, {{0, 1, 0}, normal}, {{1, 0, 0}, normal}},
            std::vector<std::uint32_t>{0, 1, 2}));
        renderer.node().setPosition(position);
        return renderer;
    }

    /// One unit wide.
    static SpriteRenderer& AddSprite(const AssetPtr<Texture>& texture, Vector3 position, int order) {
        auto& renderer = Node::Create("Sprite").Add<SpriteRenderer>();
        renderer.setSprite(std::make_shared<Sprite>(texture));
        renderer.setSortingOrder(order);
        renderer.node().setPosition(position);
        return renderer;
    }

    static int DrawTriangles() {
        Rendering::S().DrawFrame();
        return Rendering::S().counts().triangles;
    }

    std::vector<const Texture*> DrawTextures() {
        Rendering::S().DrawFrame();
        std::vector<const Texture*> textures;
        // Batches hold plain pointers, which tests compare with the textures that the fixture
        // keeps alive.
        for (const DrawBatch& batch : m_Device.batches) textures.push_back(batch.state.texture);
        return textures;
    }

    Ref<Camera> m_Camera;
    RecordingDevice m_Device;
    AssetPtr<Texture> m_First = std::make_shared<Texture>(100, 100);
    AssetPtr<Texture> m_Second = std::make_shared<Texture>(100, 100);
};

TEST_F(RenderingTest, ConversionsAgreeWithTheProjection) {
    m_Camera->node().setEulerAngles({20, -15, 5});
    const Vector3 point(1, -2, 3);
    for (const bool orthographic : {true, false}) {
        m_Camera->setOrthographic(orthographic);
        const Vector4 clip = m_Camera->worldToClip() * Vector4(point, 1);
        const Vector3 screen = m_Camera->WorldToScreenPoint(point);
        // Clip space runs from -1 to 1, so adding 1 and multiplying by half the 540 by 960 screen
        // gives pixels. The division by w matters for the perspective pass of the loop.
        EXPECT_LT(glm::distance(Vector2(screen), (Vector2(clip) / clip.w + 1.f) * Vector2(270, 480)), 0.01f);
        // The z of the screen point carries the depth; without it the way back to the world would
        // be ambiguous.
        EXPECT_LT(glm::distance(m_Camera->ScreenToWorldPoint(screen), point), 1e-3f);
        const Ray ray = m_Camera->ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(RenderingTest, MeshesShareOneCallWhateverTheirColours) {
    // Fifty different colours still fit one call, so the colour may not be part of what separates
    // batches.
    for (int i = 0; i < 50; ++i) AddTriangle({0, 0, i}).material()->setColor({1, static_cast<float>(i) / 50, 0});
    EXPECT_EQ(DrawTriangles(), 50);
    EXPECT_EQ(Rendering::S().counts().drawCalls, 1);
    // Each renderer's material() must be its own: colouring it leaves the shared default
    // untouched.
    EXPECT_EQ(Material::Default(ShaderKind::Lit)->color(), Color());
}

TEST_F(RenderingTest, LeavesOutWhatCannotBeSeen) {
    Node& node = AddTriangle().node();
    // Mirroring reverses the winding of the triangle, which must not be mistaken for its back.
    node.setLocalScale({-1, 1, 1});
    EXPECT_EQ(DrawTriangles(), 1) << "mirrored";
    node.setLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(DrawTriangles(), 0) << "facing away";
    node.setLocalEulerAngles({0, 0, 0});
    node.setPosition({20, 0, 0});
    EXPECT_EQ(DrawTriangles(), 0) << "beside the view";
    // The camera follows the node, which proves that the place alone had hidden it.
    m_Camera->node().setPosition({20, 0, -10});
    EXPECT_EQ(DrawTriangles(), 1);
    m_Camera->setCullingMask(~1);
    EXPECT_EQ(DrawTriangles(), 0) << "on another layer";
    // Layer 0 is let in again, so that the last zero can come only from the destruction.
    m_Camera->setCullingMask(1);
    node.Destroy();
    EXPECT_EQ(DrawTriangles(), 0) << "destroyed";
}

TEST_F(RenderingTest, AStillMeshFollowsTheLight) {
    AddTriangle();
    Node& light = Node::Create("Light").Add<Light>().node();
    DrawTriangles();
    const int lit = m_Device.corners.at(0).color.r;
    light.setEulerAngles({0, 180, 0});
    DrawTriangles();
    // Nothing about the mesh has changed, so a lit colour kept from the earlier frame must be
    // renewed when the light turns.
    EXPECT_LT(m_Device.corners.at(0).color.r, lit - 50);
}

TEST_F(RenderingTest, BatchesAcrossOtherTexturesOnlyWhereNothingOverlaps) {
    SpriteRenderer& top = AddSprite(m_First, {0, 0, 0}, 3);
    AddSprite(m_Second, {0, 0, 0}, 2);
    AddSprite(m_First, {0, 0, 0}, 1);
    AddTriangle();
    // All sprites share one place, so their order must be kept, and the two uses of the first
    // texture cannot be joined across the second.
    EXPECT_THAT(DrawTextures(), ElementsAre(nullptr, m_First.get(), m_Second.get(), m_First.get()));
    // Two units up, the one unit wide sprite no longer touches the one below it in order, so it
    // may join the earlier batch of its texture.
    top.node().setPosition({0, 2, 0});
    EXPECT_THAT(DrawTextures(), ElementsAre(nullptr, m_First.get(), m_Second.get()));
}

TEST_F(RenderingTest, AFadedMeshIsBlendedAfterTheSolidOnes) {
    // Added first and nearer to the camera, so only its material can put it behind the solid
    // triangle in the drawing order.
    Material& faded = *AddTriangle({0, 0, -1}).material();
    AddTriangle();
    faded.SetInt("_DstBlend", 10);
    faded.SetInt("_ZWrite", 0);
    faded.setRenderQueue(3000);
    faded.SetColor("_Color", Color().WithAlpha(0.4f));
    DrawTriangles();
    ASSERT_EQ(m_Device.batches.size(), 2U);
    EXPECT_EQ(m_Device.batches[1].state, DrawState{.blends = true});
    EXPECT_EQ(m_Device.corners.back().color.a, 102);
    // An alpha of 0.4 is 102 of 255. Red may not exceed it, because the colour is already
    // multiplied by alpha.
    EXPECT_LE(m_Device.corners.back().color.r, 102);
}

TEST_F(RenderingTest, AMaterialClipsToARectangleOfTheWorld) {
    Material& material = *AddSprite(m_First, {0, 0, 0}, 0).material();
    for (const char* name : {"_MaxX", "_MaxY"}) material.SetFloat(name, 1);
    DrawTriangles();
    // The unset lower bounds act as 0, which lies at the screen's middle, (270, 480). One world
    // unit is 96 pixels here, so the rectangle from 0 to 1 is 96 wide and high.
    EXPECT_EQ(m_Device.batches.at(0).state.scissor, (Rect{270, 480, 96, 96}));
}

TEST(Texture, SurvivesItsFilesAndRefusesOthers) {
    Texture texture(16, 32, {200, 0, 0, 255});
    texture.EditPixels()[1] = {1, 2, 3, 4};
    const auto png = Texture::Decode(texture.EncodeToPNG());
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::ranges::equal(png->pixels(), texture.pixels()));
    const auto jpeg = Texture::Decode(texture.EncodeToJPG());
    ASSERT_TRUE(jpeg);
    // JPEG loses detail, so a tolerance is needed, and the pixel is taken far from the one edited
    // above.
    EXPECT_NEAR(jpeg->GetPixel(8, 30).r, 200, 4);
    EXPECT_FALSE(Texture::Decode(""));
    EXPECT_FALSE(Texture::Decode("not a picture"));
    // Forty bytes hold the PNG signature and header, 33 bytes together, but not the picture data.
    EXPECT_FALSE(Texture::Decode(texture.EncodeToPNG().substr(0, 40)));
}

TEST(Texture, LetsItsPixelsGoOnlyWhileItsFileHoldsThem) {
    Texture made(4, 8, {10, 20, 30, 255});
    made.EditPixels()[5] = {1, 2, 3, 4};
    made.ReleasePixels();
    // In a picture 4 wide, index 5 is column 1 of row 1.
    EXPECT_EQ(made.GetPixel(1, 1), (Color32{1, 2, 3, 4})) << "a picture from no file has nothing to decode";

    const auto decoded = Texture::Decode(made.EncodeToPNG());
    ASSERT_TRUE(decoded);
    decoded->ReleasePixels();
    // Released pixels still count as present, since they can be decoded again from the file when
    // asked for.
    EXPECT_TRUE(decoded->hasPixels());
    EXPECT_TRUE(std::ranges::equal(decoded->pixels(), made.pixels()));
    decoded->ReleasePixels();
    // Editing just after a release must first bring all pixels back; the check of (1, 1) below
    // shows that the others were not lost.
    decoded->EditPixels()[0] = {9, 9, 9, 9};
    decoded->ReleasePixels();
    EXPECT_EQ(decoded->GetPixel(0, 0), (Color32{9, 9, 9, 9})) << "an edited picture is no longer its file's";
    EXPECT_EQ(decoded->GetPixel(1, 1), (Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Platform
