/*
 * Checks when singletons are created, initialised, adopted and dropped, for those that live on a
 * node and for the plain kind. The three small types count their own initialisations, so a test
 * can tell a first creation from a reuse or a rebuild by one number. The cases share process-wide
 * instances, and what one leaves behind must be gone before the next counts from zero again.
 */
#include "framework/core/app/app_loop_mgr.h"
#include "framework/core/log/debug_logger.h"
#include "framework/core/singleton/mono_singleton.h"
#include "framework/core/threads/thread_mgr.h"
#include "framework/core/time/timer.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using SingletonTest = Testing::EngineTest;

struct Lone final : TMonoSingleton<Lone> {
    static constexpr std::string_view kSingletonName = "Lone";
    void OnSingletonInit() override {
        // S() is called from inside the initialisation, so it has to hand back this same instance
        // and not start over. The count rises before the comparison: with failingInit at 1 the
        // first try throws, and the retry counts 2 and passes.
        if (++S().inits == failingInit) throw std::runtime_error("not yet");
    }
    int inits = 0;
    int failingInit = 0;
};

struct Tool final : TMonoSingleton<Tool> {
    static constexpr std::string_view kSingletonPath = "[Tools]/Tool";
    void Awake() override { S(); }
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

struct Plain final : TSingleton<Plain> {
    void OnSingletonInit() override { ++S().inits; }
    int inits = 0;
};

TEST_F(SingletonTest, AreMadeAtTheirPlacesInitialisedOnceAndOutliveScenes) {
    const Ref<Tool> tool = Tool::S();
    const Ref<Lone> lone = Lone::S();
    World::S().OpenScene(std::make_unique<Node>("Next"), SceneMode::Replace);
    EXPECT_EQ(tool->node().parent()->name(), "[Tools]");
    EXPECT_EQ(tool->node().parent(), Timer::S().node().parent());
    EXPECT_EQ(lone->node().name(), "Singleton of Lone");
    EXPECT_EQ(Tool::S().inits, 1);
    EXPECT_EQ(Lone::S().inits, 1);
}

TEST_F(SingletonTest, TwoManagersMayShareTheirNode) {
    const Node& loop = AppLoopMgr::S().node();
    EXPECT_EQ(&MainThreadHandler::S().node(), &loop);
    EXPECT_EQ(loop.name(), "AppLoopMgr");
    EXPECT_EQ(loop.parent()->name(), "[App]");
    EXPECT_EQ(DebugLogger::S().node().parent(), Timer::S().node().parent());
}

TEST_F(SingletonTest, AdoptsRetriesReplacesAndStopsAtQuit) {
    Lone& placed = Node::Create("Placed").Add<Lone>();
    placed.failingInit = 1;
    EXPECT_THROW(Lone::S(), std::runtime_error);
    EXPECT_EQ(&Lone::S(), &placed);
    EXPECT_EQ(placed.inits, 2);

    placed.node().Destroy();
    EXPECT_FALSE(Lone::Existing());
    // The destroyed component took its count of 2 with it, so a fresh one starts at 1.
    EXPECT_EQ(Lone::S().inits, 1);

    MonoSingleton::setIsApplicationQuit(true);
    // After quit an instance that exists can still be had, but none is made: TryS() comes back
    // empty and S() throws.
    EXPECT_TRUE(Lone::TryS());
    EXPECT_FALSE(Tool::TryS());
    EXPECT_THROW(Tool::S(), NullReference);
}

TEST_F(SingletonTest, APlainOneLastsUntilResetOrRestart) {
    Plain::S().inits += 10;
    EXPECT_EQ(Plain::S().inits, 11);
    EXPECT_EQ(Plain::ResetInstance().inits, 1);
    Plain::S().inits = 5;
    Restart();
    EXPECT_EQ(Plain::S().inits, 1);
}

}  // namespace
}  // namespace Torvik
