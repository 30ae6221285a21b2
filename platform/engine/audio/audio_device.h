#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

/// Names a group of sounds that are steered together. The caller makes the numbers up.
using ChannelId = std::uint64_t;

struct ChannelSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

/// Where sound goes. No call waits for the hardware.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Adds the sound in an encoded file to a channel, from `position` seconds on. It leaves when it has run out.
    virtual void Start(ChannelId channel, std::shared_ptr<const std::string> encoded, double position,
                       ChannelSettings settings) = 0;
    virtual void Change(ChannelId channel, ChannelSettings settings) = 0;
    virtual void Stop(ChannelId channel) = 0;
    /// Holds every sound where it is.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace Platform
