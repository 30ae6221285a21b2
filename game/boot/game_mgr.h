#pragma once

#include <string_view>

#include "framework/core/actor/abstract_module_mgr.h"
#include "framework/core/singleton/mono_singleton.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Owns the game's modules and its start process. Play begins when the logo has had its time, the start process has
/// ended and the player has answered the permission request, in whatever order.
class GameMgr final : public AbstractModuleMgr, public ISingleton {
public:
    static constexpr std::string_view kSingletonPath = "[Game]/GameMgr";
    static GameMgr& S() { return *MonoSingleton::Obtain<GameMgr>(); }

    void OnSingletonInit() override;
    void Init() {}
    void InitGameMgr();

protected:
    void OnActorAwake() override { ShowLogoPanel(); }
    void OnActorStart() override;

private:
    static void AppropriateLongScreen();
    void ShowLogoPanel();

    void OnLogoPanelFinish() { CountStartSignal(); }
    void OnStartProcessFinish() { CountStartSignal(); }
    void OnPemissionCallBack() { CountStartSignal(); }
    void CountStartSignal();
    void TryStartGameplay() const;

    int m_GameplayInitSchedule = 0;
};

}  // namespace Meridel::Game
