#include "platform/engine/audio/openal/openal_device.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include "platform/base/core/threads.h"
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
/// How long the quit waits for the sound device to close, once the progress is saved.
constexpr std::chrono::seconds kLongestClose(2);

/// The default device, with a context that is current for as long as this lives.
class Output {
public:
    Output() {
        if (m_Device) m_Context.reset(alcCreateContext(m_Device.get(), nullptr));
        if (m_Context) alcMakeContextCurrent(m_Context.get());
    }
    ~Output() { alcMakeContextCurrent(nullptr); }

    [[nodiscard]] bool isOpen() const { return m_Context != nullptr; }

    /// Leaves the device and its context to the end of the program.
    void Abandon() {
        static_cast<void>(m_Context.release());
        static_cast<void>(m_Device.release());
    }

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

/// The commands on their way to the device's thread. The thread holds it too, so that it can outlive the device.
struct Feed {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Command> posted;
    /// Set as the device closes: whether its thread leaves the output to the end of the program.
    bool leavesOutput = false;
};

bool LeavesOutput(Feed& feed) {
    const std::lock_guard lock(feed.mutex);
    return feed.leavesOutput;
}

/// Sleeps until there are commands or, unless `idle`, until the voices need feeding.
void Await(Feed& feed, std::vector<Command>& commands, bool idle, const std::stop_token& stop) {
    const auto hasCommands = [&feed] { return !feed.posted.empty(); };
    std::unique_lock lock(feed.mutex);
    idle ? feed.wake.wait(lock, stop, hasCommands) : feed.wake.wait_for(lock, stop, kFeedInterval, hasCommands);
    commands.swap(feed.posted);
}

void Play(Feed& feed, const std::stop_token& stop) {
    Output output;
    if (!output.isOpen()) LogSink::Write(LogType::Warning, "No sound device could be opened: running without sound.");

    Mix mix;
    std::vector<Command> commands;
    while (!stop.stop_requested()) {
        Await(feed, commands, mix.isIdle(), stop);
        if (output.isOpen()) {
            for (const Command& command : commands) mix.Obey(command);
            mix.Feed();
        }
        commands.clear();
    }
    if (LeavesOutput(feed)) output.Abandon();
}

class OpenAlDevice final : public AudioDevice {
public:
    ~OpenAlDevice() override {
        {
            // The library joins its own threads as it closes, even one that it could not start, and then crashes.
            // When the run was refused a thread, the library may well have been refused one too.
            const std::lock_guard lock(m_Feed->mutex);
            m_Feed->leavesOutput = ThreadRefusal().has_value();
        }
        m_Thread.request_stop();
        if (m_Ended.wait_for(kLongestClose) == std::future_status::ready) return;
        // The library's own thread may never end, as its null output's does when the wall clock goes back: the quit
        // has saved by now, and must not wait for it.
        LogSink::Write(LogType::Warning,
                       "The sound device did not close in time: it is left to the end of the program.");
        m_Thread.detach();
    }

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
        const std::lock_guard lock(m_Feed->mutex);
        m_Feed->posted.push_back(std::move(command));
        m_Feed->wake.notify_one();
    }

    std::shared_ptr<Feed> m_Feed = std::make_shared<Feed>();
    std::promise<void> m_Ending;
    std::future<void> m_Ended = m_Ending.get_future();
    /// Last, so that it starts once the rest is there.
    std::jthread m_Thread =
        StartThread<std::jthread>([feed = m_Feed, ending = std::move(m_Ending)](const std::stop_token& stop) mutable {
            Play(*feed, stop);
            ending.set_value();
        });
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
    QuietenSoundLibraries();
    return std::make_unique<OpenAlDevice>();
}

}  // namespace Platform
