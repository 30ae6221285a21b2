/*
 * Carries out the boot steps behind ApplicationMgr's overrides: loop and tween settings first,
 * then the game manager, the ads and the SDKs. AppLoader sets this off merely by asking for the
 * singleton.
 */
#include "game/boot/application_mgr.h"

#include "framework/ads/connect_ads.h"
#include "framework/core/log/log.h"
#include "framework/core/save/player_notice.h"
#include "framework/sdk/sdk_mgr.h"
#include "framework/ui/panels/float_message.h"
#include "game/boot/game_mgr.h"
#include "platform/engine/application.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void ApplicationMgr::InitThirdLibConfig() {
    Application::S().targetFrameRate = 60;
    Application::S().vSyncCount = 0;
    Tweens::SetDefaultEase(Ease::Linear);
    PlayerNotice::S().show = [](std::string_view text) { FloatMessage::S().ShowMsg(text); };
    // Init has an empty body; S() obtains the manager, which registers for the permission event
    // before SDKMgr is initialised.
    GameMgr::S().Init();
    ConnectAdsToServices();
    SDKMgr::S().Init();
}

void ApplicationMgr::InitAppEnvironment() {
    Application::S().sleepTimeout = Application::kNeverSleep;
}

void ApplicationMgr::StartGame() {
    GameMgr::S().InitGameMgr();
}

void AppLoader::Awake() {
    ApplicationMgr::S();
    Log::i("Init[{0}]", ApplicationMgr::kSingletonName);
}

}  // namespace Meridel::Game
