/*
 * Turns events into Facebook app events, with a label sent as fb_description and a level id as
 * fb_level. CustomEvent wraps its label in a map and continues in CustomEventDic, which logs with
 * the value 1, while the two CustomValueEvent overloads log the caller's value.
 */
#include "framework/sdk/analytics/adapters/facebook_data_adapter.h"

#include "framework/sdk/analytics/data_analysis_define.h"
#include "platform/base/text/text.h"
#include "platform/vendors/facebook/facebook.h"

namespace Torvik {
namespace {

constexpr const char* kDescription = "fb_description";
constexpr const char* kLevel = "fb_level";

}  // namespace

bool FacebookDataAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    // An SDK that is already running is not started again. True does not mean that the start has
    // completed, which is why the custom events ask IsInitialized for themselves.
    if (!FB::IsInitialized()) FB::Init();
    return true;
}

void FacebookDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
    ValueMap parameters;
    // A null label still sends the event, with an empty map; a null pointer would make
    // CustomEventDic drop it.
    if (!label.isNull()) parameters.Set(kDescription, label);
    CustomEventDic(eventID, &parameters);
}

void FacebookDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                           TextMap* dic) {
    if (!FB::IsInitialized()) return;
    ValueMap parameters;
    if (!label.empty()) parameters.Set(kDescription, label);
    if (dic) {
        for (const auto& [key, text] : dic->values()) {
            // The label is already in the map at this point, so an entry with its key is refused
            // instead of competing with it. With an empty label the same entry passes.
            if (parameters.Contains(key))
                throw std::invalid_argument(key + " is given twice for " + std::string(eventID));
            parameters.Set(key, text);
        }
    }
    FB::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                           ValueMap* dic) {
    if (!FB::IsInitialized()) return;
    ValueMap own;
    // A given map is used directly, not copied, so an added label stays in the caller's map. An
    // fb_description already in it wins over the label, where the TextMap overload throws.
    ValueMap& parameters = dic ? *dic : own;
    if (!label.empty() && !parameters.Contains(kDescription)) parameters.Set(kDescription, label);
    FB::LogAppEvent(eventID, value, parameters);
}

void FacebookDataAdapter::CustomEventDic(std::string_view eventId, const ValueMap* dic) {
    // A null map drops the event altogether; an empty one sends it without parameters.
    if (dic && FB::IsInitialized()) FB::LogAppEvent(eventId, 1, *dic);
}

void FacebookDataAdapter::LevelBegin(std::string_view levelID) {
    FB::LogAppEvent(DataAnalysisDefine::EVENTID_STARTLEVEL, 1, {{kLevel, levelID}});
}

void FacebookDataAdapter::LevelComplate(std::string_view levelID) {
    FB::LogAppEvent(DataAnalysisDefine::EVENTID_OVERLEVEL, 1, {{kLevel, levelID}});
}

void FacebookDataAdapter::LevelFailed(std::string_view levelID, std::string_view reason) {
    FB::LogAppEvent(DataAnalysisDefine::EVENTID_DYING, 1, {{kLevel, levelID}, {kDescription, reason}});
}

void FacebookDataAdapter::Pay(double cash, double coin) {
    // Cash is logged as US dollars and coin only as descriptive text: Pay(4.99, 100) logs 4.99 USD
    // with the text of 100 as fb_description.
    FB::LogPurchase(static_cast<float>(cash), "USD", {{kDescription, Text::FromNumber(coin)}});
}

}  // namespace Torvik
