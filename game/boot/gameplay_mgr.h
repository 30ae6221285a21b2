#pragma once

#include <memory>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/graphics/sprites_data.h"
#include "game/data/player_info_mgr.h"

namespace Meridel::Game {

/// Starts play, and keeps the save file up to date while it lasts.
class GameplayMgr final : public TMonoSingleton<GameplayMgr> {
public:
    static constexpr std::string_view kSingletonName = "GameplayMgr";

    /// StartGameplay, with multi-touch off.
    void InitGameplay();
    /// Loads the save, starts the music and sets out for the home scene.
    void StartGameplay();
    /// Hands the player's level, coins and diamonds to the analytics.
    void ResetCommomAnalysisData();

    void PlayBGM(std::string_view name, float volume);
    /// One of the three coin sounds, at random.
    void PlayTokenSound();
    [[nodiscard]] bool CheckisOnline() const;

    [[nodiscard]] bool isPlaying() const { return m_IsPlaying; }
    void setIsPlaying(bool playing) { m_IsPlaying = playing; }
    [[nodiscard]] SpritesHandler& GameSprHandler() { return m_SprHandler; }

private:
    void InitAudio();
    void InitGamePool();
    void OnSceneLoaded();
    void CheckTimeReward(bool isPauseCheck);
    void StartTimeRecord();
    void OnGameTimeRecord(int count);

    void OnGamePauseChange(int key, const Args& args);
    void OnGameFocusChange(int key, const Args& args);
    void OnGameQuit();

    std::unique_ptr<PlayerInfoMgr> m_PlayInfoMgr;
    int m_GameplayTimer = -1;
    bool m_IsPlaying = false;
    SpritesHandler m_SprHandler;
};

}  // namespace Meridel::Game
