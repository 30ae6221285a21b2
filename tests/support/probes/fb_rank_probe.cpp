#include "tests/support/probes/fb_rank_probe.h"

#include "framework/core/event/event_system.h"
#include "framework/res/res_mgr.h"
#include "framework/sdk/facebook/facebook_social_adapter.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/sdk/sdk_ui.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/host/stand_in.h"

namespace Testing {

using namespace Torvik;

namespace {

constexpr std::string_view kScores = R"({"facebook": {"user": "me", "graph": {"/app/scores": {"data": [
    {"user": {"id": "1", "name": "Ada"}, "score": 48210}, {"user": {"id": "2", "name": "Bo"}, "score": 97315},
    {"user": {"id": "me", "name": "Mia"}, "score": 73002}, {"user": {"id": "4", "name": "Cyrus"}, "score": 1250},
    {"user": {"id": "5", "name": "Dee"}, "score": 30988}, {"user": {"id": "6", "name": "Emeric"}, "score": 9}]}}}})";

}  // namespace

void FBRankProbe::Start() {
    ResMgr::S().InitResMgr();
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(SDKUI::FBLoginPanel, nullptr, "Facebook/FBLoginPanel");
    UIDataTable::AddPanelData(SDKUI::FBRankPanel, nullptr, "Facebook/FBRankPanel");
    Platform::StandIns::ApplyScript(kScores, "The ranking probe");
    EventSystem::S().Register(SDKEventID::OnFBLoginEvent, {this, &FBRankProbe::OnSignedIn});
    FacebookSocialAdapter::S().Init();
}

void FBRankProbe::Update() {
    // The SDK answers its start on a later frame; a login asked for before that is refused.
    if (FacebookSocialAdapter::S().socialState() == SocialState::Init) FacebookSocialAdapter::S().PromptForLogin();
}

void FBRankProbe::OnSignedIn(int /*key*/, const Platform::Args& /*args*/) {
    UIMgr::S().OpenTopPanel(SDKUI::FBRankPanel);
}

}  // namespace Testing
