/*
 * Starts play and then keeps the save current. StartGameplay creates the player data, registers
 * the event handlers and sets the scene logic going; the first arrival in the home scene starts a
 * repeating record of the play time. Losing focus and quitting save as well, outside that rhythm.
 */
#include "game/boot/gameplay_mgr.h"

#include "framework/core/time/time_stamps.h"
#include "framework/core/time/timer.h"
#include "framework/core/util/random_helper.h"
#include "framework/res/audio/audio_mgr.h"
#include "framework/res/audio/sound_button.h"
#include "framework/table/td_const.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/effects/effect_control.h"
#include "game/event_id.h"
#include "game/scenes/scene_logic_mgr.h"
#include "game/tables/const_type.h"
#include "game/tips/test_guide_mgr.h"
#include "game/ui_id.h"
#include "platform/base/text/format.h"
#include "platform/engine/application.h"
#include "platform/engine/input/input.h"
#include "platform/host/host.h"

namespace Meridel::Game {
namespace {

constexpr double kSecondsBetweenTimeRecords = 60;

}  // namespace

void GameplayMgr::InitGameplay() {
    Input::setMultiTouchEnabled(false);
    StartGameplay();
}

void GameplayMgr::StartGameplay() {
    UIMgr::S().ClosePanelAsUIID(UIID::LogoPanel);
    // Comes before the handlers are registered and the analytics are reset, as both go through
    // PlayerInfoMgr.
    m_PlayInfoMgr = std::make_unique<PlayerInfoMgr>();
    // From here on an end for damage in the package saves the progress that has loaded.
    Application::BeginPlay();

    EventSystem& events = EventSystem::S();
    events.Register(EngineEventID::OnApplicationPauseChange, {this, &GameplayMgr::OnGamePauseChange});
    events.Register(EngineEventID::OnApplicationFocusChange, {this, &GameplayMgr::OnGameFocusChange});
    events.Register(EngineEventID::OnApplicationQuit, {this, &GameplayMgr::OnGameQuit});
    // Registered before SceneLogicMgr is initialised below, so that the load of the first scene
    // cannot be missed.
    events.Register(EventID::OnSceneLoaded, {this, &GameplayMgr::OnSceneLoaded});

    InitAudio();
    InitGamePool();
    TestGuideMgr::S().Init();
    SceneLogicMgr::S().Init();
    ResetCommomAnalysisData();
}

void GameplayMgr::OnSceneLoaded() {
    // The play-time record, which saves at once, starts in the mine: a run that fails on the way there, for damaged
    // content, must leave the save as it was.
    if (SceneLogicMgr::S().CurSceneEnum() != SceneEnum::Home || Application::S().failure) return;
    // The record must start only once: if this handler stayed registered, each later return to the
    // home scene would add another endless timer.
    EventSystem::S().UnRegister(EventID::OnSceneLoaded, {this, &GameplayMgr::OnSceneLoaded});
    CheckTimeReward(false);
}

void GameplayMgr::ResetCommomAnalysisData() {
    PlayerInfoMgr::ResetCommomAnalysisData();
}

void GameplayMgr::InitAudio() {
    PlayBGM("BGM", 1);
    SoundButton::setDefaultClickSound(TDConstTable::QueryString(ConstType::SOUND_DEFAULT_BUTTON, ""));
}

void GameplayMgr::PlayBGM(std::string_view name, float volume) {
    AudioMgr& audio = AudioMgr::S();
    // PlayBg runs first, because its result tells SetVolume which sound to change.
    audio.SetVolume(audio.PlayBg(name), volume);
}

void GameplayMgr::PlayTokenSound() {
    // The upper bound is not drawn, so the names run from audio_coinsget1 to audio_coinsget3.
    AudioMgr::S().PlaySound(Format("audio_coinsget{0}", RandomHelper::Range(1, 4)));
}

void GameplayMgr::InitGamePool() {
    EffectControl::S().InitEffectControl();
}

bool GameplayMgr::CheckisOnline() const {
    return Host::isNetworkReachable();
}

void GameplayMgr::CheckTimeReward(bool isPauseCheck) {
    // Only the call from the scene load passes false. Coming back from a pause passes true and
    // starts nothing, since the timer from the scene load is still there.
    if (!isPauseCheck) StartTimeRecord();
}

void GameplayMgr::StartTimeRecord() {
    // The direct call records without waiting for the timer, which then repeats every 60 seconds.
    // The count is ignored, so 0 serves as well as any other.
    OnGameTimeRecord(0);
    m_GameplayTimer =
        Timer::S().Post2Really({this, &GameplayMgr::OnGameTimeRecord}, kSecondsBetweenTimeRecords, Timer::kForever);
}

void GameplayMgr::OnGameTimeRecord(int) {
    // The player data must exist by now, as the pointer is followed unchecked. Both changes come
    // before the save, so that one write holds them together.
    GameData& data = *PlayerInfoMgr::data();
    data.SetLastPlayTime(CustomExtensions::GetTimeStamp());
    data.ResetDailyParams();
    PlayerInfoMgr::Save(false);
}

void GameplayMgr::OnGamePauseChange(int, const Args& args) {
    // A true argument means that the pause begins; only the return from it goes on.
    if (args[0].As<bool>()) return;
    Log::i("Game Unpause.");
    CheckTimeReward(true);
}

void GameplayMgr::OnGameFocusChange(int, const Args& args) {
    // Only the loss of focus saves; regaining it changes nothing.
    if (!args[0].As<bool>()) PlayerInfoMgr::Save(false);
}

void GameplayMgr::OnGameQuit() {
    PlayerInfoMgr::Save(false);
}

}  // namespace Meridel::Game
