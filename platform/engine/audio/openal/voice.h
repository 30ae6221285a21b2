#pragma once

#include <array>
#include <vector>

#include <AL/al.h>

#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/sound_decoder.h"

namespace Platform {

/// One sound, streamed through an OpenAL source. Needs a current context for all its life. Private to this folder.
class Voice {
public:
    Voice(ChannelId channel, std::shared_ptr<const std::string> encoded, double position, ChannelSettings settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    [[nodiscard]] ChannelId channel() const { return m_Channel; }
    void Change(ChannelSettings settings);
    /// Decodes ahead and keeps the source running, or holds it. False once the sound is over.
    bool Feed(bool suspended);

private:
    [[nodiscard]] ALint Query(ALenum property) const;
    bool Queue(ALuint buffer);

    ChannelId m_Channel;
    SoundDecoder m_Decoder;
    ChannelSettings m_Settings;
    ALuint m_Source = 0;
    std::array<ALuint, 6> m_Buffers{};
    std::vector<ALuint> m_Unqueued;
};

}  // namespace Platform
