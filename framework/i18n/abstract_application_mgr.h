#pragma once

#include "framework/core/event/event_system.h"
#include "framework/core/singleton/mono_singleton.h"
#include "framework/i18n/i18_mgr.h"

namespace Torvik {

/// The base of an application's manager: runs the start sequence on its first frame, beginning with the language, and
/// turns pause, focus and quit into events on the global bus.
template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    void StartApp() {
        I18Mgr::S().Init();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

    void Start() override { StartApp(); }
    void Update() override { onApplicationUpdate(); }

    void OnApplicationPause(bool paused) override {
        EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, paused);
        EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, paused);
    }

    void OnApplicationFocus(bool focused) override {
        EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, focused);
        EventSystem::S().Send(EngineEventID::OnAfterApplicationFocusChange, focused);
    }

    void OnApplicationQuit() override {
        MonoSingleton::setIsApplicationQuit(true);
        EventSystem::S().Send(EngineEventID::OnApplicationQuit);
    }

    /// Called in every frame.
    Action onApplicationUpdate;

protected:
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}
};

}  // namespace Torvik
