#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <sndfile.h>

namespace Platform {

/// Reads the samples of a sound file in memory. Private to this folder.
class SoundDecoder {
public:
    explicit SoundDecoder(std::shared_ptr<const std::string> encoded);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// Whether it is a mono or stereo sound with at least one sample. Nothing else may be asked of one that is not.
    [[nodiscard]] bool isPlayable() const;
    [[nodiscard]] int channels() const { return m_Info.channels; }
    [[nodiscard]] int sampleRate() const { return m_Info.samplerate; }
    /// In seconds.
    [[nodiscard]] double length() const { return static_cast<double>(m_Info.frames) / m_Info.samplerate; }

    void Seek(double seconds);
    /// Gives the number of samples read, channels interleaved; 0 at the end.
    std::size_t Read(std::span<float> samples);

private:
    static sf_count_t ByteCount(void* self);
    static sf_count_t SeekBytes(sf_count_t offset, int whence, void* self);
    static sf_count_t ReadBytes(void* destination, sf_count_t count, void* self);
    static sf_count_t TellBytes(void* self);

    std::shared_ptr<const std::string> m_Encoded;
    sf_count_t m_Offset = 0;
    SF_INFO m_Info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> m_File{nullptr, &sf_close};
};

}  // namespace Platform
