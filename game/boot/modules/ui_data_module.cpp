/*
 * Tells the UI framework where each panel's prefab lies and how many instances to allow and keep.
 * Registration has two stages: GameMgr registers the logo and splash panels before it opens the
 * logo, and the module adds the others when it awakes.
 */
#include "game/boot/modules/ui_data_module.h"

#include "framework/sdk/sdk_ui.h"
#include "framework/ui/manager/ui_data_table.h"
#include "game/ui_id.h"

namespace Meridel::Game {
namespace {

constexpr bool kSingle = true;
constexpr int kCached = 1;

// Unless told otherwise, a panel is a singleton and none is kept in the cache.
void Add(EnumValue id, std::string_view path, bool singleton = kSingle, int cacheCount = 0) {
    UIDataTable::AddPanelData(id, nullptr, path, singleton, cacheCount);
}

}  // namespace

void UIDataModule::InitUIPath() {
    // The registered path replaces {0}: GamePanel/HomePanel/HomePanel becomes
    // Resources/UI/Panels/GamePanel/HomePanel/HomePanel.
    PanelData::PREFIX_PATH() = PageData::PREFIX_PATH() = "Resources/UI/Panels/{0}";
}

void UIDataModule::RegisterStaticPanel() {
    // Repeated here because the logo is registered without waiting for the module's OnComAwake.
    InitUIPath();
    UIDataTable::SetABMode(false);
    Add(UIID::LogoPanel, "LogoPanel/LogoPanel");
    Add(UIID::SplashPanel, "LogoPanel/SplashPanel");
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    // The mode is switched before the first Add, as the static panels were registered with it off.
    UIDataTable::SetABMode(true);
    Add(EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", kSingle, kCached);
    Add(EngineUI::MsgBoxPanel, "Common/MsgBoxPanel", kSingle, kCached);
    Add(EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel");
    Add(EngineUI::GuideHandPanel, "Guide/GuideHandPanel");
    Add(EngineUI::MaskPanel, "Common/MaskPanel", kSingle, kCached);
    Add(EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", kSingle, kCached);
    // The one panel here that is not a singleton, so several can exist at once.
    Add(SDKUI::AdDisplayer, "Common/AdDisplayer", !kSingle, kCached);
    Add(UIID::GuideButtonClickPanel, "Panels/Guide/GuideButtonClickPanel");
    Add(UIID::MyGuideWordsPanel, "Panels/Guide/MyGuideWordsPanel");
    Add(UIID::GuideWordsPanel, "GamePanel/GuidePanel/GuideWordsPanel");
    Add(UIID::WorldUIPanel, "GamePanel/WorldUIPanel/WorldUIPanel");
    Add(EngineUI::RatePanel, "GamePanel/RatePanel");
    Add(UIID::LoadingPanel, "GamePanel/LoadingPanel/LoadingPanel", kSingle, kCached);
    Add(UIID::SettingPanel, "GamePanel/SettingPanel/SettingPanel");
    Add(UIID::HomePanel, "GamePanel/HomePanel/HomePanel");
    Add(UIID::TestGuidePanel, "GamePanel/TestGuidePanel/TestGuidePanel");
    Add(UIID::GamingPanel, "GamePanel/GamingPanel/GamingPanel");
    Add(UIID::GameResultPanel, "GamePanel/GameResultPanel/GameResultPanel");
}

}  // namespace Meridel::Game
