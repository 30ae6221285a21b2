#pragma once

#include <memory>
#include <string>

#include "platform/engine/assets/asset.h"

namespace Platform {

/// A sound. It stays encoded in memory and is decoded piece by piece while it plays.
class AudioClip final : public Asset {
public:
    /// From the bytes of a mono or stereo WAV, Ogg, FLAC or MP3 file; null for anything else. Reads only the header,
    /// and may be called from any thread.
    static AssetPtr<AudioClip> FromBytes(std::string bytes);

    /// In seconds.
    [[nodiscard]] float length() const { return m_Length; }
    [[nodiscard]] const std::shared_ptr<const std::string>& encoded() const { return m_Encoded; }

private:
    std::shared_ptr<const std::string> m_Encoded;
    float m_Length = 0;
};

}  // namespace Platform
