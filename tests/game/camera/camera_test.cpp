/*
 * Builds small camera rigs from JSON node trees and checks where the cameras end up and what they
 * see. The tests cover fitting the view to the screen, following with shake and zoom, an orbiting
 * virtual camera, fading walls and pictures of staged models. The managers are reached through S()
 * once their tree has been instantiated, so a tree has to be built first.
 */
#include <nlohmann/json.hpp>

#include "app/classes.h"
#include "framework/res/res_mgr.h"
#include "game/camera/camera_cut_piexl_with_out_role.h"
#include "game/camera/game_cam_mgr.h"
#include "game/camera/game_cam_pro_mgr.h"
#include "game/camera/portrait_saver.h"
#include "game/camera/render_cam_mgr.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/screen.h"
#include "tests/support/fixtures/engine_test.h"

namespace Meridel::Game {
namespace {

class GameCameraTest : public Testing::EngineTest {
protected:
    static Node& Build(std::string_view json) { return Instantiate(*ReadNodeTree(ParseJson(json), AllClasses(), {})); }

    static GameCamMgr& BuildRig() {
        // The rig stands 10 behind the origin and its camera is a child node, so the rig and the
        // camera can move independently. Size 10 is the starting value for the figures in the
        // tests.
        Build(R"({"position": [0, 0, -10], "behaviours": {"GameCamMgr": {"m_Cam": "Eye"}}, "children": [{"name": "Eye",
                  "behaviours": {"Camera": {"orthographic": true, "orthographicSize": 10}, "CameraShaker": {}}}]})");
        return GameCamMgr::S();
    }
};

TEST_F(GameCameraTest, TheViewKeepsItsWidthOnTallScreensAndAfterAResize) {
    Screen::Resize(1080, 2340);
    GameCamMgr& rig = BuildRig();
    rig.AdjustCamSize();
    // The screen's ratio 2340 / 1080 is about 2.167, or 1.2186 times 1.778, so the half height
    // grows from 10 to 12.186 and the width is kept. At 1080 x 1440 the ratio is below 1.778 and
    // the size returns to 10.
    EXPECT_NEAR(rig.GetScreenRect().height, 2 * 12.186, 1e-2);
    Screen::Resize(1080, 1440);
    RunFrames();
    EXPECT_EQ(rig.gameplayCamera()->orthographicSize(), 10);

    rig.gameplayCamera()->setOrthographic(false);
    rig.AdjustCamSize();
    // A perspective camera has no size to change, so the distance is scaled: 10 * 1.3333 / 1.778 =
    // 7.499. Here the squat screen does bring the rig nearer.
    EXPECT_NEAR(rig.camPosition().z, -7.499, 1e-3);
}

TEST_F(GameCameraTest, TheRigFollowsShakesAndZooms) {
    GameCamMgr& rig = BuildRig();
    const Node& eye = rig.gameplayCamera()->node();
    rig.SetTargeter(Node::Create("target"));
    rig.SetFollowState(true);
    rig.SmoothCam(2, 0.5f);
    rig.StartShakeCam(2, 15, 0.1f);
    RunSeconds(1);
    // The shake moves the child camera's local position, so the rig's own position can be compared
    // exactly while the shake is running.
    EXPECT_EQ(rig.camPosition(), Vector3(0, 0.5f, -2));
    EXPECT_EQ(rig.gameplayCamera()->orthographicSize(), 20);
    EXPECT_GT(glm::length(eye.localPosition()), 1e-3);
    // After the fade of 0.1 seconds the camera must be back at its rest place in the rig, or each
    // shake would leave it displaced.
    rig.StopShakeCam(0.1f);
    RunSeconds(1);
    EXPECT_LT(glm::length(eye.localPosition()), 1e-3);
}

TEST_F(GameCameraTest, TheVirtualCameraSwingsRoundItsTarget) {
    Build(R"({"behaviours": {"GameCamProMgr": {"m_Cam": "Eye", "m_VirCam": "View"}}, "children": [
              {"name": "Eye", "behaviours": {"Camera": {}}},
              {"name": "View", "behaviours": {"VirtualCamera": {"camera": "Eye"}}}]})");
    GameCamProMgr::S().SetTargeter(Node::Create("target"), {0, 90, 0}, 4);
    RunSeconds(1);
    // A turn of 90 degrees about y makes the view look along +x; standing 4 behind the target then
    // means x = -4.
    EXPECT_LT(glm::distance(GameCamProMgr::S().gameplayCamera()->node().position(), {-4, 0, 0}), 1e-3);
}

TEST_F(GameCameraTest, AWallFadesOnlyWhileItHidesTheTarget) {
    // The wall at z = 5 lies halfway between the root at the origin and the target at z = 10.
    // Moving the target to (10, 0, 0) takes the line of sight off the wall, and its paint must
    // become opaque again.
    Node& root = Build(R"({"behaviours": {"CameraCutPiexlWithOutRole": {"target": "Hero"}}, "children": [
        {"name": "Hero", "position": [0, 0, 10]},
        {"name": "Wall", "tag": "CanCut", "position": [0, 0, 5], "behaviours": {"BoxCollider": {}, "MeshRenderer": {}}}]})");
    const Material& paint = *root.Find("Wall")->Get<Renderer>()->material();
    RunFrames(2);
    EXPECT_TRUE(paint.color().a == 0.4f && paint.blend() == Blend::Alpha);
    root.Find("Hero")->setPosition({10, 0, 0});
    RunFrames();
    EXPECT_TRUE(paint.color().a == 1 && paint.blend() == Blend::Opaque);
}

TEST_F(GameCameraTest, AStagedModelsPictureIsSavedAndReadBack) {
    ResMgr::S().InitResMgr();
    Node& root = Build(R"({"behaviours": {"Camera": {}, "RenderCamMgr": {"renderCam": "/", "transFreaksRoot": "Stage",
        "lightRoot": "Lights"}}, "children": [{"name": "Stage"}, {"name": "Lights"}]})");
    RenderCamMgr& stage = RenderCamMgr::S();
    root.Get<Camera>()->setTargetTexture(std::make_shared<RenderTexture>(8, 4));
    const Ref<Node> model = stage.LoadFreak("TrainHead");
    ASSERT_TRUE(model);

    EXPECT_TRUE(PortraitSaver::Save(*stage.GetTexture(), "engine"));
    // The name works with and without the extension, and the picture takes its size from the 8 x 4
    // target texture.
    EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("engine.png")->rect().size(), Vector2(8, 4));
    PortraitSaver::Delete("engine");
    EXPECT_FALSE(PortraitSaver::LoadTexture2Sprite("engine"));
    // Closing the stage also destroys the model on it; the Ref does not keep the node alive and
    // turns empty.
    stage.CloseLight();
    EXPECT_FALSE(model);
}

}  // namespace
}  // namespace Meridel::Game
