/*
 * Accepts the calls of an audio device and ignores them, so that sources can run without any sound
 * output.
 */
#pragma once

#include "platform/engine/audio/audio_device.h"

namespace Platform {

/// Plays nothing.
class NullAudioDevice final : public AudioDevice {
public:
    void Start(ChannelId, std::shared_ptr<const std::string>, double, ChannelSettings) override {}
    void Change(ChannelId, ChannelSettings) override {}
    void Stop(ChannelId) override {}
    void SetSuspended(bool) override {}
};

}  // namespace Platform
