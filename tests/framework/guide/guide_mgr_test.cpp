/*
 * Tests the order in which guides and their steps start, wait for each other, overtake, break off
 * and finish. Play or LoadTables fills the tables, and after that an event, a tap or ReSort makes
 * the manager look at the triggers again. Many steps finish inside their own start, so the manager
 * comes back into its walk while an outer one is still running. The trace of starts and finishes
 * shows whether anything ran twice or was left out.
 */
#include "framework/core/save/data_record.h"
#include "framework/guide/td_guide_step.h"
#include "tests/support/fixtures/guide_test.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;

// Opens a panel and is done within its own start, which is what the cases on nested walks need.
const std::string kInstant = "OpenPanelCommand:Torvik.EngineUI,FloatMessagePanel";
const std::string kOnShare = "EventTrigger:Torvik.EngineEventID,OnShare2Social";

using GuideMgrTest = GuideTest;

TEST_F(GuideMgrTest, WhatFinishesInsideItsStartRunsOnceAndStartsNoMoreCommands) {
    Play({{1, kInstant + ";EventPauseCommand", "EmptyTrigger;UINodeVisibleTrigger:#0"},
          {2, kInstant + ";ButtonHackCommand:#0", "EmptyTrigger;EmptyTrigger", 1}});
    ReSort();
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Finish_1", "Start_2", "Finish_2"));
    EXPECT_EQ(m_Log.Count("#Guide Start:1"), 1);
    EXPECT_EQ(m_Log.Count("#Guide Finish:1"), 1);
    // Step 1 was over before its pause command had its turn. Had that command started anyway,
    // input would still be blocked here.
    EXPECT_EQ(ui().topPanelHideMask(), PanelHideMask::None);
    EXPECT_TRUE(IsDone() && IsOpen(EngineUI::FloatMessagePanel));
}

TEST_F(GuideMgrTest, SkippedEmptyAndInstantGuidesReleaseThoseThatWait) {
    // 1 jumps, 2 has no trigger, 3 no steps, 4 none left; 5 to 7 finish inside the walks that release them.
    DataRecord::S().SetInt("guidekey_4", 40);
    std::vector<StepRow> steps;
    for (const int guide : {1, 2, 4, 5, 6, 7, 8, 9})
        steps.push_back({.id = guide * 10, .command = kInstant, .guide = guide});
    LoadTables({{.id = 1, .jump = "UINodeVisibleTrigger:#0"},
                {2, "", 1},
                {3, "EmptyTrigger", 2},
                {4, "EmptyTrigger", 3},
                {5, "EmptyTrigger", 4},
                {6, "EmptyTrigger", 7},
                {7, "EmptyTrigger", 4},
                {8, kOnShare, 5, "UINodeVisibleTrigger:#3"},
                {9, "EmptyTrigger", 8}},
               steps);
    GuideMgr::S().StartGuideTrack();
    // The end of 4 releases 7 and 5, and later rows go first. 7 finishes at once and releases 6,
    // which runs in the nested walk before the outer one reaches 5.
    EXPECT_THAT(m_Trace, ElementsAre("Start_70", "Finish_70", "Start_60", "Finish_60", "Start_50", "Finish_50"));
    for (int guide = 1; guide <= 9; ++guide) EXPECT_EQ(IsDone(guide), guide <= 7) << guide;

    RunFrames();
    Send(EngineEventID::OnShare2Social);
    // Guide 8 waited for the event, and its end lets 9 run within the same call.
    EXPECT_TRUE(IsDone(8) && IsDone(9));
}

TEST_F(GuideMgrTest, LaterRowsActivateFirstAndFinishedOnesNever) {
    std::vector<int> activated;
    EventSystem::S().Register(EngineEventID::OnGuideIdChange,
                              [&](int, const Args& args) { activated.push_back(args[0].As<int>()); });
    // Guide 2 is done before tracking starts. It isn't activated, but it still releases 3, which
    // waits for it. The long delays keep the others from finishing, so the list holds first
    // activations alone.
    GuideMgr::SaveFinishGuideID(2);
    std::vector<StepRow> steps;
    for (const int guide : {1, 2, 3}) steps.push_back({.id = guide, .command = "DelayCommand:9", .guide = guide});
    LoadTables({{1}, {2}, {3, "EmptyTrigger", 2}}, steps);
    GuideMgr::S().StartGuideTrack();
    EXPECT_THAT(activated, ElementsAre(3, 1));
}

TEST_F(GuideMgrTest, ALaterStepOvertakesEarlierOnesAndStoresTheKeyFrameItPassed) {
    Play({{3, "EventPauseCommand"},
          {4, kInstant, "UINodeVisibleTrigger:#3", 0, true},
          {5, kInstant, kOnShare},
          {6, "ButtonCommand:#0", "EmptyTrigger", 5, true},
          {7, "ButtonCommand:#1", "EmptyTrigger", 6}});
    // With no key frame passed yet, the last step reads as one less than the first id, 3.
    EXPECT_EQ(GuideMgr::GetGuideLastStep(1), 2);
    Send(EngineEventID::OnShare2Social);
    EXPECT_THAT(m_Trace, ElementsAre("Start_3", "Start_5", "Finish_3", "Finish_5", "Start_6"));
    // Step 4 was passed over without a start, yet as a key frame it is stored. After a restart the
    // guide would go on behind it.
    EXPECT_EQ(GuideMgr::GetGuideLastStep(1), 4);

    RunFrames();
    Tap(Widget("Left"));
    EXPECT_EQ(GuideMgr::GetGuideLastStep(1), 6);
    // The key frame at 6 is stored, but step 7 is still to come.
    EXPECT_FALSE(IsDone());
    Tap(Widget("Right"));
    EXPECT_TRUE(IsDone());
}

TEST_F(GuideMgrTest, AnInterruptedStepCleansUpAndRunsAgain) {
    Play({{1, "HighlightUICommand:#0,false;GuideHandCommand:#0,false;DelayCommand:1", "UINodeVisibleTrigger:#0"}});
    RunSeconds(0.7);
    Widget("Left").SetActive(false);
    // The trigger no longer holds, so the step breaks off with 0.3 seconds of its delay left. The
    // second that follows must not finish it.
    ReSort();
    RunSeconds(1);
    // The false in the commands keeps both panels open after a normal end. Breaking off closes
    // them all the same.
    EXPECT_FALSE(IsDone() || IsOpen(EngineUI::HighlightMaskPanel) || IsOpen(EngineUI::GuideHandPanel));

    Widget("Left").SetActive(true);
    ReSort();
    RunSeconds(1.1);
    // The second start begins the delay from zero, which is why it gets the full 1.1 seconds.
    EXPECT_THAT(m_Trace, ElementsAre("Start_1", "Start_1", "Finish_1"));
    EXPECT_TRUE(IsOpen(EngineUI::HighlightMaskPanel) && IsOpen(EngineUI::GuideHandPanel)) << "They were to stay";
}

TEST_F(GuideMgrTest, ReferencesStayTextInATableWithoutCommonParams) {
    // The table has no column for common parameters, which is not the same as an empty one: #0 is
    // then plain text for the command and no invalid reference.
    TDGuideStepTable::Parse("-\t-\nint\tstring\nId\tCommand\n1\tPlayAudioCommand:#0\n");
    EXPECT_FALSE(TDGuideStepTable::GetData(1)->commonParam());
    EXPECT_EQ(GuideStep(1).LoadCommands().size(), 1u);
    EXPECT_FALSE(m_Log.Has("Invalid Param"));
}

}  // namespace
}  // namespace Testing
