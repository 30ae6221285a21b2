#pragma once

#include <string>
#include <string_view>

#include "framework/res/res_loader.h"
#include "platform/engine/audio/audio_source.h"

namespace Torvik {

/// Told the id of a play.
using AudioListener = Delegate<void(int id)>;

/// One play of one clip at a time: it loads the clip, sounds it, and marks each end by a real-time timer, so that ends
/// come also while it is silent. AudioMgr steers it.
class AudioUnit final : public Object, public ICacheAble, public ICacheType {
public:
    /// Seconds between the end of the clip and the end of a play.
    static constexpr double kTail = 0.2;

    /// Null for a play that is over.
    static AudioUnit* GetAudioUnitByID(int id);
    /// `visit` must not start or stop plays.
    static void ForEachActive(const Delegate<void(AudioUnit&)>& visit);

    /// Starts a play under a new id, and gives it; the play may have failed already. An empty name, or the one that is
    /// playing, changes nothing. The unit's source is made on `home` at its first play, enabled if `audible`.
    int SetAudio(Node& home, std::string_view name, bool loop, bool audible);
    /// Sounds the clip once more over itself, and puts the end off.
    void PlayAgain();
    void Pause();
    void Resume();
    /// Ends the play without its end listener, and returns a pooled unit to its pool.
    void Stop();
    /// Made audible again, it goes on from where the play has got to.
    void SetAudible(bool audible);

    void SetOnFinishListener(AudioListener listener) { m_OnFinishListener = std::move(listener); }
    /// Called when the play is over for any reason, while its id is still valid.
    void SetOnStopListener(AudioListener listener) { m_OnStopListener = std::move(listener); }
    /// Above 0, the event that is sent with this unit at each end.
    [[nodiscard]] int customEventID() const { return m_CustomEventID; }
    void setCustomEventID(int id) { m_CustomEventID = id; }

    /// -1 while it is idle.
    [[nodiscard]] int id() const { return m_ID; }
    [[nodiscard]] const std::string& audioName() const { return m_Name; }
    /// The ends that this play has reached.
    [[nodiscard]] int playCount() const { return m_PlayCount; }
    [[nodiscard]] Ref<AudioSource> audioSource() const { return m_Source; }
    /// Whether it goes back to the pool after a play.
    [[nodiscard]] bool usedCache() const { return m_UsedCache; }
    void setUsedCache(bool used) { m_UsedCache = used; }

    void OnCacheReset() override { CleanResources(); }
    void Recycle2Cache() override;

private:
    void OnResLoadFinish(bool result, IRes& res);
    void ScheduleEnd(double delay);
    void CancelEnd();
    void OnSoundPlayFinish(int tick);
    void CleanResources();

    [[nodiscard]] double period() const { return m_AudioClip->length() + kTail; }
    /// Seconds until the next end; the clip must have arrived.
    [[nodiscard]] double TimeLeft() const;

    int m_ID = -1;
    std::string m_Name;
    Pooled<ResLoader> m_Loader;
    Ref<AudioSource> m_Source;
    AssetPtr<AudioClip> m_AudioClip;
    bool m_IsLoop = false;
    bool m_UsedCache = true;

    int m_TimeItemID = -1;
    bool m_IsPause = false;
    /// The TimeLeft of a paused play.
    double m_LeftDelayTime = 0;
    /// A play that does not loop is telling its listeners of its end.
    bool m_IsEnding = false;
    int m_PlayCount = 0;

    int m_CustomEventID = -1;
    AudioListener m_OnFinishListener;
    AudioListener m_OnStopListener;
};

}  // namespace Torvik
