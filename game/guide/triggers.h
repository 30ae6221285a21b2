#pragma once

#include <string>

#include "framework/guide/triggers/event_triggers.h"
#include "game/event_id.h"
#include "game/scenes/scene_base.h"

namespace Meridel::Game {

/// Ready while the scene that it last saw is the named one; until the first change that is the boot scene.
class EnterSceneTrigger final : public AbstractTrigger {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;
    [[nodiscard]] bool isReady() const override { return m_CurScene == m_TarScene; }

private:
    void OnStart() override;
    void LookAtScene();

    SceneEnum m_CurScene = SceneEnum::Boots;
    SceneEnum m_TarScene = SceneEnum::Boots;
};

/// Ready while the last OnPanelClose that it heard carried the name in its parameter.
class UICloseTrigger final : public AbstractTrigger {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_PanelName = GuideParam::AsText(param[0]); }
    [[nodiscard]] bool isReady() const override { return !m_TempName.empty() && m_TempName == m_PanelName; }

private:
    void OnStart() override;
    void OnPanelClose(int key, const Args& args);

    std::string m_PanelName;
    std::string m_TempName;
};

struct BoosterTrigger final : HeardEventTrigger {
    BoosterTrigger() : HeardEventTrigger(EventID::OnFindBooster) {}
};

struct LevelBeginTrigger final : HeardEventTrigger {
    LevelBeginTrigger() : HeardEventTrigger(EventID::OnLevelBegin) {}
};

struct GuidePropertyCompleteTrigger final : HeardEventTrigger {
    GuidePropertyCompleteTrigger() : HeardEventTrigger(EventID::OnGuidePropertyComplete, Memory::UntilRestart) {}
};

struct CheckBtnEnableTrigger final : HeardEventTrigger {
    CheckBtnEnableTrigger() : HeardEventTrigger(EventID::UnLockPicBtn, Memory::UntilRestart) {}
};

/// Reports its event but is never ready: the game has neither experience nor tasks.
class NeverReadyTrigger : public AbstractTrigger {
public:
    [[nodiscard]] bool isReady() const override { return false; }

protected:
    NeverReadyTrigger(EventID eventID, bool reportsAtStart) : m_EventID(eventID), m_ReportsAtStart(reportsAtStart) {}

private:
    void OnStart() override;

    EventID m_EventID;
    bool m_ReportsAtStart;
};

struct ExpMaxTrigger final : NeverReadyTrigger {
    ExpMaxTrigger() : NeverReadyTrigger(EventID::UpdateExpGuide, true) {}
};

struct TaskCompleteTrigger final : NeverReadyTrigger {
    TaskCompleteTrigger() : NeverReadyTrigger(EventID::TaskStateChanged, true) {}
};

/// Parameter: a task's id.
class TaskStartTrigger final : public NeverReadyTrigger {
public:
    TaskStartTrigger() : NeverReadyTrigger(EventID::OnTaskAdd, false) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;

private:
    int m_NeedTaskId = 0;
};

}  // namespace Meridel::Game
