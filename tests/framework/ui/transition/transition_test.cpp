/*
 * Runs transitions that close one panel and open another, and checks when the swap happens and
 * what is left afterwards. A shared helper prepares the panel to leave; each test adds the target
 * and the kind of transition.
 */
#include "framework/ui/transition/color_fade_transition.h"
#include "tests/framework/ui/probe_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::IsEmpty;

class TransitionTest : public ProbeTest {
protected:
    // Opens the plain panel as a side effect. The next panel is left unset, so a caller that adds
    // none gets a transition that just closes.
    TransitionHelper::OpenParam FromPlainPanel() {
        UIDataTable::AddPanelData(EngineUI::TransitionPanel, nullptr, "ProbeTransition");
        return TransitionHelper::CreateBuilder().SetPrePanel(Open(kPlain)).SetNeedClosePrePanel(true);
    }
};

TEST_F(TransitionTest, DefaultTransitionSwapsThePanelsAndCloses) {
    FromPlainPanel().SetNextPanelUIID(kCached).SetOpenParam({5}).Open();
    // A count of 1 means that both the old panel and the transition itself have gone.
    ASSERT_TRUE(RunUntil([] { return ui().GetPanelCount() == 1; }));
    EXPECT_EQ(ui().FindTopPanel(), kCached);
    // "Args[5]" shows that the open parameter reached the new panel; other trace entries are
    // allowed.
    EXPECT_THAT(ProbeTrace::Take(), testing::IsSupersetOf({"Args[5]", "Arrived"}));

    FromPlainPanel().Open();
    RunFrames();
    EXPECT_EQ(ui().GetPanelCount(), 1) << "without a next panel it only closes the last";
    EXPECT_FALSE(Open(EngineUI::TransitionPanel)) << "without a builder it closes at once";
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(TransitionTest, ColorFadeCoversTheSwap) {
    const auto fade = Open(EngineUI::ColorFadeTransition, {FromPlainPanel().SetNextPanelUIID(kLayered)});
    const Ref<Image> cover = fade->node().GetInChildren<Image>();
    RunSeconds(0.25);
    EXPECT_NEAR(cover->alpha(), 0.5, 0.05);
    // Half covered, the old panel must still exist; the swap waits until the cover is almost
    // opaque.
    EXPECT_TRUE(ui().FindPanel(kPlain));

    ASSERT_TRUE(RunUntil([] { return ui().HasPanelActiveInScene(kLayered); }));
    EXPECT_GT(cover->alpha(), 0.95);
    EXPECT_FALSE(ui().FindPanel(kPlain));
    RunSeconds(1.1);
    EXPECT_EQ(ui().GetPanelCount(), 1);
    EXPECT_EQ(ProbeTrace::Take().back(), "Arrived");
}

}  // namespace
}  // namespace Testing
