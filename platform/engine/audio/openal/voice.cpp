/*
 * Streams one decoded sound through an OpenAL source and a fixed set of buffers. The constructor
 * lists all the buffers as unqueued. Each Feed takes the played ones back, refills and queues them
 * from the decoder, then plays or pauses the source. Feed must come round again before the queue
 * runs dry, or the sound has a gap.
 */
#include "platform/engine/audio/openal/voice.h"

#include <AL/alext.h>

namespace Platform {
namespace {

// Even, so that a full buffer holds whole stereo frames. Six of them hold 49152 samples, about
// 0.56 s of stereo at 44100 Hz.
constexpr std::size_t kSamplesInBuffer = 8192;

}  // namespace

Voice::Voice(ChannelId channel, std::shared_ptr<const std::string> encoded, double position, ChannelSettings settings)
    : m_Channel(channel), m_Decoder(std::move(encoded)) {
    // The source stays 0, which makes Feed report the sound as over and the destructor do nothing.
    if (!m_Decoder.isPlayable()) return;
    alGenSources(1, &m_Source);
    // The device has no source left.
    if (m_Source == 0) return;
    alGenBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    m_Unqueued.assign(m_Buffers.begin(), m_Buffers.end());
    if (position > 0) m_Decoder.Seek(position);
    Change(settings);
}

Voice::~Voice() {
    if (m_Source == 0) return;
    // The source goes first, since OpenAL does not delete a buffer that is still queued on one.
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

void Voice::Change(ChannelSettings settings) {
    m_Settings = settings;
    alSourcef(m_Source, AL_GAIN, settings.volume);
    alSourcef(m_Source, AL_PITCH, settings.pitch);
}

bool Voice::Feed(bool suspended) {
    if (m_Source == 0) return false;
    // Asked first: a source that runs dry after this is restarted next time, when all it has played is off its queue.
    const bool running = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(m_Source, 1, &m_Unqueued.emplace_back());
    }
    while (!m_Unqueued.empty() && Queue(m_Unqueued.back())) m_Unqueued.pop_back();
    // All buffers are back and the decoder filled none, so nothing is left to play.
    if (m_Unqueued.size() == m_Buffers.size()) return false;

    const bool held = suspended || m_Settings.paused;
    if (held && running) alSourcePause(m_Source);
    // Also resumes a paused source and restarts one that ran dry.
    if (!held && !running) alSourcePlay(m_Source);
    return true;
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(m_Source, property, &value);
    return value;
}

bool Voice::Queue(ALuint buffer) {
    std::array<float, kSamplesInBuffer> samples;
    std::size_t count = m_Decoder.Read(samples);
    // Rewinds only once: a sound that still gives nothing ends here instead of looping forever.
    if (count == 0 && m_Settings.loop) {
        m_Decoder.Seek(0);
        count = m_Decoder.Read(samples);
    }
    if (count == 0) return false;

    const ALenum format = m_Decoder.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof(float)), m_Decoder.sampleRate());
    alSourceQueueBuffers(m_Source, 1, &buffer);
    return true;
}

}  // namespace Platform
