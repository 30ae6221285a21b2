#include "framework/sdk/classes.h"

#include "framework/sdk/analytics/adapters/facebook_data_adapter.h"
#include "framework/sdk/analytics/adapters/rangers_adapter.h"
#include "framework/sdk/analytics/adapters/talking_data_adapter.h"
#include "framework/sdk/analytics/adapters/thinking_data_adapter.h"
#include "framework/sdk/analytics/adapters/tt_events.h"
#include "framework/sdk/attribution/appsflyer_data_adapter.h"
#include "framework/sdk/cloud/cloud_config.h"
#include "framework/sdk/config/sdk_config.h"
#include "framework/sdk/device/capture_helper.h"
#include "framework/sdk/embed/embed_sdk_adapter.h"
#include "framework/sdk/facebook/fb_panels.h"
#include "framework/sdk/facebook/fb_photo_view.h"
#include "framework/sdk/facebook/fb_rank_panel.h"
#include "framework/sdk/mail/mail_config.h"
#include "framework/sdk/promotion/cross_extension_panel.h"
#include "framework/sdk/promotion/cross_extension_view.h"
#include "framework/sdk/social/rate_panel.h"
#include "framework/sdk/social/share_hide_componment.h"

namespace Torvik {

void RegisterSDKClasses(ClassRegistry& classes) {
    classes.Add<SDKConfig>("SDKConfig");
    classes.Add<CaptureHelperTester>("CaptureHelperTester");
    classes.Add<RatePanel>("RatePanel");
    classes.Add<ShareHideComponment>("ShareHideComponment");
    classes.Add<CloudConfig>("CloudConfig");
    classes.Add<CrossExtensionPanel>("CrossExtensionPanel");
    classes.Add<CrossExtensionView>("CrossExtensionView");
    classes.Add<MailConfig>("MailConfig");
    classes.Add<FBLoginPanel>("FBLoginPanel");
    classes.Add<FBLogoutPanel>("FBLogoutPanel");
    classes.Add<FBPlayerInfoPanel>("FBPlayerInfoPanel");
    classes.Add<FBRankPanel>("FBRankPanel");
    classes.Add<FBRankCell>("FBRankCell");
    classes.Add<FBTestPanel>("FBTestPanel");
    classes.Add<FBPhotoView>("FBPhotoView");
}

Factory<ISDKAdapter> SDKAdapterClasses() {
    Factory<ISDKAdapter> adapters;
    adapters.Add<AppsflyerDataAdapter>("Torvik.AppsflyerDataAdapter");
    adapters.Add<EmbedSDKAdapter>("Torvik.EmbedSDKAdapter");
    adapters.Add<FacebookDataAdapter>("Torvik.FacebookDataAdapter");
    adapters.Add<RangersAdapter>("Torvik.RangersAdapter");
    adapters.Add<TalkingDataAdapter>("Torvik.TalkingDataAdapter");
    adapters.Add<ThinkingDataAdapter>("Torvik.ThinkingDataAdapter");
    adapters.Add<TTEvtAdapter>("Torvik.TTEvtAdapter");
    return adapters;
}

}  // namespace Torvik
