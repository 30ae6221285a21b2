/*
 * Stands in for an attribution service by journalling calls and playing back one scripted answer.
 * The state kept between calls is a debug flag and the receiver, both held in Session. initSDK
 * stores the receiver, getConversionData asks for an answer on the main thread, and
 * DeliverConversionData then passes the result to whatever receiver is stored at that moment. The
 * other requests leave nothing behind but their journal entry.
 */
#include "platform/vendors/appsflyer/appsflyer.h"

#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/format.h"
#include "platform/base/values/value_json.h"
#include "platform/host/stand_in.h"

namespace Platform::AppsFlyer {
namespace {

constexpr StandIn kService("appsflyer");

struct Session {
    bool isDebug = false;
    Ref<Object> receiver;
};

// Looks the receiver up when the answer arrives, so an initSDK made after getConversionData but
// before the answer still counts. dynamic_cast gives null both for an empty reference and for an
// object that is no IConversionData, and the answer is then dropped without a word.
void DeliverConversionData(bool succeeded) {
    auto* receiver = dynamic_cast<IConversionData*>(RunLocal<Session>().receiver.get());
    if (!receiver) return;
    if (!succeeded) return receiver->onConversionDataFail("The service did not answer.");

    // A text goes out unquoted, since DumpValue would turn it into a JSON string literal: the text
    // {"a":1} must arrive as an object, not as "{\"a\":1}".
    const Value data = kService.SettingValue("conversionData");
    receiver->onConversionDataSuccess(data.Is<std::string>() ? data.ToText() : DumpValue(data));
}

}  // namespace

void setIsDebug(bool debug) {
    kService.Record("setIsDebug", {{"debug", debug}});
    RunLocal<Session>().isDebug = debug;
}

void setCollectIMEI(bool collect) {
    kService.Record("setCollectIMEI", {{"collect", collect}});
}

void setCollectOaid(bool collect) {
    kService.Record("setCollectOaid", {{"collect", collect}});
}

void setCollectAndroidID(bool collect) {
    kService.Record("setCollectAndroidID", {{"collect", collect}});
}

void setMinTimeBetweenSessions(int seconds) {
    kService.Record("setMinTimeBetweenSessions", {{"seconds", seconds}});
}

// The key is left out of the journal; just the app id is recorded. A second call replaces the
// receiver.
void initSDK(std::string_view /*devKey*/, std::string_view appID, Ref<Object> receiver) {
    kService.Record("initSDK", {{"appID", appID}});
    RunLocal<Session>().receiver = receiver;
}

void getConversionData(std::string_view receiverName) {
    kService.Record("getConversionData", {{"receiver", receiverName}});
    kService.Answer("getConversionData", AnswerThread::Main, &DeliverConversionData);
}

void startSDK() {
    kService.Record("startSDK");
}

void setCustomerUserId(std::string_view id) {
    kService.Record("setCustomerUserId", {{"id", id}});
}

void setAdditionalData(const TextMap& data) {
    kService.Record("setAdditionalData", {{"data", data.values()}});
}

void sendEvent(std::string_view eventName, const TextMap& eventValues) {
    kService.Record("sendEvent", {{"event", eventName}, {"parameters", eventValues.values()}});
}

void AFLog(std::string_view method, std::string_view text) {
    // The flag starts as false, so nothing is written before setIsDebug(true), and
    // setIsDebug(false) silences it again.
    if (RunLocal<Session>().isDebug) LogSink::Write(LogType::Info, Format("[AppsFlyer] {0}: {1}", method, text));
}

std::optional<ValueMap> CallbackStringToDictionary(std::string_view text) {
    return ParseJsonObject(text);
}

}  // namespace Platform::AppsFlyer
