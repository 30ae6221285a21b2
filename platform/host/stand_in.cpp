#include "platform/host/stand_in.h"

#include <map>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/core/run_local.h"
#include "platform/base/core/worker.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"
#include "platform/base/values/value_json.h"
#include "platform/host/journal.h"

namespace Platform {
namespace {

enum class Outcome { Succeed, Fail, Never };

EnumMembers MembersOf(Outcome) {
    static constexpr EnumMember kMembers[] = {
        {Outcome::Succeed, "succeed"}, {Outcome::Fail, "fail"}, {Outcome::Never, "never"}};
    return kMembers;
}

struct Manner {
    void Describe(Fields& fields) { fields("delay", delay)("outcome", outcome); }

    double delay = 0;
    Outcome outcome = Outcome::Succeed;
};

struct Script {
    /// A copy, null if there is none.
    Json Find(std::string_view service, std::string_view name) {
        const std::lock_guard lock(mutex);
        const Json* found = &json;
        for (const std::string& key : Text::Split(fmt::format("{}.{}", service, name), '.', Text::EmptyPieces::Drop)) {
            if (!found->contains(key)) return nullptr;
            found = &found->at(key);
        }
        return *found;
    }

    std::mutex mutex;
    Json json = Json::object();
};

class Answers {
public:
    void Add(double due, AnswerThread thread, Action work) {
        const std::lock_guard lock(m_Mutex);
        if (!m_Stopped) m_Waiting.emplace(due, Waiting{thread, std::move(work)});
    }

    void Pump() {
        for (Waiting& answer : TakeDue()) {
            if (answer.thread == AnswerThread::Main) {
                Guarded(answer.work);
            } else {
                m_ServiceThread.Post(std::move(answer.work));
            }
        }
    }

    void WaitUntilDelivered() { m_ServiceThread.WaitUntilIdle(); }

    void Stop() {
        m_ServiceThread.Stop();
        decltype(m_Waiting) destroyedUnlocked;
        const std::lock_guard lock(m_Mutex);
        m_Stopped = true;
        destroyedUnlocked.swap(m_Waiting);
    }

private:
    struct Waiting {
        AnswerThread thread;
        Action work;
    };

    std::vector<Waiting> TakeDue() {
        const std::lock_guard lock(m_Mutex);
        std::vector<Waiting> due;
        while (!m_Waiting.empty() && m_Waiting.begin()->first <= Clock::realTime()) {
            due.push_back(std::move(m_Waiting.extract(m_Waiting.begin()).mapped()));
        }
        return due;
    }

    std::mutex m_Mutex;
    std::multimap<double, Waiting> m_Waiting;
    bool m_Stopped = false;
    Worker m_ServiceThread;
};

}  // namespace

void StandIn::Record(std::string_view call, const ValueMap& args) const {
    Journal::Append(m_Service, call, args);
}

void StandIn::Answer(std::string_view call, AnswerThread thread, Reply reply) const {
    const Manner manner = Setting(fmt::format("calls.{}", call), Settings<Manner>());
    if (manner.outcome == Outcome::Never) return;
    After(manner.delay, thread, [reply = std::move(reply), manner] { reply(manner.outcome == Outcome::Succeed); });
}

void StandIn::After(double seconds, AnswerThread thread, Action work) {
    RunLocal<Answers>().Add(Clock::realTime() + seconds, thread, std::move(work));
}

Value StandIn::SettingValue(std::string_view name) const {
    return ToValue(RunLocal<Script>().Find(m_Service, name));
}

bool StandIn::Read(std::string_view name, void (*visit)(Fields&, void*), void* value) const {
    const Json json = RunLocal<Script>().Find(m_Service, name);
    if (json.is_null()) return false;
    try {
        JsonReader reader(json, UnknownFields::Ignore);
        visit(reader, value);
        return true;
    } catch (const DataError& error) {
        LogSink::Write(LogType::Warning, fmt::format("services.json: {}{}{}: {}. The default is used.", m_Service,
                                                     name.empty() ? "" : ".", name, error.what()));
        return false;
    }
}

void StandIns::ApplyScript(std::string_view text, std::string_view origin) {
    try {
        const Json patch = ParseJson(text);
        const auto isSection = [](const Json& section) { return section.is_object() || section.is_null(); };
        if (!patch.is_object() || !std::all_of(patch.begin(), patch.end(), isSection)) {
            throw DataError("expected an object with an object for each service");
        }
        Script& script = RunLocal<Script>();
        const std::lock_guard lock(script.mutex);
        script.json.merge_patch(patch);
    } catch (const DataError& error) {
        LogSink::Write(LogType::Error,
                       fmt::format("{} is damaged and is ignored; mend or remove it: {}", origin, error.what()));
    }
}

void StandIns::Pump() {
    RunLocal<Answers>().Pump();
}

void StandIns::WaitUntilDelivered() {
    RunLocal<Answers>().WaitUntilDelivered();
}

void StandIns::Stop() {
    RunLocal<Answers>().Stop();
}

}  // namespace Platform
