#include "platform/engine/audio/openal/openal_device.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/audio/openal/voice.h"

namespace Platform {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Without a device, the sound libraries each report it in lines of their own on standard error; the one warning of
/// OpenAlDevice says it all. A log level that the player chose is kept.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&IgnoreAlsaError);
}

/// Well below the half second that a voice decodes ahead.
constexpr std::chrono::milliseconds kFeedInterval(40);

/// The default device, with a context that is current for as long as this lives.
class Output {
public:
    Output() {
        if (m_Device) m_Context.reset(alcCreateContext(m_Device.get(), nullptr));
        if (m_Context) alcMakeContextCurrent(m_Context.get());
    }
    ~Output() { alcMakeContextCurrent(nullptr); }

    [[nodiscard]] bool isOpen() const { return m_Context != nullptr; }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_Device{alcOpenDevice(nullptr), &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_Context{nullptr, &alcDestroyContext};
};

struct Command {
    enum class Kind { Start, Change, Stop, Suspend, Resume };

    Kind kind;
    ChannelId channel = 0;
    ChannelSettings settings;
    std::shared_ptr<const std::string> encoded;
    double position = 0;
};

/// The sounds that are playing.
class Mix {
public:
    void Obey(const Command& command) {
        switch (command.kind) {
            case Command::Kind::Start:
                m_Voices.emplace_back(command.channel, command.encoded, command.position, command.settings);
                break;
            case Command::Kind::Change:
                for (Voice& voice : m_Voices) {
                    if (voice.channel() == command.channel) voice.Change(command.settings);
                }
                break;
            case Command::Kind::Stop:
                m_Voices.remove_if([&](const Voice& voice) { return voice.channel() == command.channel; });
                break;
            case Command::Kind::Suspend:
            case Command::Kind::Resume: m_Suspended = command.kind == Command::Kind::Suspend; break;
        }
    }

    void Feed() {
        m_Voices.remove_if([this](Voice& voice) { return !voice.Feed(m_Suspended); });
    }

    [[nodiscard]] bool isIdle() const { return m_Suspended || m_Voices.empty(); }

private:
    std::list<Voice> m_Voices;
    bool m_Suspended = false;
};

class OpenAlDevice final : public AudioDevice {
public:
    void Start(ChannelId channel, std::shared_ptr<const std::string> encoded, double position,
               ChannelSettings settings) override {
        Post({Command::Kind::Start, channel, settings, std::move(encoded), position});
    }
    void Change(ChannelId channel, ChannelSettings settings) override {
        Post({Command::Kind::Change, channel, settings});
    }
    void Stop(ChannelId channel) override { Post({Command::Kind::Stop, channel}); }
    void SetSuspended(bool suspended) override { Post({suspended ? Command::Kind::Suspend : Command::Kind::Resume}); }

private:
    void Post(Command command) {
        const std::lock_guard lock(m_Mutex);
        m_Posted.push_back(std::move(command));
        m_Wake.notify_one();
    }

    void Run(const std::stop_token& stop) {
        const Output output;
        if (!output.isOpen())
            LogSink::Write(LogType::Warning, "No sound device could be opened: running without sound.");

        Mix mix;
        std::vector<Command> commands;
        while (!stop.stop_requested()) {
            Await(commands, mix.isIdle(), stop);
            if (output.isOpen()) {
                for (const Command& command : commands) mix.Obey(command);
                mix.Feed();
            }
            commands.clear();
        }
    }

    /// Sleeps until there are commands or, unless `idle`, until the voices need feeding.
    void Await(std::vector<Command>& commands, bool idle, const std::stop_token& stop) {
        const auto hasCommands = [this] { return !m_Posted.empty(); };
        std::unique_lock lock(m_Mutex);
        idle ? m_Wake.wait(lock, stop, hasCommands) : m_Wake.wait_for(lock, stop, kFeedInterval, hasCommands);
        commands.swap(m_Posted);
    }

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::vector<Command> m_Posted;
    /// Last, so that it is joined before the rest goes.
    std::jthread m_Thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
    QuietenSoundLibraries();
    return std::make_unique<OpenAlDevice>();
}

}  // namespace Platform
