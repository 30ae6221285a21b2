#include "tests/support/game_test.h"

#include <stdexcept>

#include "framework/core/save/serialize_helper.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/assets/scene_loader.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/screen.h"

namespace Testing {

using namespace Meridel::Game;

void GameTest::Configure(EngineSetup& setup) {
    setup.package = GamePackage();
}

void GameTest::Launch() {
    SceneLoader::Load("Boots");
}

void GameTest::BootToMine() {
    Launch();
    WaitForMine();
}

void GameTest::BootToMine(const SavedGame& save) {
    WriteSave(save);
    BootToMine();
}

void GameTest::WaitForMine() {
    RunFrames();
    if (!RunUntil([] { return IsOpen(UIID::GamingPanel) && !IsOpen(UIID::LoadingPanel); })) {
        throw std::runtime_error("The game did not reach the mine");
    }
}

void GameTest::WriteSave(const SavedGame& save) {
    GameData data;
    data.strCoins = save.coins;
    data.lstTrains = save.cars;
    data.trackLevel = save.pits;
    data.minerLevel = save.miners;
    data.addTrains = save.carsAdded;
    data.mergeTrains = save.merges;
    data.lastPlayTimeString = save.lastPlayTime;
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &data, true));
}

bool GameTest::CanBuy(UpgradeType type) {
    return UpgradeButton(type).Get<Button>()->interactable();
}

void GameTest::TapScene() {
    Tap(Screen::size() / 2.f);
}

bool GameTest::IsOpen(EnumValue panel) {
    return UIMgr::S().HasPanelActiveInScene(panel);
}

Node& GameTest::Widget(EnumValue panel, std::string_view path) {
    return *UIMgr::S().FindPanel(panel)->node().Find(path);
}

std::string GameTest::TextOf(EnumValue panel, std::string_view path) {
    return Widget(panel, path).Get<Label>()->text();
}

Node& GameTest::UpgradeButton(UpgradeType type) {
    return Widget(UIID::GamingPanel, EnumName(type));
}

}  // namespace Testing
