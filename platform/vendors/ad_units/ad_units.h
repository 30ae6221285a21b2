#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host/stand_in.h"

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What can happen to an ad.
enum class AdStep {
    Loaded,
    LoadFailed,
    Displayed,
    Clicked,
    RevenuePaid,
    Rewarded,
    RewardedAgain,
    Hidden,
    DisplayFailed,
    Expanded,
    Collapsed,
};

/// The life of ad units, which the stand-ins of all ad networks share. For any thread.
///
/// A load whose scripted outcome is "fail" finds no ad, and such a show fails to display. The rest of the script may
/// stand in the service's section, or for one unit under "units":
///
///     "fill": true,           whether there is an ad
///     "watchSeconds": 5,      how long the viewer stays
///     "click": false, "finish": true, "playAgain": false,     what the viewer does; only who finishes is rewarded
///     "reloadSeconds": 30,    how soon a unit that reloads by itself asks again after finding nothing
///     "units": {"local-reward": {"fill": false}}
class AdUnits {
public:
    struct Unit {
        AdFormat format;
        std::string id;

        auto operator<=>(const Unit&) const = default;
    };

    enum class Failure { None, NoFill, NotReady, AlreadyShowing, Broken };
    enum class Reload { ByCaller, Automatic };
    using Report = Delegate<void(const Unit& unit, AdStep step, Failure failure)>;

    /// `report` is called on `thread`, never inside a request.
    AdUnits(StandIn service, AnswerThread thread, Report report);

    // `call` names the request in the journal and in the script, and must be a literal.

    /// A unit that is loading already answers once for both requests.
    void Load(std::string_view call, const Unit& unit, Reload reload);
    [[nodiscard]] bool IsReady(const Unit& unit) const;
    /// Uses up the unit's full-screen ad.
    void Show(std::string_view call, const Unit& unit);
    /// A banner's ad pays when it first comes into view.
    void SetBannerShown(const std::string& unitId, bool shown);

    /// The service's settings with those of the unit laid over them.
    template <Described T>
    [[nodiscard]] T SettingsOf(const Unit& unit) const {
        return m_Service.Setting("units." + unit.id, m_Service.Settings<T>());
    }

private:
    struct State {
        std::string_view loadCall;
        Reload reload = Reload::ByCaller;
        bool isLoading = false;
        bool isReady = false;
        bool isBannerShown = false;
    };

    void Request(const Unit& unit);
    void OnLoadAnswer(const Unit& unit, bool succeeded);
    Failure TakeScreen(const Unit& unit);
    void Play(const Unit& unit);
    void EndShow(const Unit& unit, AdStep step, Failure failure);
    void PlayBannerIfInView(const Unit& unit);

    StandIn m_Service;
    AnswerThread m_Thread;
    Report m_Report;

    mutable std::recursive_mutex m_Mutex;
    std::map<Unit, State> m_States;
    bool m_IsScreenTaken = false;
};

/// The subscribers of each format. They may be added on one thread while another notifies them.
template <class Event>
class AdSubscribers {
public:
    using Listener = Delegate<void(const Event&)>;

    void Add(AdFormat format, Listener listener) {
        const std::lock_guard lock(m_Mutex);
        m_Listeners[format].push_back(std::move(listener));
    }

    void Notify(AdFormat format, const Event& event) {
        std::unique_lock lock(m_Mutex);
        const std::vector<Listener> listeners = m_Listeners[format];
        lock.unlock();
        for (const Listener& listener : listeners) listener(event);
    }

private:
    std::mutex m_Mutex;
    std::map<AdFormat, std::vector<Listener>> m_Listeners;
};

}  // namespace Platform
