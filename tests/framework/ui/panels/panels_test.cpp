/*
 * Drives the stock panels the way a player would: toasts, the message box, the exit panel and tips
 * that close at an outside tap. Requests go through the singletons or the fixture, taps and keys
 * are fed in, and the outcome is read from label texts, the panel count and the log. Several tests
 * send two or more requests before a frame has run, as that is where order matters.
 */
#include "framework/core/input/key_code_tracker.h"
#include "framework/ui/panels/float_message.h"
#include "framework/ui/panels/float_message_panel.h"
#include "framework/ui/panels/msg_box.h"
#include "platform/engine/application.h"
#include "platform/engine/input/input.h"
#include "tests/framework/ui/probe_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::IsEmpty;

class PanelsTest : public ProbeTest {
protected:
    // Needs an open message box with that part in it, since both lookups are dereferenced
    // unchecked.
    static Node& BoxPart(const std::string& path) {
        return *ui().FindPanel(EngineUI::MsgBoxPanel)->node().Find("Dialog/" + path);
    }

    /// The texts that show on a panel.
    static std::vector<std::string> TextsOf(EngineUI uiID) {
        std::vector<std::string> texts;
        for (const auto& label : ui().FindPanel(uiID)->node().GetAllInChildren<Label>()) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(PanelsTest, WaitingToastsShowNewestFirstAndTheSixthIsDropped) {
    RunSeconds(0.2);
    FloatMessage::S().ShowMsg("A");
    RunFrames();
    // All six come while "A" is showing. At 0.9 s four of them have joined it, newest first: G, F,
    // E, D.
    for (const char* text : {"B", "C", "D", "E", "F", "G"}) FloatMessage::S().ShowMsg(text);
    EXPECT_THAT(TextsOf(EngineUI::FloatMessagePanel), ElementsAre("A"));
    RunSeconds(0.9);
    EXPECT_THAT(TextsOf(EngineUI::FloatMessagePanel), ElementsAre("A", "G", "F", "E", "D"));

    const Ref<AbstractPanel> panel = ui().FindPanel(EngineUI::FloatMessagePanel);
    const Vector2 size = RectTransform::Of(panel->node().GetInChildren<FloatMessageItem>()->node()).rect().size();
    // Compared by distance because 226.8 has no exact float value.
    EXPECT_LT(glm::distance(size, {1080, 226.8}), 0.01);
    RunSeconds(1.7);
    EXPECT_EQ(ui().GetPanelCount(), 0);

    FloatMessage::S().ShowMsg("Again");
    RunSeconds(0.2);
    EXPECT_THAT(TextsOf(EngineUI::FloatMessagePanel), ElementsAre("Again"));
    // The reference was taken before the count fell to 0 and still reaches the panel, so the same
    // panel serves the new toast. Its label and image must be fully opaque again after their
    // earlier run.
    EXPECT_EQ(panel->node().GetInChildren<Label>()->alpha(), 1);
    EXPECT_EQ(panel->node().GetInChildren<Image>()->alpha(), 1);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(PanelsTest, MessageBoxShowsItsStyleAndAnswersOnce) {
    std::string answers;
    MsgBox::S().Show(
        "Title", "Sure?", true, MsgBoxUIStyle::Default, [&] { answers += "ok "; }, [&] { answers += "no "; });
    RunFrames();
    EXPECT_THAT(TextsOf(EngineUI::MsgBoxPanel), ElementsAre("Title", "Sure?", "Cancel", "OK"));
    EXPECT_EQ(ui().FindPanel(EngineUI::MsgBoxPanel)->hideMask(), PanelHideMask::UnInteractive);
    Tap(BoxPart("Cancel"));
    EXPECT_EQ(ui().GetPanelCount(), 0);

    MsgBox::CreateBuilder().SetTitle("Done").SetUIStyle(MsgBoxUIStyle::S_Title_Ok).SetOKButtonTitle("Fine").Show();
    RunFrames();
    EXPECT_THAT(TextsOf(EngineUI::MsgBoxPanel), ElementsAre("Done", "Fine"));
    // In the one-button style the button to tap is "Center", not "Ok".
    Tap(BoxPart("Center"));
    EXPECT_EQ(ui().GetPanelCount(), 0);
    // The second box was given no callbacks. A lasting "no " shows that the first box answered
    // once and that its callbacks did not carry over.
    EXPECT_EQ(answers, "no ");
}

TEST_F(PanelsTest, LaterOfTwoMessageBoxesInOneFrameShows) {
    // The first request comes once from the shared box and once from a separate builder; the later
    // request must win in both cases.
    for (const bool ownBuilder : {false, true}) {
        std::string answer;
        if (ownBuilder) {
            MsgBox::CreateBuilder().SetTitle("First").SetUIStyle(MsgBoxUIStyle::S_Title_Ok).Show();
        } else {
            MsgBox::S().Show("First", "One", false, MsgBoxUIStyle::Default, [&] { answer = "first"; });
        }
        // The OK caption is passed before the Cancel caption, but the labels are found in the
        // opposite order, so "No" is expected ahead of "Yes".
        MsgBox::S().Show(
            "Second", "Two", false, MsgBoxUIStyle::Default, [&] { answer = "second"; }, {}, "Yes", "No");
        RunFrames();
        EXPECT_THAT(TextsOf(EngineUI::MsgBoxPanel), ElementsAre("Second", "Two", "No", "Yes"));
        Tap(BoxPart("Ok"));
        EXPECT_EQ(answer, "second");
        ui().DestroyAllPanel();
    }
}

TEST_F(PanelsTest, ExitPanelTakesTheBackKeyAndItsMaskAlong) {
    UIDataTable::AddPanelData(EngineUI::ExitPanel, nullptr, "ProbeExitPanel");
    Open(kPlain);
    Tap(*Open(EngineUI::ExitPanel)->node().Find("Ok"));
    EXPECT_TRUE(Application::S().quitRequested);
    EXPECT_EQ(IndexOf(*ui().FindPanel(EngineUI::MaskPanel)), 29);

    // Empties the trace, so the check after the key sees just what the key caused.
    ProbeTrace::Take();
    // Sent by pointer so that a handler can mark the key as processed, which is read back below.
    KeyCodeEventInfo key;
    EventSystem::S().Send(EngineEventID::BackKeyDown, &key);
    EXPECT_TRUE(key.IsProcess());
    EXPECT_THAT(ProbeTrace::Take(), IsEmpty());
    // The plain panel is what remains: the exit panel went and took the mask with it. The empty
    // trace shows the plain panel recorded nothing of the key.
    EXPECT_EQ(ui().GetPanelCount(), 1);
}

TEST_F(PanelsTest, TipsCloseAtAWholeTapOutsideWhileOnTop) {
    const Vector2 inside(540, 960);
    const Vector2 outside(20, 20);
    const Ref<AbstractPanel> tips = Open(kDialog);
    // Presses at one point, releases at another and tells whether the tips are still there. The
    // frame between makes press and release separate input states, and the last half second leaves
    // time for the closing animation.
    const auto survives = [&](Vector2 from, Vector2 to) {
        RunSeconds(0.5);
        Input::FeedPointerButton(from, true);
        RunFrames();
        Input::FeedPointerButton(to, false);
        RunSeconds(0.5);
        return static_cast<bool>(tips);
    };
    // A tap counts as outside only if both its ends are: in to out and out to in leave the tips
    // open.
    EXPECT_TRUE(survives(inside, outside));
    EXPECT_TRUE(survives(outside, inside));
    Open(kPlain);
    // A whole tap outside does nothing either while another panel lies on top; once that is
    // closed, the same tap closes the tips.
    EXPECT_TRUE(survives(outside, outside));
    ui().ClosePanelAsUIID(kPlain);
    EXPECT_FALSE(survives(outside, outside));
    EXPECT_TRUE(m_Log.Has("ProbeDialog end out"));
}

}  // namespace
}  // namespace Testing
