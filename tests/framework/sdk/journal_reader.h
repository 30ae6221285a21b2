#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/journal.h"
#include "tests/support/service_journal.h"

namespace Testing {

using Texts = std::vector<std::string>;

/// Reads the journal of the stand-ins from a mark on, across restarts.
class JournalReader {
public:
    /// Moves the mark to the end.
    void Skip() { m_Mark += Lines().size(); }

    [[nodiscard]] std::vector<Platform::Json> Lines() const {
        Platform::Journal::Flush();
        const std::vector<Platform::Json> all = ReadJournal(Platform::Host::dataFolder());
        return {all.begin() + static_cast<std::ptrdiff_t>(m_Mark), all.end()};
    }

    /// Each as "service.call".
    [[nodiscard]] Texts Calls() const {
        Texts calls;
        for (const auto& line : Lines()) calls.push_back(TextOf(line["service"]) + "." + TextOf(line["call"]));
        return calls;
    }

    /// The hub's events, each as "event" or "event label". TalkingData hears them all, with the label as it was given.
    [[nodiscard]] Texts Events() const {
        Texts events;
        for (const auto& line : Lines()) {
            const auto& args = line["args"];
            if (line["service"] != "talkingdata" || !args.contains("event")) continue;
            events.push_back(TextOf(args["event"]) +
                             (line["call"] == "TrackEventWithLabel" ? " " + TextOf(args["label"]) : ""));
        }
        return events;
    }

    /// The services that were sent the event, once for each time.
    [[nodiscard]] Texts Receivers(std::string_view event) const {
        Texts services;
        for (const auto& line : Lines()) {
            if (line["args"].value("event", "") == event) services.push_back(TextOf(line["service"]));
        }
        return services;
    }

    /// The parameters of each event that a service was sent, as JSON with single quotes.
    [[nodiscard]] Texts Parameters(std::string_view service) const {
        Texts all;
        for (const auto& line : Lines()) {
            if (line["service"] != service || !line["args"].contains("event")) continue;
            std::ranges::replace(all.emplace_back(line["args"].value("parameters", Platform::Json()).dump()), '"',
                                 '\'');
        }
        return all;
    }

private:
    static std::string TextOf(const Platform::Json& text) { return text.get<std::string>(); }

    std::size_t m_Mark = 0;
};

}  // namespace Testing
