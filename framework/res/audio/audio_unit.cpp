/*
 * Plays one clip at a time on an audio source and ends the play by a timer, not by watching the
 * source. SetAudio gives the play an id and starts the load, OnResLoadFinish starts the clip and
 * the timer, and OnSoundPlayFinish reports the end. Every play is over once CleanResources has
 * run, which takes the id out of the shared table. Pausing swaps the timer entry for the time that
 * was left.
 */
#include "framework/res/audio/audio_unit.h"

#include <algorithm>
#include <unordered_map>

#include "framework/core/event/event_system.h"
#include "framework/core/time/timer.h"

namespace Torvik {
namespace {

struct Plays {
    std::unordered_map<int, Ref<AudioUnit>> units;
    int lastId = 0;
};

}  // namespace

AudioUnit* AudioUnit::GetAudioUnitByID(int id) {
    const auto& units = RunLocal<Plays>().units;
    const auto found = units.find(id);
    return found == units.end() ? nullptr : found->second.get();
}

void AudioUnit::ForEachActive(const Delegate<void(AudioUnit&)>& visit) {
    for (const auto& [id, unit] : RunLocal<Plays>().units) visit(*unit);
}

int AudioUnit::SetAudio(Node& home, std::string_view name, bool loop, bool audible) {
    // The same name leaves a running play alone and returns its id. While the finish listeners
    // run, m_IsEnding lets them start the same clip anew.
    if (name.empty() || (name == m_Name && !m_IsEnding)) return m_ID;

    if (!m_Source) {
        m_Source = home.Add<AudioSource>();
        m_Source->setPlayOnAwake(false);
        m_Source->setEnabled(audible);
    }

    // `name` may be a view of the old one.
    std::string newName(name);
    // Kept until the new clip has been acquired, as the two may share a bundle.
    Pooled<ResLoader> previous = std::move(m_Loader);
    CleanResources();

    Plays& plays = RunLocal<Plays>();
    // The id, name and loop flag are set before the load is requested, because the result may come
    // in before the request returns and OnResLoadFinish relies on them.
    const int id = m_ID = ++plays.lastId;
    plays.units.emplace(id, this);
    m_Name = newName;
    m_IsLoop = loop;

    m_Loader = ResLoader::Allocate("AudioUnit");
    const bool known = m_Loader->Add2Load(newName, {this, &AudioUnit::OnResLoadFinish});
    previous.reset();
    // If the play has ended by now, m_ID is no longer this id and the loader is gone. The caller
    // still gets the id, which then finds no unit.
    if (m_ID == id) known ? m_Loader->LoadAsync() : Stop();
    return id;
}

void AudioUnit::OnResLoadFinish(bool result, IRes& res) {
    if (!result) return Stop();
    m_AudioClip = res.assetAs<AudioClip>();
    if (!m_AudioClip) {
        Log::e("Asset Is Invalid AudioClip:{0}", m_Name);
        return Stop();
    }

    m_Source->setClip(m_AudioClip);
    m_Source->setLoop(m_IsLoop);
    // If the unit was paused during the load, this only notes the full period as the time left,
    // and Resume starts the clip.
    ScheduleEnd(period());
    if (!m_IsPause) m_Source->Play();
}

void AudioUnit::PlayAgain() {
    if (!m_AudioClip) return;
    // Called from a finish listener, this keeps OnSoundPlayFinish from stopping the unit
    // afterwards.
    m_IsEnding = false;
    ScheduleEnd(period());
    m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Pause() {
    if (m_IsPause) return;
    // Has to be read before the flag is set and the timer entry cancelled, as TimeLeft depends on
    // both.
    if (m_AudioClip) m_LeftDelayTime = TimeLeft();
    m_IsPause = true;
    CancelEnd();
    m_Source->Pause();
}

void AudioUnit::Resume() {
    // With no clip yet, clearing the flag is enough: OnResLoadFinish will play it.
    if (!std::exchange(m_IsPause, false) || !m_AudioClip) return;
    ScheduleEnd(m_LeftDelayTime);
    // Paused in its tail, the clip has run out, and would start anew.
    if (m_IsLoop || m_LeftDelayTime > kTail) m_Source->Play();
}

void AudioUnit::SetAudible(bool audible) {
    if (!m_Source || m_Source->enabled() == audible) return;
    m_Source->setEnabled(audible);
    if (!audible || !m_AudioClip) return;

    // The timer ran on while the source was off, so it tells where the clip should be. For a 3 s
    // clip with a 0.2 s tail, 1.2 s left means position 2. With 0.1 s left the position is 3.1,
    // past the clip: a single play stays silent until its end, and a loop starts over.
    const double position = period() - TimeLeft();
    const bool hasRunOut = position >= m_AudioClip->length();
    if (hasRunOut && !m_IsLoop) return;
    m_Source->Play();
    if (!hasRunOut) m_Source->setTime(static_cast<float>(position));
    // Play comes first even for a paused unit, so that Resume continues from the restored
    // position.
    if (m_IsPause) m_Source->Pause();
}

double AudioUnit::TimeLeft() const {
    if (m_IsPause) return m_LeftDelayTime;
    const Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID);
    return item ? std::max(0.0, item->sortScore() - Timer::S().currentUnScaleTime()) : 0;
}

void AudioUnit::ScheduleEnd(double delay) {
    // Dropping the old entry first leaves a unit with one pending end at most.
    CancelEnd();
    if (m_IsPause) {
        m_LeftDelayTime = delay;
        return;
    }
    const Run<int> onEnd(this, &AudioUnit::OnSoundPlayFinish);
    m_TimeItemID = Timer::S().Post2Really(onEnd, delay, m_IsLoop ? Timer::kForever : 1);
}

void AudioUnit::CancelEnd() {
    const int id = std::exchange(m_TimeItemID, -1);
    if (const Ref<Timer> timer = Timer::Existing()) timer->Cancel(id);
}

void AudioUnit::OnSoundPlayFinish(int /*tick*/) {
    // After a pause, a loop's entry has the delay of what was left.
    if (m_IsLoop && Timer::TimeItem::GetTimeItemByID(m_TimeItemID)->DelayTime() != period()) ScheduleEnd(period());
    ++m_PlayCount;
    m_IsEnding = !m_IsLoop;

    // The listeners may stop this play, and start another on this very unit.
    const int eventId = m_CustomEventID;
    // Runs a copy, since a listener that stops the play clears m_OnFinishListener. The event id is
    // copied above for the same reason.
    ERunner::Run(AudioListener(m_OnFinishListener), int{m_ID});
    if (eventId > 0) ERunner::Run([&] { EventSystem::S().Send(eventId, this); });
    // Still set only if no listener has stopped or restarted the unit; otherwise this would end
    // the new play.
    if (m_IsEnding) Stop();
}

void AudioUnit::Stop() {
    m_UsedCache ? Recycle2Cache() : CleanResources();
}

void AudioUnit::Recycle2Cache() {
    if (cacheFlag() || ObjectPool<AudioUnit>::S().Recycle(this)) return;
    // A unit that the pool does not take back gives up its source, which would otherwise stay on
    // the node.
    if (m_Source) m_Source->Destroy();
}

void AudioUnit::CleanResources() {
    // Emptied before the call, so the listener runs once even if it stops the unit again. It comes
    // first because it may look the unit up by id.
    std::exchange(m_OnStopListener, nullptr)(m_ID);
    RunLocal<Plays>().units.erase(std::exchange(m_ID, -1));

    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_CustomEventID = -1;
    m_PlayCount = 0;
    m_IsPause = m_IsEnding = false;
    CancelEnd();

    if (m_Source) {
        m_Source->Stop();
        m_Source->setClip(nullptr);
        // The source is used again, so the next play must not inherit this one's volume and pitch.
        m_Source->setVolume(1);
        m_Source->setPitch(1);
    }
    m_AudioClip = nullptr;
    m_Loader.reset();
}

}  // namespace Torvik
