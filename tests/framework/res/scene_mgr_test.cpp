#include "framework/res/scene/scene_mgr.h"

#include "framework/res/scene/world_mgr.h"
#include "tests/framework/res/res_fixture.h"

namespace Torvik {
namespace {

class SceneMgrTest : public ResFixture {
protected:
    static SceneMgr& scenes() { return SceneMgr::S(); }
    static bool IsOpen(std::string_view name) { return World::S().HasScene(name); }

    SceneMgr::LoadCallback NoteScene() {
        return [this](const std::string& name, bool success) { m_Results.push_back((success ? "+" : "-") + name); };
    }
};

TEST_F(SceneMgrTest, OpensFromABundleAndKeepsOnlyItsDependencies) {
    ASSERT_TRUE(scenes().LoadABSceneFromSync("ResMeadow"));
    EXPECT_EQ(WorldMgr::S().worldRoot()->environmentRoot()->name(), "Grass");
    EXPECT_EQ(AssetBundleRes::activeCount(), 1);
    EXPECT_EQ(RefCountOf(kArtBundle), 1);

    scenes().LoadABSceneAsync("ResGrotto", NoteScene(), SceneMode::Additive);
    RunFrames(10);
    EXPECT_THAT(m_Results, ElementsAre("+ResGrotto"));
    EXPECT_TRUE(IsOpen("ResMeadow") && IsOpen("ResGrotto"));
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);

    scenes().LoadBuildInSceneAsync("ResLobby");
    RunFrames(10);
    EXPECT_TRUE(IsOpen("ResLobby") && !IsOpen("ResMeadow"));
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(SceneMgrTest, UnknownScenesFailWithoutDisturbingAnOpen) {
    EXPECT_FALSE(scenes().LoadBuildInSceneSync("Nowhere"));
    scenes().LoadBuildInSceneAsync("Nowhere", NoteScene());
    scenes().LoadABSceneAsync("ResMeadow", NoteScene());
    EXPECT_FALSE(scenes().LoadABSceneFromSync("ResLobby"));
    scenes().LoadABSceneAsync("ResLobby", NoteScene());
    RunFrames(10);

    EXPECT_THAT(m_Results, ElementsAre("-ResLobby", "-Nowhere", "+ResMeadow"));
    EXPECT_TRUE(m_Log.Has("SceneManager LoadBuildInSceneSysn Failed! SceneName:Nowhere"));
    EXPECT_TRUE(m_Log.Has("Not Find AssetData For Asset:ResLobby"));
}

TEST_F(SceneMgrTest, SecondOpenSucceedsWheneverItComesAndEachCallbackRunsOnce) {
    for (const std::string second : {"ResMeadow", "ResGrotto"}) {
        for (int frames = 0; frames < 7; ++frames) {
            SCOPED_TRACE(second + " after " + std::to_string(frames));
            int firstCalls = 0;
            scenes().LoadABSceneAsync("ResMeadow", [&](const std::string&, bool) { ++firstCalls; });
            RunFrames(frames);
            scenes().LoadABSceneAsync(second, NoteScene());
            RunFrames(10);

            EXPECT_EQ(firstCalls, 1);
            EXPECT_THAT(std::exchange(m_Results, {}), ElementsAre("+" + second));
            EXPECT_TRUE(IsOpen(second));
            ASSERT_TRUE(scenes().LoadBuildInSceneSync("ResLobby"));
            EXPECT_EQ(AssetBundleRes::activeCount(), 0);
        }
    }
}

}  // namespace
}  // namespace Torvik
