#pragma once

#include <memory>
#include <optional>

#include "platform/base/core/run_local.h"
#include "platform/engine/audio/audio_device.h"

namespace Platform {

/// The device that this run's sources play on, which is the null device until another is given.
class Audio {
public:
    Audio();
    static Audio& S() { return RunLocal<Audio>(); }

    [[nodiscard]] AudioDevice& device() const { return *m_Device; }
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Holds all sound, and the audio clock with it.
    void SetSuspended(bool suspended);
    /// Seconds of real time for which sound has been running.
    [[nodiscard]] double clock() const;

private:
    std::unique_ptr<AudioDevice> m_Device;
    std::optional<double> m_SuspendedAt;
    double m_TimeSuspended = 0;
};

}  // namespace Platform
