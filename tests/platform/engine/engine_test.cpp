#include "tests/support/fixtures/engine_test.h"

#include "platform/base/files/files.h"
#include "platform/engine/application.h"
#include "platform/engine/scene/node.h"
#include "platform/host/prefs.h"

namespace Platform {
namespace {

struct QuitCounter : Behaviour {
    void OnApplicationQuit() override { ++*quits; }
    int* quits = nullptr;
};

class EngineRunTest : public Testing::EngineTest {
protected:
    /// Changes a preference, and ends the run in order or with a failure. Gives the run's failure.
    std::optional<std::string> EndRun(bool fail) {
        Node::Create("node").Add<QuitCounter>().quits = &m_Quits;
        Prefs::SetInt("changed", 1);
        RunFrames();
        if (fail) Application::Fail("The file X cannot be read");
        RunFrames();
        EXPECT_EQ(Application::S().quitRequested, true);
        std::optional<std::string> failure = Application::S().failure;
        QuitEngine();
        return failure;
    }

    int m_Quits = 0;
};

TEST_F(EngineRunTest, AnOrderlyQuitIsToldAndSavesThePreferences) {
    Application::Quit();
    EXPECT_EQ(EndRun(false), std::nullopt);
    EXPECT_EQ(m_Quits, 1);
    EXPECT_TRUE(ReadFile(dataFolder() / "prefs.json"));
}

TEST_F(EngineRunTest, AFailedRunKeepsItsFirstReasonAndTouchesNoFile) {
    Application::Fail("first");
    EXPECT_EQ(EndRun(true), "first");
    EXPECT_EQ(m_Quits, 0);
    EXPECT_FALSE(ReadFile(dataFolder() / "prefs.json"));
    StartEngine();
    EXPECT_FALSE(Application::S().failure) << "a new run starts clean";
}

}  // namespace
}  // namespace Platform
