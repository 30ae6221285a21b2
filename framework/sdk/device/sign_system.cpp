/*
 * Works out which daily slot the player may take from two preferences: the day last stamped and
 * the slot index saved with it. Load turns them into an offer, Sign takes the offer and writes
 * both back, and the day-change event repeats the check before it tells the listeners.
 */
#include "framework/sdk/device/sign_system.h"

#include "framework/core/event/event_system.h"
#include "platform/base/time/clock.h"
#include "platform/base/time/date_text.h"
#include "platform/host/prefs.h"

namespace Torvik {

SignSystem::SignState::SignState(const std::string& name, int maxSignIndex)
    : m_LastSignDayIndexKey("signindex_key_" + name + "_1298"),
      m_LastSignDayKey("sign_key_" + name + "_1298"),
      m_MaxSignIndex(maxSignIndex) {
    Load();
}

bool SignSystem::SignState::Sign() {
    if (!isSignAble()) return false;
    // Save writes m_SignAbleIndex, so it must run before the exchange below sets that to -1.
    Save();
    m_LastSignIndex = std::exchange(m_SignAbleIndex, -1);
    return true;
}

void SignSystem::SignState::Reset() {
    m_SignAbleIndex = 0;
    m_LastSignIndex = -1;
    Save();
}

void SignSystem::SignState::Reset2NextSignDay() {
    // The saved index stays and just the day moves, so Load finds zero days and withdraws the
    // offer; tomorrow goes on from the same index.
    StampToday();
    Load();
}

void SignSystem::SignState::Save() const {
    Prefs::SetInt(m_LastSignDayIndexKey, m_SignAbleIndex);
    StampToday();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = Prefs::GetInt(m_LastSignDayIndexKey, -1);
    const std::optional<DateTime> lastDay = ParseDate(Prefs::GetString(m_LastSignDayKey));
    if (!lastDay) return Reset();

    // Counts calendar days. With a maximum of 6, a 3 saved yesterday offers 4 and a 6 starts again
    // at 0; a clock set back gives a negative count and no offer.
    const int daysSince = (Clock::now().date() - lastDay->date()).days();
    if (daysSince <= 0) {
        m_SignAbleIndex = -1;
    } else if (daysSince == 1 && m_LastSignIndex < m_MaxSignIndex) {
        m_SignAbleIndex = m_LastSignIndex + 1;
    } else {
        Reset();
    }
}

void SignSystem::SignState::StampToday() const {
    Prefs::SetString(m_LastSignDayKey, ShortDate(Clock::now()));
}

void SignSystem::InitSignSystem() {
    EventSystem::S().Register(EngineEventID::OnDateUpdate, {this, &SignSystem::OnPassDayEvent});
}

SignSystem::SignState& SignSystem::weekSignState() {
    return m_WeekSignState ? *m_WeekSignState : m_WeekSignState.emplace("week", 6);
}

void SignSystem::OnPassDayEvent() {
    weekSignState().Check();
    EventSystem::S().Send(EngineEventID::OnSignStateChange);
}

}  // namespace Torvik
