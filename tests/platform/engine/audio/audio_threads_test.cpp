/*
 * Checks the clock of an audio source in engine time, and then the real output of the mixer by
 * recording it to a file. Most of the fixture runs without sound; the last test sets m_Sound and
 * restarts the engine, since the setting is passed on through Configure. That test has to wait in
 * real time, because the recording goes on while no frames are run.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/engine/audio/audio_source.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/test_tone.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

class AudioTest : public Testing::EngineTest {
protected:
    void Configure(EngineSetup& setup) override { setup.sound = m_Sound; }

    static AudioSource& SourceOfTone(double seconds) {
        AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
        source.setClip(AudioClip::FromBytes(Testing::ToneFile(seconds)));
        return source;
    }

    bool m_Sound = false;
};

TEST_F(AudioTest, RefusesWhatIsNoSound) {
    for (const std::string& bytes : {std::string(), std::string("hello"), Testing::ToneFile(1).substr(0, 30)}) {
        EXPECT_FALSE(AudioClip::FromBytes(bytes));
    }
}

// At pitch 1, 0.5 s pass in the clip, and at pitch 2 another 0.25 s count as 0.5, which makes 1.
// The second spent in each kind of pause adds nothing.
TEST_F(AudioTest, ASourceKeepsTimeThroughPitchPausesAndLoops) {
    AudioSource& source = SourceOfTone(2);
    source.Play();
    RunSeconds(0.5);
    source.setPitch(2);
    RunSeconds(0.25);
    source.Pause();
    RunSeconds(1);
    source.Play();
    engine().SetPaused(true);
    RunSeconds(1);
    engine().SetPaused(false);
    EXPECT_NEAR(source.time(), 1, 0.04);
    // 0.6 s at pitch 2 would lead from 1 to 2.2, past the end of the 2 s clip. Setting the loop
    // after that does not start it again.
    RunSeconds(0.6);
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying());

    source.setEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    // The source plays from the moment it is enabled: 1.25 s at pitch 2 are 2.5, which is 0.5 into
    // the second round.
    RunSeconds(1.25);
    EXPECT_NEAR(source.time(), 0.5, 0.04);
}

/// The number of periods in a file of 16-bit mono samples, counting only loud ones.
int CountLoudWaves(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(stream), {});
    const std::size_t data = file.find("data");
    int waves = 0;
    bool high = false;
    // Skips the tag and the four bytes of length behind it. A missing file or tag gives 0.
    for (std::size_t at = data + 8; data != std::string::npos && at + 2 <= file.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &file[at], 2);
        if (!high && sample > 4000) ++waves;
        // Quiet samples leave the state alone, so noise around zero is not counted: 5000, 100,
        // 6000, -5000, 7000 are two waves.
        if (std::abs(sample) > 4000) high = sample > 0;
    }
    return waves;
}

// One test, since OpenAL reads its configuration once in a process.
TEST_F(AudioTest, WarnsOnceWithoutADeviceAndIsHeardWithOne) {
    const Testing::TempFolder folder;
    const std::filesystem::path recording = folder.path() / "device" / "out.wav";
    std::ofstream(folder.path() / "alsoft.conf")
        << "[general]\nchannels=mono\nsample-type=int16\nrt-prio=0\n[wave]\nfile=" << recording.string() << "\n";
    setenv("ALSOFT_CONF", (folder.path() / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    m_Sound = true;

    // The folder "device" does not exist yet, so the recording cannot be created and the engine
    // starts without a device.
    Restart();
    SourceOfTone(1).Play();
    QuitEngine();
    EXPECT_EQ(m_Log.Count("No sound device"), 1);

    std::filesystem::create_directory(recording.parent_path());
    StartEngine();
    engine().SetPaused(true);
    // Longer than all that a voice decodes ahead.
    AudioSource& heard = SourceOfTone(2.5);
    // 2.5 s of tone at this pitch last 1 s. The pitch does not change the number of periods, 1100,
    // or 440 for each second of the clip.
    heard.setPitch(2.5f);
    heard.Play();
    AudioSource& muted = SourceOfTone(0.1);
    muted.setMute(true);
    muted.setLoop(true);
    muted.Play();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(CountLoudWaves(recording), 0);

    engine().SetPaused(false);
    constexpr int kWaves = 1100;
    for (int tries = 0; tries < 200 && CountLoudWaves(recording) < kWaves - 3; ++tries)
        std::this_thread::sleep_for(100ms);
    // Leaves time for surplus waves to arrive, so that too many are noticed as well as too few.
    std::this_thread::sleep_for(200ms);
    QuitEngine();
    EXPECT_NEAR(CountLoudWaves(recording), kWaves, 3);
    EXPECT_EQ(m_Log.Count("No sound device"), 1);
}

}  // namespace
}  // namespace Platform
