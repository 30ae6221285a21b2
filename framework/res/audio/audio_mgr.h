#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/audio/audio_unit.h"

namespace Torvik {

/// Plays one music track and any number of sounds, by resource name. Each play has an id, counted from 1 and never
/// reused, which is good until the play ends, is stopped or fails to load; operations on any other id give false.
/// A play ends 0.2 s after its clip, and a loop reports an end at that interval, audible or not.
class AudioMgr final : public TMonoSingleton<AudioMgr> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/AudioMgr";
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";
    /// The most idle units that are kept.
    static constexpr int kMaxCacheSoundCount = 5;

    void OnSingletonInit() override;

    /// The track that is playing goes on. `callBack` is called, and a `customEventID` above 0 sent, at each end.
    int PlayBg(std::string_view name, bool loop = true, AudioListener callBack = {}, int customEventID = -1);
    /// -1 for an empty name, and when maxPlaySoundCount leaves no unit.
    int PlaySound(std::string_view name, bool loop = false, AudioListener callBack = {}, int customEventID = -1);
    /// One unit for each name: while it is active, the clip sounds over itself under the same id.
    int PlaySoundShoot(std::string_view name);
    /// One unit for each name: while it is active, it is stopped with `replace`, and else the result is -1.
    int PlaySoundSingleton(std::string_view name, bool replace);

    bool Stop(int id);
    bool Pause(int id);
    bool Resume(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, AudioListener listener);
    /// -1 while there is no track.
    [[nodiscard]] int GetBGID() const { return m_MainUnit->id(); }

    // Both switches are kept in the preferences.
    [[nodiscard]] bool isSoundEnable() const { return m_IsSoundEnable; }
    void setIsSoundEnable(bool enable);
    [[nodiscard]] bool isMusicEnable() const { return m_IsMusicEnable; }
    void setIsMusicEnable(bool enable);

    /// The most units that are ever made for sounds; -1 until it is set.
    [[nodiscard]] int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void setMaxPlaySoundCount(int count);

private:
    int Play(AudioUnit& unit, std::string_view name, bool loop, AudioListener callBack, int customEventID);
    int PlaySingleSound(std::string_view name);
    [[nodiscard]] AudioUnit* FindSingleSound(std::string_view name) const;
    void OnSingleSoundStop(int id);

    Ref<AudioUnit> m_MainUnit;
    std::map<std::string, Ref<AudioUnit>, std::less<>> m_SingletonSoundMap;
    int m_MaxPlaySoundCount = -1;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Torvik
