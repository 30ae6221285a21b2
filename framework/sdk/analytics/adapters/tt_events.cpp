/*
 * Sends events with their parameters as texts, and keeps the A/B settings that arrive as a single
 * text. abConfsCallback parses that text into run-local state and announces it with
 * OnLibraABAllFetch, which LibraABMgr lets others register for. GetABTestConf reads the same state
 * and falls back to Prefs.
 */
#include "framework/sdk/analytics/adapters/tt_events.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/text/text.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

struct ABConfiguration {
    // Once true, later texts are ignored and the stored pairs stay as they are.
    bool m_HasFetchLibraIos = false;
    TextMap m_ABConfDic;
};

/// Throws at a key that is repeated; the pairs before it stay.
void ReadPairs(std::string_view text, TextMap& pairs) {
    // Keys and values alternate between the equals signs once the quotes are gone: a=1=b=2 splits
    // into a, 1, b, 2 and gives a the value 1 and b the value 2.
    const std::vector<std::string> tokens = Text::Split(Text::Replace(text, "\"", ""), '=');
    // A last key without a value is skipped, so three tokens give one pair.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string_view key = Text::Trim(tokens[i]);
        if (pairs.Contains(key)) throw std::invalid_argument("The key is repeated: " + std::string(key));
        pairs.Set(key, Text::Trim(tokens[i + 1]));
    }
}

}  // namespace

void TTEvtAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    TTEventSender::TTEventSendV3(eventID, {{"label", label.isNull() ? "null" : label.ToText()}});
}

void TTEvtAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    TextMap parameters;
    // Without a map the event is still sent, with no parameters.
    if (dic) parameters.SetAll(*dic);
    TTEventSender::TTEventSendV3(eventId, parameters);
}

void TTEventSender::abConfsCallback(std::string_view resultStr) {
    auto& state = RunLocal<ABConfiguration>();
    if (resultStr.empty() || state.m_HasFetchLibraIos) return;
    try {
        // Drops the pairs that a failed attempt left behind; otherwise a second text with the same
        // keys would throw as repeated.
        state.m_ABConfDic = {};
        ReadPairs(resultStr, state.m_ABConfDic);
        if (!state.m_ABConfDic.values().empty()) EventSystem::S().Send(SDKEventID::OnLibraABAllFetch);
        // Set only after parsing and sending, so an exception in either leaves the way open for
        // another text. A text without pairs sets it too, but sends no event.
        state.m_HasFetchLibraIos = true;
    } catch (const std::exception& error) {
        Log::e("abconfs exception:{0}", error.what());
    }
}

std::string TTEventSender::GetABTestConf(std::string_view keyName, std::string_view defaultVal) {
    if (const Value* value = RunLocal<ABConfiguration>().m_ABConfDic.values().Find(keyName)) return value->ToText();
    // For the key "speed" this reads the preference "LibraABConfig_speed", and gives the default
    // if that is not stored.
    return Prefs::GetString("LibraABConfig_" + std::string(keyName), defaultVal);
}

void LibraABMgr::OnSingletonInit() {
    Log::i("LibraABMgr Init");
}

void LibraABMgr::RegisterABFetchCallback(OnEvent callback) {
    EventSystem::S().Register(SDKEventID::OnLibraABAllFetch, std::move(callback));
}

}  // namespace Torvik
