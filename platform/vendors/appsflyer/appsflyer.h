#pragma once

#include <optional>
#include <string_view>

#include "platform/base/core/object.h"
#include "platform/base/text/text_map.h"

/// The attribution service, and its stand-in under "appsflyer" in the script. It answers getConversionData with the
/// setting "conversionData": an object, or a text that is passed on as it stands. For the main thread.
namespace Platform::AppsFlyer {

/// Called on the main thread. Data are the text of a JSON object.
class IConversionData {
public:
    virtual ~IConversionData() = default;

    virtual void onConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
    virtual void onInviteLinkGenerated(std::string_view link) = 0;
    virtual void onInviteLinkGeneratedFailure(std::string_view error) = 0;
    virtual void onOpenStoreLinkGenerated(std::string_view link) = 0;
};

void setIsDebug(bool debug);
void setCollectIMEI(bool collect);
void setCollectOaid(bool collect);
void setCollectAndroidID(bool collect);
void setMinTimeBetweenSessions(int seconds);

/// `receiver` is also an IConversionData, and is called for as long as it lives.
void initSDK(std::string_view devKey, std::string_view appID, Ref<Object> receiver);
void getConversionData(std::string_view receiverName);
void startSDK();

void setCustomerUserId(std::string_view id);
void setAdditionalData(const TextMap& data);
void sendEvent(std::string_view eventName, const TextMap& eventValues);

/// Writes to the log after setIsDebug.
void AFLog(std::string_view method, std::string_view text);
/// Nothing for a text that is no JSON object.
std::optional<ValueMap> CallbackStringToDictionary(std::string_view text);

}  // namespace Platform::AppsFlyer
