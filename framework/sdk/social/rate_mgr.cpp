/*
 * Passes review requests to a handler, which opens the rating panel, and sends the player to the
 * store through SocialMgr, which also ends the prompts.
 */
#include "framework/sdk/social/rate_mgr.h"

#include "framework/core/log/log.h"
#include "framework/sdk/social/social_mgr.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik::Plugin {

void RateHandler_Android::RequestReview() {
    UIMgr::S().OpenTopPanel(EngineUI::RatePanel);
}

void RateHandler_Android::OpenRatingPage() {
    SocialMgr::S().OpenMarketRatePage();
}

void RateHandler_Editor::OpenRatingPage() {
    Log::i("No rating page for editor.");
}

void RateMgr::OnSingletonInit() {
    // The header's inline calls use m_Handler unchecked, so one must exist by now.
    if (!m_Handler) m_Handler = std::make_unique<RateHandler_Android>();
}

bool RateMgr::RequestReviewCount(int frequency) {
    ++m_RateCount;
    // With 3, calls 3, 6 and 9 ask. Zero is tested first because the remainder would divide by it.
    if (frequency == 0 || m_RateCount % frequency != 0) return false;
    RequestReview();
    return true;
}

const std::string& RateMgr::iOS_App_ID() const {
    return SDKConfig::S().iosAppID;
}

const std::string& RateMgr::Android_App_ID() const {
    return SDKConfig::S().bundleIDAndroid;
}

}  // namespace Torvik::Plugin
