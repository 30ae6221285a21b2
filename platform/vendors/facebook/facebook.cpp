#include "platform/vendors/facebook/facebook.h"

#include "platform/base/run_local.h"
#include "platform/host/stand_in.h"

namespace Platform::FB {
namespace {

constexpr StandIn kService("facebook");

struct StartState {
    bool isInitialized = false;
};

}  // namespace

void Init(Action onInitComplete) {
    kService.Record("Init");
    kService.Answer("Init", AnswerThread::Main, [onInitComplete](bool succeeded) {
        if (succeeded) RunLocal<StartState>().isInitialized = true;
        onInitComplete();
    });
}

bool IsInitialized() {
    return RunLocal<StartState>().isInitialized;
}

void LogAppEvent(std::string_view logEvent, float valueToSum, const ValueMap& parameters) {
    kService.Record("LogAppEvent", {{"event", logEvent}, {"value", valueToSum}, {"parameters", parameters}});
}

void LogPurchase(float amount, std::string_view currency, const ValueMap& parameters) {
    kService.Record("LogPurchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace Platform::FB
