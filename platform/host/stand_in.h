#pragma once

#include <string_view>

#include "platform/base/core/delegate.h"
#include "platform/base/values/json_fields.h"
#include "platform/base/values/value.h"

namespace Platform {

enum class AnswerThread { Main, Service };

/// What the stand-in of an outside service is made of: its section of the script, the journal, and late answers.
/// All of it may be used from any thread. The script, services.json, has an object for each service:
///
///     "max": {
///         "revenue": 0.01,                        a setting of this service's own
///         "delay": 0.2, "outcome": "succeed",     for all its calls; the outcome may also be "fail" or "never"
///         "calls": {"LoadRewardedAd": {"delay": 3, "outcome": "fail"}}
///     }
class StandIn {
public:
    using Reply = Delegate<void(bool succeeded)>;

    /// `service` must outlive the stand-in, as a literal does.
    constexpr explicit StandIn(std::string_view service) : m_Service(service) {}

    /// Adds a line to the journal. Keys and passwords must be left out of `args`.
    void Record(std::string_view call, const ValueMap& args = {}) const;

    /// Calls `reply` once the scripted delay has passed on the Clock: on a later frame at the earliest, and never if
    /// the script says so. Answers that fall due together keep their order.
    void Answer(std::string_view call, AnswerThread thread, Reply reply) const;
    /// Runs `work` after so many seconds on the Clock, whatever the script says.
    static void After(double seconds, AnswerThread thread, Action work);

    /// A setting as the script has it now, of any kind that Fields knows. A dot in the name leads into an object. If it
    /// is missing the fallback is given, and if it does not fit, a warning as well.
    template <class T>
    [[nodiscard]] T Setting(std::string_view name, T fallback = {}) const {
        T value = fallback;
        return Read(name, &Detail::VisitErased<T>, &value) ? value : fallback;
    }

    /// The service's whole section, read into a Described struct.
    template <Described T>
    [[nodiscard]] T Settings() const {
        return Setting<T>("");
    }

    /// A setting of no fixed shape: an object is a ValueMap, a list is Args, and what is missing is null.
    [[nodiscard]] Value SettingValue(std::string_view name) const;

private:
    bool Read(std::string_view name, void (*visit)(Fields&, void*), void* value) const;

    std::string_view m_Service;
};

/// The phone itself.
inline constexpr StandIn kHostService("host");

/// What the engine and the tests do to all stand-ins, on the main thread.
namespace StandIns {

/// Lays a JSON text over the script: objects are merged, null removes, and all else replaces. A damaged text is
/// reported under the name `origin` and changes nothing.
void ApplyScript(std::string_view text, std::string_view origin = "The script of services");
/// Once a frame: runs the answers that are due on the main thread, and hands the others to the service thread.
void Pump();
/// Returns once the service thread has given every answer that Pump handed to it.
void WaitUntilDelivered();
/// Forgets the answers not yet given, and joins the service thread. No answer follows in this run.
void Stop();

}  // namespace StandIns
}  // namespace Platform
