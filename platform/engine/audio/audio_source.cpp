/*
 * Plays one clip and overlapping one-shots on two channels of the audio device. The device reports
 * nothing back, so the clip's position is worked out from a position booked earlier and the audio
 * clock. A change to how the clip runs therefore books the time first with CatchUp, then alters
 * the state and sends the new settings to both channels.
 */
#include "platform/engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/audio.h"

namespace Platform {
namespace {

constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("m_Clip", m_Clip)("m_Volume", m_Volume)("m_Pitch", m_Pitch)("m_Loop", m_Loop)("m_Mute", m_Mute);
    fields("m_PlayOnAwake", m_PlayOnAwake);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void AudioSource::Play() {
    // Noted before UnPause changes the state, so that a paused clip goes on, while one already
    // playing starts again from 0.
    const bool wasPaused = m_State == State::Paused;
    UnPause();
    if (wasPaused || !m_Clip || !isActiveAndEnabled()) return;
    m_State = State::Playing;
    StartAt(0);
}

void AudioSource::PlayOneShot(const AssetPtr<AudioClip>& clip) {
    if (!clip || !isActiveAndEnabled()) return;
    // The one-shots share a channel and its settings, so a new one also sets paused older ones
    // going again.
    m_OneShotsPaused = false;
    SendSettings();
    Audio::S().device().Start(oneShotChannel(), clip->encoded(), 0, OneShotSettings());
}

void AudioSource::Pause() {
    // Must come before the state changes, because a paused clip's position is m_Position as it was
    // last booked.
    CatchUp();
    if (m_State == State::Playing) m_State = State::Paused;
    m_OneShotsPaused = true;
    SendSettings();
}

void AudioSource::UnPause() {
    CatchUp();
    if (m_State == State::Paused) m_State = State::Playing;
    m_OneShotsPaused = false;
    SendSettings();
}

void AudioSource::Stop() {
    StopClip();
    Audio::S().device().Stop(oneShotChannel());
}

bool AudioSource::isPlaying() const {
    return m_State == State::Playing && Position();
}

float AudioSource::time() const {
    return static_cast<float>(Position().value_or(0));
}

void AudioSource::setTime(float time) {
    // A paused clip stays paused, since StartAt passes the state on in the settings. A clip that
    // is stopped or has run out is left alone.
    if (Position()) StartAt(std::clamp(time, 0.f, m_Clip->length()));
}

void AudioSource::setClip(AssetPtr<AudioClip> clip) {
    if (clip == m_Clip) return;
    // Stopping comes first because Position reads the length of m_Clip while playing, and the new
    // clip may be null.
    StopClip();
    m_Clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    m_Volume = std::clamp(volume, 0.f, 1.f);
    SendSettings();
}

void AudioSource::setPitch(float pitch) {
    // Without this, the new pitch would also be applied to the time already played at the old one.
    CatchUp();
    m_Pitch = std::clamp(pitch, 0.f, kHighestPitch);
    SendSettings();
}

void AudioSource::setLoop(bool loop) {
    // Books the position within the current round, so that a clip in a later round does not count
    // as over when looping is turned off.
    CatchUp();
    m_Loop = loop;
    SendSettings();
}

void AudioSource::setMute(bool mute) {
    m_Mute = mute;
    SendSettings();
}

std::optional<double> AudioSource::Position() const {
    if (m_State == State::Stopped) return std::nullopt;
    if (m_State == State::Paused) return m_Position;
    // From 2 seconds, 3 seconds of clock time at pitch 2 lead to 8. In a clip of 5 seconds that is
    // 3 when looping, and past the end otherwise.
    const double position = m_Position + (Audio::S().clock() - m_Since) * m_Pitch;
    if (m_Loop) return std::fmod(position, m_Clip->length());
    return position < m_Clip->length() ? std::optional(position) : std::nullopt;
}

void AudioSource::CatchUp() {
    const std::optional<double> position = Position();
    if (!position) m_State = State::Stopped;
    m_Position = position.value_or(0);
    // Moved forward for a paused clip too, so that the time spent paused is not counted once it
    // goes on.
    m_Since = Audio::S().clock();
}

void AudioSource::StartAt(double position) {
    m_Position = position;
    m_Since = Audio::S().clock();
    // Start adds a sound to the channel, so the earlier one has to be stopped or both would be
    // heard.
    Audio::S().device().Stop(clipChannel());
    Audio::S().device().Start(clipChannel(), m_Clip->encoded(), position, ClipSettings());
}

void AudioSource::StopClip() {
    m_State = State::Stopped;
    Audio::S().device().Stop(clipChannel());
}

void AudioSource::SendSettings() const {
    Audio::S().device().Change(clipChannel(), ClipSettings());
    Audio::S().device().Change(oneShotChannel(), OneShotSettings());
}

ChannelSettings AudioSource::ClipSettings() const {
    return {.volume = m_Mute ? 0 : m_Volume, .pitch = m_Pitch, .loop = m_Loop, .paused = m_State == State::Paused};
}

ChannelSettings AudioSource::OneShotSettings() const {
    // The loop setting keeps its default of false, so a one-shot ends even when the source's own
    // clip loops.
    return {.volume = ClipSettings().volume, .pitch = m_Pitch, .paused = m_OneShotsPaused};
}

}  // namespace Platform
