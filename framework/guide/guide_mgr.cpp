/*
 * Decides which tutorials run and when the waiting ones are released. StartGuideTrack sorts the
 * unfinished table rows into guides to start and rows that wait for another guide, and FinishGuide
 * later releases the rows that wait for the guide that has ended. A guide whose StartTrack returns
 * false counts as finished, so it can release others too, and the release is repeated until a pass
 * skips none. Progress lives in the DataRecord under two keys per guide, one for its end and one
 * for its last key frame.
 */
#include "framework/guide/guide_mgr.h"

#include <algorithm>

#include "framework/core/save/data_record.h"
#include "framework/guide/commands/button_commands.h"
#include "framework/guide/commands/highlight_command.h"
#include "framework/guide/commands/panel_commands.h"
#include "framework/guide/commands/simple_commands.h"
#include "framework/guide/finders/mono_func_call.h"
#include "framework/guide/script/guide_names.h"
#include "framework/guide/td_guide_step.h"
#include "framework/guide/triggers/event_triggers.h"
#include "framework/guide/triggers/ui_triggers.h"
#include "framework/ui/manager/engine_ui.h"

namespace Torvik {

void GuideMgr::OnSingletonInit() {
    // Guide texts refer to these names, so renaming one here breaks the texts that use it: an
    // entry with an unknown name is logged and left out.
    RegisterGuideCommand<ButtonHackCommand>("ButtonHackCommand");
    RegisterGuideCommand<DelayCommand>("DelayCommand");
    RegisterGuideCommand<HighlightUICommand>("HighlightUICommand");
    RegisterGuideCommand<GuideHandCommand>("GuideHandCommand");
    RegisterGuideCommand<PlayAudioCommand>("PlayAudioCommand");
    RegisterGuideCommand<EventPauseCommand>("EventPauseCommand");
    RegisterGuideCommand<MonoFuncCall>("MonoFuncCall");
    RegisterGuideCommand<OpenPanelCommand>("OpenPanelCommand");
    RegisterGuideCommand<ButtonCommand>("ButtonCommand");

    RegisterGuideTrigger<TopPanelTrigger>("TopPanelTrigger");
    RegisterGuideTrigger<UINodeVisibleTrigger>("UINodeVisibleTrigger");
    RegisterGuideTrigger<EventTrigger>("EventTrigger");
    RegisterGuideTrigger<EmptyTrigger>("EmptyTrigger");

    RegisterRuntimeParam<UINodeFinder>("UINodeFinder");
    // Registered a second time because commands and runtime parameters come from separate
    // factories.
    RegisterRuntimeParam<MonoFuncCall>("MonoFuncCall");

    GuideNames::S().AddEnum<EngineEventID>("Torvik.EngineEventID");
    GuideNames::S().AddEnum<EngineUI>("Torvik.EngineUI");
}

void GuideMgr::StartGuideTrack() {
    // These pointers stay usable while guides end inside the loop below, since Retire moves the
    // owning pointer and leaves the Guide itself in place.
    std::vector<Guide*> guides;
    for (const TDGuide& row : TDGuideTable::dataList()) {
        if (IsGuideFinish(row.id())) continue;
        if (row.requireGuideId() <= 0 || IsGuideFinish(row.requireGuideId())) {
            guides.push_back(&CreateGuide(row));
        } else {
            m_UnTrackingGuide.push_back(&row);
        }
    }

    bool hasSkipped = false;
    for (auto guide = guides.rbegin(); guide != guides.rend(); ++guide) hasSkipped |= !TrackOrSkip(**guide);
    // TrackOrSkip records a skipped guide but releases nothing, so the rows that wait for it are
    // handled here.
    if (hasSkipped) ReCheckUnTrackGuide();
}

void GuideMgr::AddTrackingGuide(std::unique_ptr<Guide> guide) {
    if (guide) m_TrackingGuideList.push_back(std::move(guide));
}

Guide& GuideMgr::CreateGuide(const TDGuide& row) {
    AddTrackingGuide(std::make_unique<Guide>(row.id()));
    return *m_TrackingGuideList.back();
}

/// False when the guide is skipped, which counts as finished.
bool GuideMgr::TrackOrSkip(Guide& guide) {
    if (guide.StartTrack()) return true;
    Retire(guide);
    return false;
}

void GuideMgr::FinishGuide(const Guide& guide) {
    Retire(guide);
    // If a released guide is skipped, the rows that wait for that one are due as well, which takes
    // the full check.
    if (ReleaseWaiting([&guide](int requiredID) { return requiredID == guide.guideID(); })) ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    // With guides 1, 2 and 3 in table order, each requiring the one before, 1 finished and 2
    // without triggers, the first pass meets 3 too early and skips 2, and the second releases 3. A
    // pass that returns true has removed a row, so the loop ends.
    while (ReleaseWaiting(&IsGuideFinish)) {
    }
}

/// Whether any of the released guides was skipped.
bool GuideMgr::ReleaseWaiting(const Delegate<bool(int)>& isMet) {
    bool hasSkipped = false;
    // A released guide may finish at once, and release others from inside this walk.
    const std::vector<const TDGuide*> rows(m_UnTrackingGuide.rbegin(), m_UnTrackingGuide.rend());
    for (const TDGuide* row : rows) {
        // The erase also claims the row: if it removes nothing, a nested release has already
        // started this guide.
        if (isMet(row->requireGuideId()) && std::erase(m_UnTrackingGuide, row) > 0) {
            hasSkipped |= !TrackOrSkip(CreateGuide(*row));
        }
    }
    return hasSkipped;
}

void GuideMgr::Retire(const Guide& guide) {
    const auto found = std::ranges::find(m_TrackingGuideList, &guide, &std::unique_ptr<Guide>::get);
    if (found != m_TrackingGuideList.end()) {
        m_FinishedGuides.push_back(std::move(*found));
        m_TrackingGuideList.erase(found);
    }
    SaveFinishGuideID(guide.guideID());
}

bool GuideMgr::IsGuideFinish(int guideID) {
    return DataRecord::S().GetBool(GetGuideKey(guideID));
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S().SetBool(GetGuideKey(guideID), true);
    DataRecord::S().Save();
}

int GuideMgr::GetGuideLastStep(int guideID) {
    if (const int stored = DataRecord::S().GetInt(GetLastKeyStepKey(guideID)); stored > 0) return stored;
    // A first step of 301 gives 300, so that 301 itself is still to do. -1 means that no first
    // step was found.
    const TDGuideStep* first = TDGuideStepTable::GetGuideFirstStep(guideID);
    return first ? first->id() - 1 : -1;
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const TDGuideStep* finished = TDGuideStepTable::GetData(step.stepID());
    if (!finished) return;
    int keyFrame = 0;
    // With key frames 12 and 14, finishing step 13 gives 12 and finishing 14 gives 14.
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(finished->guideID())) {
        if (row->keyFrame() && row->id() <= finished->id()) keyFrame = std::max(keyFrame, row->id());
    }

    const std::string key = GetLastKeyStepKey(finished->guideID());
    // Keeps the progress from moving back when an earlier step ends after a later one.
    if (keyFrame <= DataRecord::S().GetInt(key)) return;
    DataRecord::S().SetInt(key, keyFrame);
    DataRecord::S().Save();
}

}  // namespace Torvik
