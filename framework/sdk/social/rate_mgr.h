#pragma once

#include <memory>
#include <string>

#include "framework/core/singleton/mono_singleton.h"

namespace Torvik {
namespace Plugin {

class RateHandler {
public:
    virtual ~RateHandler() = default;

    virtual void RequestReview() {}
    virtual void OpenRatingPage() {}
    [[nodiscard]] virtual bool IsInSandbox() const { return false; }
};

/// Asks with EngineUI::RatePanel.
class RateHandler_Android : public RateHandler {
public:
    void RequestReview() override;
    void OpenRatingPage() override;
};

/// Asks the same way, but has no store to go to.
class RateHandler_Editor final : public RateHandler_Android {
public:
    void OpenRatingPage() override;
};

/// Asks the player for a review. SocialMgr::NeedShowRatePanel knows whether it is time.
class RateMgr final : public TMonoSingleton<RateMgr> {
public:
    static constexpr std::string_view kSingletonName = "RateMgr";

    void OnSingletonInit() override;

    /// Asks at every `frequency`th call of this run, never for 0, and tells whether it did.
    bool RequestReviewCount(int frequency);
    void RequestReview() { m_Handler->RequestReview(); }
    void OpenRatingPage() { m_Handler->OpenRatingPage(); }
    [[nodiscard]] bool IsInSandbox() const { return m_Handler->IsInSandbox(); }

    [[nodiscard]] const std::string& iOS_App_ID() const;
    [[nodiscard]] const std::string& Android_App_ID() const;

private:
    std::unique_ptr<RateHandler> m_Handler;
    int m_RateCount = 0;
};

}  // namespace Plugin

using Plugin::RateMgr;

}  // namespace Torvik
