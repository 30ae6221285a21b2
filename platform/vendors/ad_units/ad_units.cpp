/*
 * Acts out loading and showing ads by a script for each unit, and reports every step to one
 * callback. Load goes through Request to OnLoadAnswer; Show takes the single screen, and Play or a
 * failed answer leads to EndShow, which frees it. Banners need no screen and play once they are
 * both loaded and shown. The mutex guards the unit states and the screen flag, and must allow the
 * same thread to lock it again, as methods that hold it call others that lock it.
 */
#include "platform/vendors/ad_units/ad_units.h"

namespace Platform {
namespace {

// By default a load fills, and a show lasts 5 seconds, earns the reward if the format has one, and
// gets no click.
struct UnitScript {
    void Describe(Fields& fields) {
        fields("fill", fill)("reloadSeconds", reloadSeconds)("watchSeconds", watchSeconds);
        fields("click", click)("finish", finish)("playAgain", playAgain);
    }

    bool fill = true;
    double reloadSeconds = 30;
    double watchSeconds = 5;
    bool click = false;
    bool finish = true;
    bool playAgain = false;
};

}  // namespace

AdUnits::AdUnits(StandIn service, AnswerThread thread, Report report)
    : m_Service(service), m_Thread(thread), m_Report(std::move(report)) {}

void AdUnits::Load(std::string_view call, const Unit& unit, Reload reload) {
    const std::lock_guard lock(m_Mutex);
    State& state = m_States[unit];
    // Kept for the automatic requests that follow, which are answered under the same call.
    state.loadCall = call;
    state.reload = reload;
    Request(unit);
}

bool AdUnits::IsReady(const Unit& unit) const {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_States.find(unit);
    // A unit that was never loaded counts as not ready, and asking adds no state for it.
    return found != m_States.end() && found->second.isReady;
}

void AdUnits::Show(std::string_view call, const Unit& unit) {
    m_Service.Record(call, {{"unit", unit.id}});
    if (const Failure refusal = TakeScreen(unit); refusal != Failure::None) {
        return StandIn::After(0, m_Thread, [=, this] { m_Report(unit, AdStep::DisplayFailed, refusal); });
    }
    // The screen is taken from here on, so both outcomes must end in EndShow.
    m_Service.Answer(call, m_Thread, [=, this](bool succeeded) {
        succeeded ? Play(unit) : EndShow(unit, AdStep::DisplayFailed, Failure::Broken);
    });
}

void AdUnits::SetBannerShown(const std::string& unitId, bool shown) {
    const Unit unit{AdFormat::Banner, unitId};
    const std::lock_guard lock(m_Mutex);
    m_States[unit].isBannerShown = shown;
    // Showing and loading may come in either order; the later of the two starts the banner.
    PlayBannerIfInView(unit);
}

void AdUnits::Request(const Unit& unit) {
    const std::lock_guard lock(m_Mutex);
    State& state = m_States[unit];
    // While a request is under way, another is dropped: two quick loads get one answer.
    if (std::exchange(state.isLoading, true)) return;
    m_Service.Answer(state.loadCall, m_Thread, [=, this](bool succeeded) { OnLoadAnswer(unit, succeeded); });
}

void AdUnits::OnLoadAnswer(const Unit& unit, bool succeeded) {
    const auto script = SettingsOf<UnitScript>(unit);
    const bool filled = succeeded && script.fill;
    {
        const std::lock_guard lock(m_Mutex);
        State& state = m_States[unit];
        state.isLoading = false;
        state.isReady = filled;
        if (!filled && state.reload == Reload::Automatic) {
            StandIn::After(script.reloadSeconds, m_Thread, [=, this] { Request(unit); });
        }
        PlayBannerIfInView(unit);
    }
    m_Report(unit, filled ? AdStep::Loaded : AdStep::LoadFailed, filled ? Failure::None : Failure::NoFill);
}

AdUnits::Failure AdUnits::TakeScreen(const Unit& unit) {
    const std::lock_guard lock(m_Mutex);
    // Tested first, so that a refusal for a busy screen does not use up the loaded ad.
    if (m_IsScreenTaken) return Failure::AlreadyShowing;
    if (!std::exchange(m_States[unit].isReady, false)) return Failure::NotReady;
    m_IsScreenTaken = true;
    return Failure::None;
}

void AdUnits::Play(const Unit& unit) {
    const auto script = SettingsOf<UnitScript>(unit);
    const bool rewards = unit.format == AdFormat::Rewarded && script.finish;
    const auto later = [&](AdStep step) {
        // Copies the unit and the step, since Play has returned by the time this runs.
        StandIn::After(script.watchSeconds, m_Thread, [=, this] { m_Report(unit, step, Failure::None); });
    };
    if (script.click) later(AdStep::Clicked);
    if (rewards) later(AdStep::Rewarded);
    if (rewards && script.playAgain) later(AdStep::RewardedAgain);
    // With the defaults, a rewarded unit reports Displayed and RevenuePaid now, then Rewarded and
    // Hidden after 5 seconds.
    StandIn::After(script.watchSeconds, m_Thread, [=, this] { EndShow(unit, AdStep::Hidden, Failure::None); });

    m_Report(unit, AdStep::Displayed, Failure::None);
    m_Report(unit, AdStep::RevenuePaid, Failure::None);
}

void AdUnits::EndShow(const Unit& unit, AdStep step, Failure failure) {
    {
        const std::lock_guard lock(m_Mutex);
        // Freed before the report, so the callback can start the next show.
        m_IsScreenTaken = false;
        if (m_States[unit].reload == Reload::Automatic) Request(unit);
    }
    m_Report(unit, step, failure);
}

void AdUnits::PlayBannerIfInView(const Unit& unit) {
    const std::lock_guard lock(m_Mutex);
    State& state = m_States[unit];
    // Visibility is tested first, so a hidden banner stays ready. Clearing the flag makes one load
    // pay once.
    if (!state.isBannerShown || !std::exchange(state.isReady, false)) return;
    StandIn::After(0, m_Thread, [=, this] {
        m_Report(unit, AdStep::RevenuePaid, Failure::None);
        if (!SettingsOf<UnitScript>(unit).click) return;
        for (const AdStep step : {AdStep::Clicked, AdStep::Expanded, AdStep::Collapsed}) {
            m_Report(unit, step, Failure::None);
        }
    });
}

}  // namespace Platform
