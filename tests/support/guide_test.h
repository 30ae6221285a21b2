#pragma once

#include <string>
#include <vector>

#include "framework/guide/guide_mgr.h"
#include "tests/support/ui_test.h"

namespace Testing {

struct GuideRow {
    int id;
    std::string trigger = "EmptyTrigger";
    int require = 0;
    std::string jump = {};
};

struct StepRow {
    int id;
    std::string command;
    std::string trigger = "EmptyTrigger";
    int require = 0;
    bool keyFrame = false;
    int guide = 1;
};

// The texts of the two table files, with the same CommonParam in every row.
std::string GuideTable(const std::vector<GuideRow>& rows, std::string_view common);
std::string StepTable(const std::vector<StepRow>& rows, std::string_view common);

/// The panel GuideStage, open, for guides whose common entries #0 to #5 find its nodes.
class GuideTest : public UITest {
protected:
    static constexpr int kStage = 900;
    static constexpr std::string_view kFinders =
        "UINodeFinder:GuideStage,Left;UINodeFinder:GuideStage,Right;UINodeFinder:GuideStage,Origin;"
        "UINodeFinder:GuideStage,Off;UINodeFinder:GuideStage,Off/On;UINodeFinder:GuideStage,List";

    void SetUp() override;

    static void LoadTables(const std::vector<GuideRow>& guides, const std::vector<StepRow>& steps);
    /// Starts guide 1 with these steps. Runs no frame.
    static void Play(const std::vector<StepRow>& steps);
    /// One command or trigger, made from a table's text, outside any step.
    static std::unique_ptr<Torvik::AbstractGuideCommand> MakeCommand(std::string_view text);
    static std::unique_ptr<Torvik::ITrigger> MakeTrigger(std::string_view text);

    static Platform::Node& Widget(std::string_view path, Platform::EnumValue panel = kStage);
    static bool IsOpen(Platform::EnumValue panel) { return ui().HasPanelActiveInScene(panel); }
    static bool IsDone(int guide = 1) { return Torvik::GuideMgr::IsGuideFinish(guide); }
    static void Send(Platform::EnumValue key, const Platform::Args& args = {}) {
        Torvik::EventSystem::S().Send(key, args);
    }
    /// Has the triggers look at the panels again.
    void ReSort();

    /// The labels of the steps' analytics events, such as "Start_1", and the names of the clicked buttons.
    std::vector<std::string> m_Trace;
};

}  // namespace Testing
