/*
 * Checks pages that live on panels, sprite lookup, sub-element animations and chains of panels.
 * The tests open probe panels through the shared fixture, let frames or seconds pass, then compare
 * the probe trace, the log or the shown state with what is expected. Taking the trace also empties
 * it, so a test takes it once before the part it wants to judge.
 */
#include "framework/ui/page/panel_chain.h"
#include "tests/framework/ui/probe_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;

using PageTest = ProbeTest;

// Puts opens and closes into one list, so their order can be checked along with the names. The
// names are copied because a string_view need not outlive the call.
struct RecordingLogger final : IPanelEventLogger {
    void LogPanelOpen(std::string_view name, PanelEventLogType) override { lines.push_back("+" + std::string(name)); }
    void LogPanelClose(std::string_view name, PanelEventLogType) override { lines.push_back("-" + std::string(name)); }

    std::vector<std::string> lines;
};

TEST_F(PageTest, PageLivesWithItsPanelAndOnlyThePanelIsReported) {
    RecordingLogger logger;
    ui().setPanelEventLogger(&logger);
    // The logger is already set here, yet the mask must not turn up in its lines at the end.
    Open(EngineUI::MaskPanel);
    const Ref<AbstractPanel> panel = Open(kCached);
    ProbeTrace::Take();

    std::vector<Ref<AbstractPage>> pages;
    // Three requests give two pages: the second singleton request returns the first page, and the
    // non-singleton one makes another. Hence two PageInit and PageOpen pairs below.
    for (const bool singleton : {true, true, false}) {
        panel->AttachPage(
            kPage, panel->node(), [&](AbstractPage& page) { pages.emplace_back(page); }, singleton);
    }
    EXPECT_THAT(pages, ElementsAre(panel->GetPage(kPage), panel->GetPage(kPage), testing::Ne(panel->GetPage(kPage))));
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("PageInit", "PageOpen", "PageInit", "PageOpen"));
    EXPECT_EQ(RectTransform::Of(pages[0]->node()).anchoredPosition(), Vector2(30, 40));

    int heard = 0;
    pages[0]->RegisterEvent(7, [&] { ++heard; });
    EventSystem::S().Send(7);
    pages[0]->CloseSelfPanel();
    // The page's registration ends when its panel closes, so this second send must leave the
    // counter at 1.
    EventSystem::S().Send(7);
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("Close", "PageClose", "PageClose", "Hide"));
    EXPECT_THAT(logger.lines, ElementsAre("+ProbePanel", "-ProbePanel"));
}

TEST_F(PageTest, SpritesOutsideItsAtlasesAreFoundOnlyGlobally) {
    const Ref<AbstractPanel> panel = Open(kPlain);
    EXPECT_FALSE(panel->FindSprite("Resources/UI/Kit/KitHand", false));
    EXPECT_TRUE(panel->FindSprite("Resources/UI/Kit/KitHand", true));
    EXPECT_EQ(m_Log.Count("Not Find Sprite:"), 1);
}

TEST_F(PageTest, AnimatedPanelReportsItsStepsAndEachSubElementThatFinishes) {
    const Ref<ProbeDialog> dialog = Open<ProbeDialog>(kDialog);
    std::string calls;
    // Asking for the panel's own name must call nothing back: the final string holds no "own ".
    dialog->ShowSubElements("ProbeDialog", [&] { calls += "own "; });
    // Two hints share a name; the second takes 0.9 s to come in.
    for (const std::string name : {"first ", "second "}) {
        dialog->ShowSubElements("Hint", [&calls, name] { calls += name; });
        RunSeconds(0.6);
        // After 0.6 s one hint has reported; the slower one needs 0.9 s and has done so by 1.6 s.
        EXPECT_TRUE(calls.ends_with(name) && !calls.ends_with(name + name)) << calls;
        RunSeconds(1);
        EXPECT_TRUE(calls.ends_with(name + name)) << calls;
        dialog->HideSubElements("Hint");
        RunSeconds(1);
    }
    EXPECT_EQ(calls, "first first second second ");

    dialog->HideSelfWithAnim();
    EXPECT_TRUE(dialog);
    RunSeconds(1);
    EXPECT_FALSE(dialog);
    for (const std::string step : {"show in", "end in", "show out", "end out"})
        EXPECT_EQ(m_Log.Count("ProbeDialog " + step), 1) << step;
}

TEST_F(PageTest, ChainShowsOnlyItsTopHoweverFastItGrows) {
    // With 0 frames between them, the three opens land in the same frame, and the result must be
    // the same.
    for (const int frames : {1, 0}) {
        PanelChain chain;
        for (const Probes id : {kPlain, kLayered, kMany}) {
            chain.Open(id);
            RunFrames(frames);
        }
        RunFrames();
        EXPECT_TRUE(!IsShown(*ui().FindPanel(kPlain)) && !IsShown(*ui().FindPanel(kLayered)) &&
                    IsShown(*ui().FindPanel(kMany)));

        chain.CloseTopPanel();
        RunFrames();
        EXPECT_TRUE(!IsShown(*ui().FindPanel(kPlain)) && IsShown(*ui().FindPanel(kLayered)));
        EXPECT_TRUE(ui().FindPanel(kLayered)->hasOpen());
        ui().DestroyAllPanel();
    }
}

TEST_F(PageTest, ChainEntryClosedBeforeItsFirstFrameIsClosed) {
    // The list is built before the first round, so the layered panel is open in both rounds and
    // accounts for the expected count of 1.
    for (const Ref<AbstractPanel>& master : {Ref<AbstractPanel>(), Open(kLayered)}) {
        PanelChain chain;
        chain.Open(kPlain, master);
        chain.CloseTopPanel();
        // A second close must change nothing, even though no frame has passed since the open.
        chain.CloseTopPanel();
        RunFrames(2);
        EXPECT_EQ(ui().GetPanelCount(), 1);
    }
}

}  // namespace
}  // namespace Testing
