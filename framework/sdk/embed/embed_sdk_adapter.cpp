/*
 * Hands the adapter's own config record to EmbedSDKMgr, which creates and starts the client. The
 * ignore list is filled first, and IsIgnoreEvt matches an event name against it exactly.
 */
#include "framework/sdk/embed/embed_sdk_adapter.h"

#include <algorithm>

#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/embed/embed_sdk_mgr.h"

namespace Torvik {

bool EmbedSDKAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
    SetIgnore();
    EmbedSDKMgr::S().Init(RecordAs<EmbedSDKConfig>(adapterConfig));
    return true;
}

void EmbedSDKAdapter::SetIgnore() {
    m_LstEmbedIgnore = {DataAnalysisDefine::W_AD_IMP};
}

bool EmbedSDKAdapter::IsIgnoreEvt(std::string_view eventID) const {
    return std::ranges::count(m_LstEmbedIgnore, eventID) > 0;
}

}  // namespace Torvik
