/*
 * Gives a show's outcome to the waiting caller. The member is emptied before its callback runs, so
 * that callback may already set new ones.
 */
#include "framework/ads/fullscreen_ads_handler.h"

#include "framework/core/event/runner.h"

namespace Torvik {

void FullscreenAdsHandler::RunSuccessCb() {
    m_ShowFailedCb = nullptr;
    ERunner::Run(std::exchange(m_ShowSuccessCb, nullptr), m_IsClick);
}

void FullscreenAdsHandler::RunFailedCb() {
    m_ShowSuccessCb = nullptr;
    ERunner::Run(std::exchange(m_ShowFailedCb, nullptr));
}

}  // namespace Torvik
