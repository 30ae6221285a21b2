/*
 * Covers notifications, daily sign-in, the clipboard and screen capture on a simulated clock that
 * starts at noon on 15 June 2025. The first three are checked through recorded host calls, saved
 * preferences and the UI. For captures the fixture itself becomes the graphics device, so it can
 * see what is hidden at the moment pixels are read and can make that read fail.
 */
#include "framework/core/time/timer.h"
#include "framework/sdk/device/capture_helper.h"
#include "framework/sdk/device/notification_mgr.h"
#include "framework/sdk/device/sign_system.h"
#include "framework/sdk/device/system_clipboard.h"
#include "framework/sdk/social/share_hide_componment.h"
#include "platform/base/files/files.h"
#include "platform/base/time/clock.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/render/rendering.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/ui_test.h"
#include "tests/support/service_journal.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

using NotificationTest = Testing::EngineTest;

TEST_F(NotificationTest, ATimeThatHasPassedMeansTomorrow) {
    NotificationMgr& notifications = NotificationMgr::S();
    notifications.Init();
    // At noon, hour 8 is over and moves to the 16th, while hour 13 stays on the 15th. The last
    // argument is a repeat interval in minutes: 1440 gives 86400 seconds, but the 5 is ignored
    // because the flag before it is false.
    notifications.SendNotification("t", "m", 8, false, 5);
    notifications.SendNotification("t", "m", 13, true, 1440);
    notifications.SendNotification(TimeSpan::FromMinutes(2), "t", "m");
    notifications.SendRepeatingNotification(TimeSpan::FromHours(2), TimeSpan::FromSeconds(90), "t", "m");
    // The hour's interval is dropped here too, since repeating is off.
    notifications.SendNotification("t", "m", DateTime(2025, 7, 1), false, TimeSpan::FromHours(1), "cart");

    std::vector<std::tuple<std::string, int, std::string>> sent;
    for (const Json& call : Testing::RecordedCalls("host", "SendNotification")) {
        // The host call may lack these fields, hence the fallbacks: 0 for no repeat and "default"
        // for no icon.
        sent.emplace_back(call["fireTime"], call.value("repeatSeconds", 0), call.value("smallIcon", "default"));
        // Every notification has to use the channel registered first, or the two would not belong
        // together.
        EXPECT_EQ(call["channel"], Testing::RecordedCalls("host", "RegisterNotificationChannel").at(0)["id"]);
    }
    EXPECT_EQ(sent, (decltype(sent){{"2025-06-16 08:00:00", 0, "default"},
                                    {"2025-06-15 13:00:00", 86400, "default"},
                                    {"2025-06-15 12:02:00", 0, "default"},
                                    {"2025-06-15 14:00:00", 90, "default"},
                                    {"2025-07-01 00:00:00", 0, "cart"}}));
}

using SignTest = Testing::EngineTest;

TEST_F(SignTest, TheSlotOnOfferFollowsTheLastRecord) {
    // Today is the 15th. A record from yesterday offers the next slot, 2 to 3, and starts again at
    // 0 past the end of the six. A missed day or an unreadable date also gives 0. A record from
    // today or from the future offers nothing, -1.
    const std::tuple<const char*, int, int> cases[] = {{"2025-06-14", 2, 3},  {"2025-06-14", 6, 0},
                                                       {"2025-06-12", 2, 0},  {"2025-06-15", 2, -1},
                                                       {"2025-06-20", 2, -1}, {"soon", 2, 0}};
    for (const auto& [day, last, offered] : cases) {
        Prefs::SetString("sign_key_week_1298", day);
        Prefs::SetInt("signindex_key_week_1298", last);
        // A new state is built for each case, so it reads the record just written.
        EXPECT_EQ(SignSystem::SignState("week", 6).signAbleIndex(), offered) << day << " " << last;
    }
}

TEST_F(SignTest, OneSlotADayAndAFreshStartCountsAsThatDays) {
    EXPECT_EQ(SignSystem::S().weekSignState().signAbleIndex(), 0);
    Restart();
    SignSystem::SignState& week = SignSystem::S().weekSignState();
    // Sign was never called, yet after the restart the day counts as used: slot 0 is taken and the
    // next day gets slot 1.
    EXPECT_FALSE(week.Sign());

    int changes = 0;
    EventSystem::S().Register(EngineEventID::OnSignStateChange, [&] { ++changes; });
    SignSystem::S().InitSignSystem();
    // Called only to have the timer exist before the clock jumps.
    Timer::S();
    // Thirteen hours from noon lead to one in the morning, across exactly one midnight, hence one
    // change.
    Clock::Advance(TimeSpan::FromHours(13).totalSeconds());
    RunFrames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(week.Sign());
    // A second sign-in on the same day is refused and leaves the index at 1.
    EXPECT_FALSE(week.Sign());
    EXPECT_EQ(week.lastSignIndex(), 1);
}

using ClipboardTest = Testing::UITest;

TEST_F(ClipboardTest, CopyingShowsAToast) {
    SystemClipboard::SetText("ore");
    RunSeconds(0.6);
    EXPECT_EQ(SystemClipboard::GetText(), "ore");
    EXPECT_EQ(ui().FindPanel(EngineUI::FloatMessagePanel)->node().GetInChildren<Label>()->text(), "已复制");
}

/// Stands in for the graphics device, and notes what it is asked to read.
class CaptureTest : public Testing::UITest, GraphicsDevice {
protected:
    void SetUp() override {
        UITest::SetUp();
        // From here on pixel reads end up in ReadPixels below.
        Rendering::S().setDevice(this);
        m_Hidden = Node::Create("Hidden").Add<ShareHideComponment>();
        m_Runner = Node::Create("Runner").Add<Behaviour>();
    }

    /// A point of the UI that lies at that place of the screen.
    static Node& At(float x, float y) {
        Node& point = Node::Create("Point");
        // Goes from screen to world with the UI camera, the reverse of what the capture does to
        // find its area. The 1 is the distance from the camera.
        point.setPosition(ui().uiRoot()->uiCamera()->ScreenToWorldPoint({x, y, 1}));
        return point;
    }

    void Share(Behaviour& runner, Ref<Node> from, Ref<Node> to) {
        // The routine belongs to the runner's node, so the choice of runner decides whether hiding
        // can stop it.
        runner.StartRoutine(CaptureHelper::CaptureAsUITransform(
            "mine", from, to, [this](bool saved, const std::string& path) { m_Results.emplace_back(saved, path); },
            true));
        RunFrames(3);
    }

    Ref<Behaviour> m_Hidden;
    Ref<Behaviour> m_Runner;
    bool m_ReadFails = false;
    // Taken during the read, because by the time the callback runs the node may be visible again.
    bool m_HiddenWhenRead = false;
    glm::ivec2 m_Corner{};
    std::vector<std::pair<bool, std::string>> m_Results;

private:
    void Draw(const RenderPass&) override {}
    void ReadPixels(const RenderTexture*, glm::ivec2 corner, Texture&) override {
        // Throws before noting anything, so a failed read leaves the corner and the hidden flag as
        // they were.
        if (m_ReadFails) throw std::runtime_error("The device is lost");
        m_Corner = corner;
        m_HiddenWhenRead = !m_Hidden->node().activeSelf();
    }
};

TEST_F(CaptureTest, AnAreaIsSavedWithoutWhatHides) {
    // Fractions are dropped: the corner becomes 100, 200 and the size 300 by 150.
    Share(*m_Runner, At(100.2f, 200.2f), At(400.7f, 350.7f));
    const std::string path = CaptureHelper::GetTextureSavePath("mine");
    EXPECT_THAT(m_Results, ElementsAre(std::pair(true, path)));
    EXPECT_EQ(std::filesystem::path(path).parent_path(), dataFolder() / "Capture");
    EXPECT_EQ(Texture::Decode(ReadFile(path).value())->size(), Vector2(300, 150));
    EXPECT_EQ(m_Corner, glm::ivec2(100, 200));
    EXPECT_TRUE(m_HiddenWhenRead);
    EXPECT_TRUE(m_Hidden->node().activeSelf());
}

TEST_F(CaptureTest, WhatHidesComesBackOnEveryPath) {
    // Takes the results out, so each failure is judged by its own single callback.
    const auto expectFailure = [&](const std::string& path) {
        EXPECT_THAT(std::exchange(m_Results, {}), ElementsAre(std::pair(false, path)));
        EXPECT_TRUE(m_Hidden->node().activeSelf());
    };
    // With the corners swapped the area has a negative size; like a missing end point, it fails
    // before there is a path to report.
    Share(*m_Runner, At(400, 400), At(100, 100));
    expectFailure("");
    Share(*m_Runner, At(0, 0), nullptr);
    expectFailure("");

    const std::string path = CaptureHelper::GetTextureSavePath("mine");
    // A folder that is not empty sits where the picture should go, so writing fails after the read
    // and the path is still reported.
    std::filesystem::create_directories(path + "/in the way");
    Share(*m_Runner, At(0, 0), At(50, 50));
    expectFailure(path);

    // Hiding its own node stops the routine.
    Share(*m_Hidden, At(0, 0), At(50, 50));
    // Only the node's return is checked, not a result, since the stopped routine may never report
    // one.
    EXPECT_TRUE(m_Hidden->node().activeSelf());
}

TEST_F(CaptureTest, ACameraGoesBackToItsOwnTarget) {
    const Ref<Camera> camera = ui().uiRoot()->uiCamera();
    // The second round makes the read throw, and the camera must lose the temporary target all the
    // same.
    for (const bool fails : {false, true}) {
        m_ReadFails = fails;
        m_Runner->StartRoutine(
            CaptureHelper::Capture(camera, true, [this](const AssetPtr<Texture>& picture, const std::string& path) {
                m_Results.emplace_back(picture != nullptr, path);
            }));
        RunFrames(2);
        EXPECT_EQ(camera->targetTexture(), nullptr);
    }
    ASSERT_THAT(m_Results, ElementsAre(testing::Pair(true, testing::EndsWith(".jpg")), testing::Pair(false, "")));
    // Without an area the whole 1080 by 1920 screen is saved.
    EXPECT_EQ(Texture::Decode(ReadFile(m_Results[0].second).value())->size(), Vector2(1080, 1920));
}

}  // namespace
}  // namespace Torvik
