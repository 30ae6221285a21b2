#include "tests/support/guide_test.h"

#include <fmt/format.h>

#include "framework/guide/guide_analytics.h"
#include "framework/guide/td_guide_step.h"
#include "platform/engine/canvas/controls/button.h"

namespace Testing {

using namespace Torvik;

std::string GuideTable(const std::vector<GuideRow>& rows, std::string_view common) {
    std::string text =
        "-\t-\t-\t-\t-\nint\tstring\tstring\tint\tstring\nId\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";
    for (const auto& [id, trigger, require, jump] : rows) {
        text += fmt::format("{}\t{}\t{}\t{}\t{}\n", id, trigger, common, require, jump);
    }
    return text;
}

std::string StepTable(const std::vector<StepRow>& rows, std::string_view common) {
    std::string text =
        "-\t-\t-\t-\t-\t-\t-\nint\tint\tstring\tstring\tstring\tint\tbool\n"
        "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";
    for (const auto& [id, command, trigger, require, keyFrame, guide] : rows) {
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", id, guide, trigger, command, common, require, keyFrame);
    }
    return text;
}

void GuideTest::SetUp() {
    UITest::SetUp();
    UIDataTable::AddPanelData(kStage, nullptr, "GuideStage");
    UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, nullptr, "Guide/HighlightMaskPanel");
    UIDataTable::AddPanelData(EngineUI::GuideHandPanel, nullptr, "Guide/GuideHandPanel");
    Open(kStage);
    RunFrames();
    for (const char* name : {"Left", "Right"}) {
        Widget(name).Get<Button>()->onClick.Add([this, name] { m_Trace.emplace_back(name); });
    }
    GuideAnalytics::S().customEvent = [this](std::string_view id, std::string_view label) {
        EXPECT_EQ(id, "Guide");
        m_Trace.emplace_back(label);
    };
    GuideMgr::S();
}

void GuideTest::LoadTables(const std::vector<GuideRow>& guides, const std::vector<StepRow>& steps) {
    TDGuideTable::Parse(GuideTable(guides, kFinders));
    TDGuideStepTable::Parse(StepTable(steps, kFinders));
}

void GuideTest::Play(const std::vector<StepRow>& steps) {
    LoadTables({{1}}, steps);
    GuideMgr::S().StartGuideTrack();
}

std::unique_ptr<AbstractGuideCommand> GuideTest::MakeCommand(std::string_view text) {
    return std::move(GuideConfigParamProcess::LoadCommands(text, std::string(kFinders)).at(0));
}

std::unique_ptr<ITrigger> GuideTest::MakeTrigger(std::string_view text) {
    return std::move(GuideConfigParamProcess::LoadTriggers(text, std::string(kFinders)).at(0));
}

Node& GuideTest::Widget(std::string_view path, EnumValue panel) {
    return *ui().FindPanel(panel)->node().Find(path);
}

void GuideTest::ReSort() {
    ui().SetPanelSortingOrderDirty();
    RunFrames();
}

}  // namespace Testing
