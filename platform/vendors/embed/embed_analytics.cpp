/*
 * Turns each call on the analytics object into a journal entry and does nothing else with it. The
 * object carries no state, so copies are interchangeable and the order of calls matters just to
 * the journal. getInstance is the one place that consults the script, and it decides whether a
 * caller gets an object at all. The switches share Enable, which returns the object so that they
 * can be chained.
 */
#include "platform/vendors/embed/embed_analytics.h"

#include "platform/host/stand_in.h"

namespace Platform {
namespace {

constexpr StandIn kService("embed");

}  // namespace

// An absent SDK leaves no journal entry, because the setting is checked before the call is
// recorded. Without the setting the SDK counts as present. Each call returns a new object by
// value, not a shared one.
std::optional<EmbedAnalytics> EmbedAnalytics::getInstance() {
    if (!kService.Setting("present", true)) return std::nullopt;
    kService.Record("getInstance");
    return EmbedAnalytics();
}

// The name passed in becomes the journal entry's name, so every switch stays distinguishable
// although they share this body.
EmbedAnalytics& EmbedAnalytics::Enable(std::string_view call, bool enable) {
    kService.Record(call, {{"enable", enable}});
    return *this;
}

void EmbedAnalytics::init() {
    kService.Record("init");
}

// The list is journalled as one text; it is neither split nor checked here, and it filters none of
// the later reports.
void EmbedAnalytics::setWhitelist(std::string_view names) {
    kService.Record("setWhitelist", {{"names", names}});
}

void EmbedAnalytics::setBlacklist(std::string_view names) {
    kService.Record("setBlacklist", {{"names", names}});
}

// The key is journalled under "name", as it is for event properties, so a script or test that
// reads the journal must look for that field.
void EmbedAnalytics::setUserProperty(std::string_view key, std::string_view value) {
    kService.Record("setUserProperty", {{"name", key}, {"value", value}});
}

void EmbedAnalytics::setUserAppId(std::string_view userAppId) {
    kService.Record("setUserAppId", {{"id", userAppId}});
}

void EmbedAnalytics::setEventProperty(std::string_view key, std::string_view value) {
    kService.Record("setEventProperty", {{"name", key}, {"value", value}});
}

void EmbedAnalytics::removeEventProperty(std::string_view key) {
    kService.Record("removeEventProperty", {{"name", key}});
}

void EmbedAnalytics::reportSignUpSuccess(std::string_view type) {
    kService.Record("reportSignUpSuccess", {{"type", type}});
}

void EmbedAnalytics::reportSignUpFailed(std::string_view type, std::string_view description) {
    kService.Record("reportSignUpFailed", {{"type", type}, {"description", description}});
}

void EmbedAnalytics::reportLogInSuccess(std::string_view type) {
    kService.Record("reportLogInSuccess", {{"type", type}});
}

void EmbedAnalytics::reportLogInFailed(std::string_view type, std::string_view description) {
    kService.Record("reportLogInFailed", {{"type", type}, {"description", description}});
}

void EmbedAnalytics::reportLogOutSuccess() {
    kService.Record("reportLogOutSuccess");
}

void EmbedAnalytics::reportLogOutFailed(std::string_view description) {
    kService.Record("reportLogOutFailed", {{"description", description}});
}

// The value is a text and is journalled as such, with no conversion to a number.
void EmbedAnalytics::reportUserADReward(std::string_view itemId, std::string_view itemType,
                                        std::string_view description, std::string_view value) {
    kService.Record("reportUserADReward",
                    {{"itemId", itemId}, {"itemType", itemType}, {"description", description}, {"value", value}});
}

// Missing parameters are journalled as a default Value, which keeps them apart from a map that is
// present but empty.
void EmbedAnalytics::reportCustomEvent(std::string_view eventName, const std::optional<ValueMap>& eventValues) {
    kService.Record("reportCustomEvent",
                    {{"event", eventName}, {"parameters", eventValues ? Value(*eventValues) : Value()}});
}

}  // namespace Platform
