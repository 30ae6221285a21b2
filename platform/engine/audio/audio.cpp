/*
 * Holds the current audio device and a clock that stands still while sound is suspended.
 */
#include "platform/engine/audio/audio.h"

#include "platform/base/time/clock.h"
#include "platform/engine/audio/null/null_audio_device.h"

namespace Platform {

Audio::Audio() : m_Device(std::make_unique<NullAudioDevice>()) {}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
    m_Device = std::move(device);
    // A device that arrives during a suspension must start out suspended too.
    m_Device->SetSuspended(m_SuspendedAt.has_value());
}

void Audio::SetSuspended(bool suspended) {
    if (suspended == m_SuspendedAt.has_value()) return;
    if (suspended) {
        m_SuspendedAt = Clock::realTime();
    } else {
        m_TimeSuspended += Clock::realTime() - *m_SuspendedAt;
        m_SuspendedAt.reset();
    }
    m_Device->SetSuspended(suspended);
}

double Audio::clock() const {
    // After a suspension from 10 to 15, the clock reads 15 at real time 20; during it, at 12, it
    // read 10.
    return m_SuspendedAt.value_or(Clock::realTime()) - m_TimeSuspended;
}

}  // namespace Platform
