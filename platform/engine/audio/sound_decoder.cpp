/*
 * Has libsndfile decode a sound held in memory, through callbacks that treat the shared string as
 * a file with m_Offset as its position. The callbacks get the decoder's own address, so it must
 * stay in place while the file is open.
 */
#include "platform/engine/audio/sound_decoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/base/maths/maths.h"

namespace Platform {

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> encoded) : m_Encoded(std::move(encoded)) {
    // The library writes to globals of its own while it opens a file.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    // The empty slot is the write callback, which a file opened with SFM_READ does not need.
    SF_VIRTUAL_IO io{&ByteCount, &SeekBytes, &ReadBytes, nullptr, &TellBytes};
    m_File.reset(sf_open_virtual(&io, SFM_READ, &m_Info, this));
}

bool SoundDecoder::isPlayable() const {
    return m_File && m_Info.channels <= 2 && m_Info.samplerate > 0 && m_Info.frames > 0;
}

void SoundDecoder::Seek(double seconds) {
    // Counted in frames, not samples: 2 s at 44100 Hz is frame 88200, in stereo too. A time past
    // the end goes to the end, where Read gives 0.
    sf_seek(m_File.get(), std::min(SaturatingCast<sf_count_t>(seconds * sampleRate()), m_Info.frames), SEEK_SET);
}

std::size_t SoundDecoder::Read(std::span<float> samples) {
    return static_cast<std::size_t>(
        std::max<sf_count_t>(0, sf_read_float(m_File.get(), samples.data(), std::ssize(samples))));
}

sf_count_t SoundDecoder::ByteCount(void* self) {
    return std::ssize(*static_cast<SoundDecoder*>(self)->m_Encoded);
}

sf_count_t SoundDecoder::SeekBytes(sf_count_t offset, int whence, void* self) {
    const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? TellBytes(self) : ByteCount(self);
    // Keeps the position within the data: at byte 90 of 100, a step of 20 is cut to 10.
    return static_cast<SoundDecoder*>(self)->m_Offset = from + std::clamp(offset, -from, ByteCount(self) - from);
}

sf_count_t SoundDecoder::ReadBytes(void* destination, sf_count_t count, void* self) {
    auto& decoder = *static_cast<SoundDecoder*>(self);
    // Near the end the read is short: with 4 bytes left, a request for 10 copies 4.
    count = std::clamp<sf_count_t>(count, 0, ByteCount(self) - decoder.m_Offset);
    std::memcpy(destination, decoder.m_Encoded->data() + decoder.m_Offset, static_cast<std::size_t>(count));
    decoder.m_Offset += count;
    return count;
}

sf_count_t SoundDecoder::TellBytes(void* self) {
    return static_cast<SoundDecoder*>(self)->m_Offset;
}

}  // namespace Platform
