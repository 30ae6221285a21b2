#include "game/tips/test_guide_mgr.h"

#include <string>

#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/ui_id.h"
#include "platform/host/prefs.h"

namespace Meridel::Game {
namespace {

/// What a tip that needs no other names as the one before it.
constexpr int kNoTip = -1;

std::string KeyOf(int tip) {
    return "test_guide_" + std::to_string(tip);
}

int TapsOn(int tip) {
    return Prefs::GetInt(KeyOf(tip));
}

}  // namespace

void TestGuideMgr::Init() {
    Prefs::SetInt(KeyOf(kNoTip), 1);
    for (const TDTestGuideConfig& tip : TDTestGuideConfigTable::dataList()) {
        if (TapsOn(tip.finishID()) == 0) Prefs::SetInt(KeyOf(tip.iD()), 0);
    }
}

void TestGuideMgr::TriggerTestGuide(Action callback, const Args& args) {
    if (args.empty() || TapsOn(args[0].As<int>()) != 0) return;
    const TDTestGuideConfig* tip = TDTestGuideConfigTable::GetData(args[0].As<int>());
    if (!tip || TapsOn(tip->lastID()) <= 0 || UIMgr::S().FindPanel(UIID::TestGuidePanel)) return;

    m_Callback = std::move(callback);
    UIMgr::S().OpenTopPanel(UIID::TestGuidePanel, {}, args);
}

bool TestGuideMgr::IsLastTap(const TDTestGuideConfig& config) {
    return TapsOn(config.iD()) + 1 >= config.callbackCount();
}

void TestGuideMgr::OnClickCallback(const TDTestGuideConfig& config) {
    const bool isLast = IsLastTap(config);
    // Counted and taken out first, so that the callback can show the next tip of the chain.
    const Action callback = isLast ? std::exchange(m_Callback, nullptr) : m_Callback;
    Prefs::SetInt(KeyOf(config.iD()), TapsOn(config.iD()) + 1);
    callback();
    if (isLast) DataAnalysisMgr::S().CustomEvent("test_guide", std::to_string(config.iD()));
}

}  // namespace Meridel::Game
