#pragma once

#include "framework/core/event/event_register_helper.h"
#include "framework/core/time/timer.h"
#include "framework/guide/script/guide_param.h"

namespace Torvik {

/// What a command knows of the step that runs it.
class ICommandOwner : public Object {
public:
    virtual void OnCommandFinish() = 0;
};

/// Something that a step does while it is active. After an interruption the same object is started again. The
/// listeners, timers and per-frame calls that it takes from this class end when it finishes.
class AbstractGuideCommand : public Object, public IParamReceiver {
public:
    [[nodiscard]] Ref<ICommandOwner> guideStep() const { return m_GuideStep; }
    void setGuideStep(Ref<ICommandOwner> step) { m_GuideStep = step; }

    void Start();
    /// `forceClean` says that the step is interrupted, not done.
    void Finish(bool forceClean);
    /// Ends the whole step, this command included, before it returns. Does nothing unless the command is running.
    void FinishStep();

protected:
    virtual void OnStart() {}
    /// Undoes OnStart, and may run inside it.
    virtual void OnFinish(bool /*forceClean*/) {}
    /// Between StartWatching and StopWatching.
    virtual void OnFrame() {}

    /// Listens on the global bus.
    void Listen(EnumValue key, const OnEvent& listener);
    void FinishStepOn(EnumValue key) { Listen(key, {this, &AbstractGuideCommand::FinishStep}); }
    void HoldTimer(int id) { m_Timers.Add(id); }
    void StartWatching();
    void StopWatching();

private:
    void Update();

    Ref<ICommandOwner> m_GuideStep;
    bool m_IsRunning = false;
    bool m_IsWatching = false;
    EventRegisterHelper m_Events{EventSystem::S()};
    TimerHelper m_Timers;
};

/// A command whose first parameter names a node.
class NodeCommand : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Finder = GuideParam::AsFinder(param[0]); }

protected:
    [[nodiscard]] Ref<Node> FindTarget() const { return m_Finder ? m_Finder->FindNode(false) : nullptr; }

private:
    FinderPtr m_Finder;
};

}  // namespace Torvik
