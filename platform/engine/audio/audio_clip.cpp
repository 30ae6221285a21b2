/*
 * Makes a clip from an encoded file once a decoder has accepted it.
 */
#include "platform/engine/audio/audio_clip.h"

#include "platform/engine/audio/sound_decoder.h"

namespace Platform {

AssetPtr<AudioClip> AudioClip::FromBytes(std::string bytes) {
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    const SoundDecoder decoder(encoded);
    if (!decoder.isPlayable()) return nullptr;

    auto clip = std::make_shared<AudioClip>();
    // The clip now owns the buffer, so the bytes outlive the move while the decoder is asked for
    // its length.
    clip->m_Encoded = std::move(encoded);
    clip->m_Length = static_cast<float>(decoder.length());
    return clip;
}

}  // namespace Platform
