/*
 * Drives the audio manager through whole plays and checks the ids, end listeners, events and
 * sources that come of them. A play gives back an id, AudioUnit finds the unit behind it, and
 * RunSeconds moves time on until the unit ends and calls its listener. Ids start at 1 and go up
 * with new units, and some tests name them outright, so the order of plays in a test matters.
 */
#include "framework/core/event/event_system.h"
#include "framework/res/audio/audio_clip_data.h"
#include "framework/res/audio/audio_mgr.h"
#include "framework/res/audio/sound_button.h"
#include "platform/base/values/json_fields.h"
#include "tests/framework/res/res_fixture.h"

namespace Torvik {
namespace {

/// A play of ResChime ends after 0.7 s, and one of ResHum after 1.2 s.
class AudioTest : public ResFixture {
protected:
    static AudioMgr& audio() { return AudioMgr::S(); }
    static bool IsActive(int id) { return AudioUnit::GetAudioUnitByID(id) != nullptr; }
    // Needs an active id: a unit that has ended or was stopped is no longer found, and the null
    // would be dereferenced.
    static AudioSource& SourceOf(int id) { return *AudioUnit::GetAudioUnitByID(id)->audioSource(); }

    AudioListener NoteEnd() {
        return [this](int id) { m_Ends.push_back(id); };
    }

    std::vector<int> m_Ends;
};

TEST_F(AudioTest, MusicKeepsItsTrackOrTakesANewId) {
    EXPECT_EQ(audio().PlayBg("ResHum"), 1);
    RunSeconds(0.5);
    EXPECT_EQ(audio().PlayBg("ResHum"), 1);
    // An empty name leaves the track alone and gives back its id. The time read next, over 0.4 s
    // after running 0.5 s, shows that neither repeated call started the track again.
    EXPECT_EQ(audio().PlayBg(""), 1);
    EXPECT_GT(SourceOf(1).time(), 0.4);
    EXPECT_TRUE(audio().SetVolume(1, 0.5f));

    EXPECT_EQ(audio().PlayBg("ResChime"), 2);
    EXPECT_FALSE(audio().Stop(1));
    EXPECT_EQ(AssetBundleRes::activeCount(), 1);
    RunFrames(3);
    EXPECT_TRUE(SourceOf(2).isPlaying());
    EXPECT_EQ(SourceOf(2).volume(), 1);

    EXPECT_TRUE(audio().Stop(2));
    EXPECT_EQ(audio().GetBGID(), -1);
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
}

TEST_F(AudioTest, EndsComeOnRealTimeWithListenerAndEvent) {
    Time::setTimeScale(0);
    std::vector<int> counts;
    EventSystem::S().Register(
        77, [&](int, const Args& args) { counts.push_back(args[0].As<Ref<AudioUnit>>()->playCount()); });
    const int once = audio().PlaySound("ResHum", false, NoteEnd());
    const int loop = audio().PlaySound("ResChime", true, NoteEnd(), 77);
    RunSeconds(2.5);

    // In 2.5 s the loop of 0.7 s ends at 0.7, 1.4 and 2.1 s, and the single play of 1.2 s falls
    // between the first two. The time scale of 0 holds none of them up.
    EXPECT_THAT(m_Ends, ElementsAre(loop, once, loop, loop));
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
    EXPECT_FALSE(IsActive(once));
    EXPECT_TRUE(IsActive(loop));
}

TEST_F(AudioTest, PauseKeepsTheTimeThatIsLeft) {
    const int id = audio().PlaySound("ResHum", true, NoteEnd());
    audio().Pause(id);
    RunSeconds(2);
    EXPECT_FALSE(SourceOf(id).isPlaying());
    audio().Resume(id);
    RunSeconds(0.8);
    audio().Pause(id);
    RunSeconds(2);
    audio().Resume(id);
    EXPECT_NEAR(SourceOf(id).time(), 0.8, 0.05);

    // 0.8 s of 1.2 s have been played, so the next ends fall 0.4 s and 1.6 s after the resume. The
    // steps reach 0.3, 0.5, 1.5 and 1.7 s.
    for (const auto& [seconds, ends] : {std::pair{0.3, 0U}, {0.2, 1U}, {1.0, 1U}, {0.2, 2U}}) {
        RunSeconds(seconds);
        EXPECT_EQ(m_Ends.size(), ends);
    }
}

TEST_F(AudioTest, SwitchesSilenceWithoutStoppingAndSurviveARestart) {
    audio().setIsSoundEnable(false);
    const int music = audio().PlayBg("ResHum");
    const int sound = audio().PlaySound("ResChime", false, NoteEnd());
    RunSeconds(0.2);
    EXPECT_TRUE(SourceOf(music).isPlaying());
    EXPECT_FALSE(SourceOf(sound).isPlaying());

    audio().setIsMusicEnable(false);
    EXPECT_FALSE(SourceOf(music).isPlaying());
    // With the 0.2 s before it this makes 0.8 s, so the silent chime passes its end at 0.7 s and
    // still calls its listener.
    RunSeconds(0.6);
    EXPECT_THAT(m_Ends, ElementsAre(sound));

    audio().setIsMusicEnable(true);
    audio().setIsSoundEnable(true);
    const int reused = audio().PlaySound("ResHum");
    EXPECT_TRUE(SourceOf(music).isPlaying());
    EXPECT_TRUE(SourceOf(reused).isPlaying());

    audio().setIsMusicEnable(false);
    Restart();
    EXPECT_FALSE(audio().isMusicEnable());
    EXPECT_TRUE(audio().isSoundEnable());
}

TEST_F(AudioTest, SingleSoundsHaveOneUnitForEachName) {
    const int first = audio().PlaySoundShoot("ResChime");
    RunSeconds(0.6);
    // Starts the same unit over. 1.2 s after the first start the chime is therefore still active,
    // and the singleton call that may not replace it gets -1.
    EXPECT_EQ(audio().PlaySoundShoot("ResChime"), first);
    RunSeconds(0.6);
    EXPECT_EQ(audio().PlaySoundSingleton("ResChime", false), -1);

    const int second = audio().PlaySoundSingleton("ResChime", true);
    EXPECT_FALSE(IsActive(first));
    EXPECT_TRUE(IsActive(second));
    RunSeconds(1);
    EXPECT_GT(audio().PlaySoundSingleton("ResChime", false), second);
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(AudioTest, FailedLoadsFreeTheirUnits) {
    audio().setMaxPlaySoundCount(1);
    for (const char* name : {"Unknown", "Resources/Missing", "ResRed", "Unknown"}) {
        const int id = audio().PlaySoundShoot(name);
        EXPECT_GT(id, 0) << name;
        RunFrames(5);
        EXPECT_FALSE(IsActive(id)) << name;
    }
    EXPECT_TRUE(m_Log.Has("Asset Is Invalid AudioClip:ResRed"));
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 1);
    // The limit is one unit, so this play gets an id only if the failed ones have given theirs
    // back. The next play is refused with -1.
    EXPECT_GT(audio().PlaySound("ResChime"), 0);
    EXPECT_EQ(audio().PlaySound("ResChime"), -1);
}

TEST_F(AudioTest, WhatAnEndListenerStartsGoesOn) {
    // The listener starts another track in the first round and the one that has just ended in the
    // second, which must not be taken for a track still playing.
    for (const char* next : {"ResHum", "ResChime"}) {
        int started = 0;
        const int first = audio().PlayBg("ResChime", false, [&](int) { started = audio().PlayBg(next, false); });
        RunSeconds(0.9);
        EXPECT_GT(started, first);
        ASSERT_TRUE(IsActive(started)) << next;
        EXPECT_TRUE(SourceOf(started).isPlaying());
        RunSeconds(1.5);
    }

    int started = 0;
    audio().PlaySound("ResChime", false, [&](int id) {
        audio().Stop(id);
        started = audio().PlaySound("ResHum");
    });
    RunSeconds(0.9);
    EXPECT_TRUE(IsActive(started));
}

TEST_F(AudioTest, FiveIdleUnitsKeepTheirSources) {
    for (int i = 0; i < 7; ++i) audio().PlaySound("ResChime");
    RunSeconds(1);
    EXPECT_EQ(audio().node().GetAll<AudioSource>().size(), 5U);
}

TEST_F(AudioTest, ButtonsPlayTheirOwnOrTheDefaultSound) {
    int lastId = 0;
    const auto click = [&](Button& button) {
        button.OnPointerClick({});
        // Relies on ids going up by one: a click that played something has made unit lastId + 1,
        // and lastId moves on only then. A silent click gives an empty name.
        return IsActive(lastId + 1) ? AudioUnit::GetAudioUnitByID(++lastId)->audioName() : "";
    };
    auto& button = Node::Create("Loud").Add<SoundButton>();
    EXPECT_EQ(click(button), "");
    SoundButton::setDefaultClickSound("ResChime");
    EXPECT_EQ(click(button), "ResChime");
    FromJsonText(R"({"m_UseDefaultSound": false})", button);
    EXPECT_EQ(click(button), "");
    FromJsonText(R"({"m_ClickSound": "ResHum"})", button);
    EXPECT_EQ(click(button), "ResHum");
    SoundButton::setEnableSoundButton(false);
    EXPECT_EQ(click(button), "");

    auto& plain = Node::Create("Plain").Add<Button>();
    auto& sound = plain.node().Add<ButtonSoundCompo>();
    EXPECT_EQ(click(plain), "ResChime");
    sound.setEnabled(false);
    EXPECT_EQ(click(plain), "");
}

TEST(AudioClipDataTest, SortsNumberedClipsAroundTheOthers) {
    AudioClipData data;
    for (const char* name : {"step_10", "intro", "step_2", "step_2", "step_x", "a_b_1"}) {
        const auto clip = std::make_shared<AudioClip>();
        clip->setName(name);
        data.AddAudioClip(clip);
    }
    data.SortAsFileName();

    std::vector<std::string> names;
    for (const auto& clip : data.audioClipList()) names.push_back(clip->name());
    // The second step_2 is not added, so six calls give five clips. step_10 comes after both
    // step_2 and step_x, where plain text order would put it before them.
    EXPECT_THAT(names, ElementsAre("a_b_1", "intro", "step_2", "step_x", "step_10"));
    EXPECT_EQ(data.Find("step_10"), data.GetAudioClip(4));
    EXPECT_FALSE(data.GetAudioClip(5));
}

}  // namespace
}  // namespace Torvik
