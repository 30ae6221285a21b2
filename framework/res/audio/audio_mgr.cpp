/*
 * Starts plays on audio units and steers them by id. Music has one unit that is kept for good,
 * while each sound takes a unit from the pool. Sounds limited to one unit per name are also
 * entered in a map, which their stop listener clears again. The two switches silence units without
 * ending their plays, so ends are still reported.
 */
#include "framework/res/audio/audio_mgr.h"

#include "framework/core/log/log.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

// Runs the operation on the unit that is playing under this id. An id whose play is over finds no
// unit and gives false.
template <class Operation>
bool WithUnit(int id, Operation operation) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit) std::invoke(operation, *unit);
    return unit != nullptr;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
    // With nothing stored yet, the default of 1 turns the switch on.
    m_IsSoundEnable = Prefs::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Prefs::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;

    auto& pool = ObjectPool<AudioUnit>::S();
    pool.Init(kMaxCacheSoundCount, 1);
    m_MainUnit = pool.Allocate();
    // Makes Stop clean this unit instead of recycling it, so m_MainUnit can serve every track.
    m_MainUnit->setUsedCache(false);
}

int AudioMgr::Play(AudioUnit& unit, std::string_view name, bool loop, AudioListener callBack, int customEventID) {
    const int id = unit.SetAudio(node(), name, loop, m_MainUnit == &unit ? m_IsMusicEnable : m_IsSoundEnable);
    // The load may fail inside SetAudio, which then returns, say, 7 while the unit's id is already
    // -1. A listener set now would stay on a unit that has no play. If the same track was already
    // playing, the ids match and the new listener and event id replace the old ones.
    if (unit.id() == id) {
        unit.SetOnFinishListener(std::move(callBack));
        unit.setCustomEventID(customEventID);
    }
    return id;
}

int AudioMgr::PlayBg(std::string_view name, bool loop, AudioListener callBack, int customEventID) {
    return Play(*m_MainUnit, name, loop, std::move(callBack), customEventID);
}

int AudioMgr::PlaySound(std::string_view name, bool loop, AudioListener callBack, int customEventID) {
    // An empty name is caught before a unit is taken, as SetAudio would start no play on it and
    // nothing would bring it back.
    AudioUnit* unit = name.empty() ? nullptr : ObjectPool<AudioUnit>::S().Allocate();
    return unit ? Play(*unit, name, loop, std::move(callBack), customEventID) : -1;
}

int AudioMgr::PlaySoundShoot(std::string_view name) {
    AudioUnit* unit = FindSingleSound(name);
    if (!unit) return PlaySingleSound(name);
    unit->PlayAgain();
    return unit->id();
}

int AudioMgr::PlaySoundSingleton(std::string_view name, bool replace) {
    if (AudioUnit* unit = FindSingleSound(name)) {
        if (!replace) return -1;
        // Stopping runs OnSingleSoundStop, which frees the name in the map. The emplace in
        // PlaySingleSound would not replace an entry that was still there.
        unit->Stop();
    }
    return PlaySingleSound(name);
}

int AudioMgr::PlaySingleSound(std::string_view name) {
    const int id = PlaySound(name);
    // If the sound got no unit or has failed already, no unit has this id and the map stays as it
    // was.
    WithUnit(id, [&](AudioUnit& unit) {
        unit.SetOnStopListener({this, &AudioMgr::OnSingleSoundStop});
        m_SingletonSoundMap.emplace(name, unit);
    });
    return id;
}

AudioUnit* AudioMgr::FindSingleSound(std::string_view name) const {
    const auto found = m_SingletonSoundMap.find(name);
    return found == m_SingletonSoundMap.end() ? nullptr : found->second.get();
}

void AudioMgr::OnSingleSoundStop(int id) {
    // CleanResources calls this while the unit still has its id and name, and both are needed to
    // find the entry.
    if (!WithUnit(id, [this](const AudioUnit& unit) { m_SingletonSoundMap.erase(unit.audioName()); })) {
        Log::e("WTF! Not Impossible.");
    }
}

bool AudioMgr::Stop(int id) {
    return WithUnit(id, &AudioUnit::Stop);
}

bool AudioMgr::Pause(int id) {
    return WithUnit(id, &AudioUnit::Pause);
}

bool AudioMgr::Resume(int id) {
    return WithUnit(id, &AudioUnit::Resume);
}

bool AudioMgr::SetVolume(int id, float volume) {
    return WithUnit(id, [volume](const AudioUnit& unit) { unit.audioSource()->setVolume(volume); });
}

bool AudioMgr::SetPitch(int id, float pitch) {
    return WithUnit(id, [pitch](const AudioUnit& unit) { unit.audioSource()->setPitch(pitch); });
}

bool AudioMgr::SetOnFinishListener(int id, AudioListener listener) {
    return WithUnit(id, [&](AudioUnit& unit) { unit.SetOnFinishListener(std::move(listener)); });
}

void AudioMgr::setIsSoundEnable(bool enable) {
    if (std::exchange(m_IsSoundEnable, enable) == enable) return;
    Prefs::SetInt(SOUND_STATE_RECORD_KEY, enable);
    // Active units come first: SetAudible does nothing on a source that already has the wanted
    // state, so enabling the sources directly beforehand would keep running sounds from being
    // taken up again.
    AudioUnit::ForEachActive([&](AudioUnit& unit) {
        if (m_MainUnit != &unit) unit.SetAudible(enable);
    });
    // What is left are the sources of the idle units.
    for (const Ref<AudioSource>& source : node().GetAll<AudioSource>()) {
        // The music source is left out because it follows its own switch.
        if (source != m_MainUnit->audioSource()) source->setEnabled(enable);
    }
}

void AudioMgr::setIsMusicEnable(bool enable) {
    if (std::exchange(m_IsMusicEnable, enable) == enable) return;
    Prefs::SetInt(MUSIC_STATE_RECORD_KEY, enable);
    m_MainUnit->SetAudible(enable);
}

void AudioMgr::setMaxPlaySoundCount(int count) {
    m_MaxPlaySoundCount = count;
    ObjectPool<AudioUnit>::S().setMaxCreateCount(count);
}

}  // namespace Torvik
