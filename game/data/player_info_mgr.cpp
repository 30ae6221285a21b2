#include "game/data/player_info_mgr.h"

#include <memory>
#include <string>

#include "framework/sdk/analytics/data_analysis_mgr.h"

namespace Meridel::Game {

PlayerInfoMgr::PlayerInfoMgr() {
    Load();
    EnableAutoSave();
}

DataDirtyRecorder& PlayerInfoMgr::dataDirtyRecorder() {
    struct Shared {
        DataDirtyRecorder recorder;
    };
    return RunLocal<Shared>().recorder;
}

void PlayerInfoMgr::ResetCommomAnalysisData() {
    // One map, kept for the run, since it is refreshed at every coin.
    struct Shared {
        std::shared_ptr<ValueMap> common = std::make_shared<ValueMap>();
    };
    const std::shared_ptr<ValueMap>& common = RunLocal<Shared>().common;
    const GameData& data = *PlayerInfoMgr::data();
    common->Set("player_level", std::to_string(data.currentLevel));
    // The saved text may have leading zeros, which the number has not.
    common->Set("player_coins", data.GetCoins().ToText());
    common->Set("player_diamonds", std::to_string(data.diamondCounts));
    DataAnalysisMgr::S().SetCommonData(common);
}

}  // namespace Meridel::Game
