#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// Plays clips, without a place in space. It keeps time on the engine's real clock, so it answers the same with or
/// without a sound device. Disabling it stops it, and while disabled it starts nothing.
class AudioSource final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Goes on after a Pause; otherwise starts the clip from its beginning.
    void Play();
    /// Plays `clip` once, over whatever is playing.
    void PlayOneShot(const AssetPtr<AudioClip>& clip);
    void Pause();
    void UnPause();
    /// Stops the one-shots too.
    void Stop();

    /// Whether its own clip is running.
    [[nodiscard]] bool isPlaying() const;
    /// Seconds into the clip; 0 when it is stopped or has run out.
    [[nodiscard]] float time() const;
    /// Moves a playing or paused clip.
    void setTime(float time);

    [[nodiscard]] const AssetPtr<AudioClip>& clip() const { return m_Clip; }
    /// Stops the previous clip.
    void setClip(AssetPtr<AudioClip> clip);
    /// 0 to 1.
    [[nodiscard]] float volume() const { return m_Volume; }
    void setVolume(float volume);
    /// The speed of playing: 2 is an octave up.
    [[nodiscard]] float pitch() const { return m_Pitch; }
    void setPitch(float pitch);
    [[nodiscard]] bool loop() const { return m_Loop; }
    void setLoop(bool loop);
    [[nodiscard]] bool mute() const { return m_Mute; }
    void setMute(bool mute);
    /// Whether it plays its clip whenever it becomes enabled; true at first.
    [[nodiscard]] bool playOnAwake() const { return m_PlayOnAwake; }
    void setPlayOnAwake(bool play) { m_PlayOnAwake = play; }

private:
    enum class State { Stopped, Playing, Paused };

    /// Where the clip has got to; none once it is over.
    [[nodiscard]] std::optional<double> Position() const;
    /// Books the time played so far, before something changes how it runs.
    void CatchUp();
    void StartAt(double position);
    void StopClip();
    void SendSettings() const;
    [[nodiscard]] ChannelSettings ClipSettings() const;
    [[nodiscard]] ChannelSettings OneShotSettings() const;
    [[nodiscard]] ChannelId clipChannel() const { return objectId().number() * 2; }
    [[nodiscard]] ChannelId oneShotChannel() const { return clipChannel() + 1; }

    AssetPtr<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;

    State m_State = State::Stopped;
    bool m_OneShotsPaused = false;
    /// The clip was at m_Position when the audio clock read m_Since.
    double m_Position = 0;
    double m_Since = 0;
};

}  // namespace Platform
