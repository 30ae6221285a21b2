#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/guide/guide.h"
#include "framework/guide/script/guide_factory.h"
#include "framework/guide/td_guide.h"

namespace Torvik {

/// Runs the tutorials of the tables "guide" and "guide_step", and keeps their progress in the DataRecord: a finished
/// guide never runs again, and an unfinished one resumes after its last key frame.
class GuideMgr final : public TMonoSingleton<GuideMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Game]/GuideMgr";

    /// Registers the framework's own classes and enums.
    void OnSingletonInit() override;
    void LateUpdate() override { m_FinishedGuides.clear(); }

    // Each lets guide texts name a class.
    template <class T>
    void RegisterGuideCommand(std::string_view name) {
        GuideCommandFactory::S().Register<T>(name);
    }
    template <class T>
    void RegisterGuideTrigger(std::string_view name) {
        GuideTriggerFactory::S().Register<T>(name);
    }
    template <class T>
    void RegisterRuntimeParam(std::string_view name) {
        RuntimeParamFactory::S().Register<T>(name);
    }

    /// Once, when the tables are read and the application's classes registered. Later rows are started first.
    void StartGuideTrack();
    void AddTrackingGuide(std::unique_ptr<Guide> guide);
    /// Records it as finished, and starts the guides that wait for it.
    void FinishGuide(const Guide& guide);
    /// Starts every waiting guide whose required one is finished.
    void ReCheckUnTrackGuide();

    [[nodiscard]] static bool IsGuideFinish(int guideID);
    static void SaveFinishGuideID(int guideID);
    /// The guide resumes with the steps whose ids are above this.
    [[nodiscard]] static int GetGuideLastStep(int guideID);
    /// Stores the last key frame at or before a finished step.
    static void FinishStep(const GuideStep& step);

    [[nodiscard]] static std::string GetGuideKey(int guideID) { return "guide_" + std::to_string(guideID); }
    [[nodiscard]] static std::string GetLastKeyStepKey(int guideID) { return "guidekey_" + std::to_string(guideID); }

private:
    Guide& CreateGuide(const TDGuide& row);
    bool TrackOrSkip(Guide& guide);
    bool ReleaseWaiting(const Delegate<bool(int requiredID)>& isMet);
    void Retire(const Guide& guide);

    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;
    std::vector<const TDGuide*> m_UnTrackingGuide;
    /// Kept until late in the frame, because a guide ends from inside its own commands and triggers.
    std::vector<std::unique_ptr<Guide>> m_FinishedGuides;
};

}  // namespace Torvik
