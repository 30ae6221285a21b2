/*
 * Takes the game from its logo to the start of play. The logo's finish, the end of the start
 * process and the permission callback each add one to a shared counter, and gameplay starts when
 * it reaches three.
 */
#include "game/boot/game_mgr.h"

#include "framework/core/log/log.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/boot/gameplay_mgr.h"
#include "game/boot/modules/ui_data_module.h"
#include "game/boot/start_process_module.h"
#include "game/define.h"
#include "game/ui_id.h"
#include "platform/engine/screen.h"

namespace Meridel::Game {
namespace {

constexpr int kStartSignals = 3;

}  // namespace

void GameMgr::OnSingletonInit() {
    EventSystem::S().Register(SDKEventID::OnPemissionCallBack, {this, &GameMgr::OnPemissionCallBack});
}

void GameMgr::InitGameMgr() {
    Log::i("Init[GameMgr]");
    AppropriateLongScreen();
}

void GameMgr::AppropriateLongScreen() {
    // A 1080 by 2400 screen is taller than 2 * 1080 = 2160, so its panels get the top offset; one
    // of exactly 1080 by 2160 is left alone.
    if (Screen::height() <= 2 * Screen::width()) return;
    RectTransform& panels = RectTransform::Of(*UIMgr::S().uiRoot()->panelRoot());
    panels.setOffsetMax({panels.offsetMax().x, -Define::LONG_SCREEN_OFFSET_TOP});
}

void GameMgr::ShowLogoPanel() {
    UIDataModule::RegisterStaticPanel();
    UIMgr::S().OpenTopPanel(UIID::LogoPanel, {}, {Action(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnActorStart() {
    AddMonoCom<StartProcessModule>().SetFinishListener({this, &GameMgr::OnStartProcessFinish});
}

void GameMgr::CountStartSignal() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() const {
    // Equality keeps a fourth signal, which makes the counter 4, from starting gameplay again.
    if (m_GameplayInitSchedule == kStartSignals) GameplayMgr::S().InitGameplay();
}

}  // namespace Meridel::Game
