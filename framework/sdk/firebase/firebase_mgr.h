#pragma once

#include <memory>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/sdk/firebase/firebase_adapter.h"
#include "platform/vendors/firebase/firebase.h"

namespace Torvik {

/// Sends events straight to Firebase, which the analytics hub does not reach, and hands the remote values to the ads.
/// What a run fetches takes effect at the next start. For the main thread.
class FirebaseMgr final : public TMonoSingleton<FirebaseMgr>, public IFirebaseAdapter {
public:
    static constexpr std::string_view kSingletonPath = "[SDK]/FirebaseMgr";

    void Init();
    /// Whether a fetch is over and the player is on side "b" of the A/B test.
    [[nodiscard]] bool GetABTest() const;

    // Dropped until Firebase is ready.
    void CustomEvent(std::string_view event) { LogEvent(event, {}); }
    /// The value is a number or a text.
    void CustomEvent(std::string_view event, std::string_view key, const Value& value);
    void CustomEventWithStruct(std::string_view event, const TextMap& dic) { LogEvent(event, dic.values()); }
    void CustomEventWithTaichi25(std::string_view event, double ecpm);
    void CustomEventWithTaichi30(float ecpm);

    /// The dollars of one impression; sent whether Firebase is ready or not.
    void CustomEventWithTaichi30Revenue(float rev, std::string_view adnetwork, std::string_view adformat);

    void AfInitSuccessEvent() override;
    [[nodiscard]] int GetPriorityScore() const override { return 0; }
    /// Throws NotImplementedError.
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    void OnDependenciesChecked(Firebase::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete();
    void OnSDKConfSuccFetched();
    void CustomABTestEvent();
    void LogEvent(std::string_view event, const ValueMap& parameters) const;

    std::unique_ptr<IFirebaseAdapter> m_Adapter;
    bool m_Init = false;
    bool m_RemoteFinish = false;
    bool m_RemoteSuccess = false;
    bool m_AfSuccess = false;
};

}  // namespace Torvik
