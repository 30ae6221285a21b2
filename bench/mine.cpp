/*
 * Prepares the mine that the benchmarks play and measures it. The save has to be written before
 * the game boots from it, and a lap can be worked out only once the mine's waypoints exist.
 */
#include "bench/mine.h"

#include <stdexcept>
#include <string>

#include <sys/resource.h>

#include "framework/core/save/serialize_helper.h"
#include "framework/ui/manager/ui_mgr.h"
#include "game/data/player_info_mgr.h"
#include "game/line/battle_mgr.h"
#include "game/ui_id.h"

namespace Bench {

using namespace Meridel::Game;
using namespace Torvik;

namespace {

constexpr int kBestLevel = 5;
constexpr int kLastTrackLevel = 4;
constexpr int kMostMiners = 10;
/// Units in a scaled second.
constexpr double kTrainSpeed = 20;

}  // namespace

std::filesystem::path GamePackage() {
    // Resolves the link to the running program first, so the package is found whatever the working
    // directory is.
    return std::filesystem::canonical("/proc/self/exe").replace_filename("oreloop.obb");
}

void WriteFullMine(int cars) {
    GameData data;
    data.strCoins = "1000000000";
    data.lstTrains.assign(static_cast<std::size_t>(cars), kBestLevel);
    data.trackLevel = kLastTrackLevel;
    data.minerLevel = kMostMiners;
    data.addTrains = cars;
    if (!SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), &data, true)) {
        throw std::runtime_error("The save could not be written");
    }
}

bool AtTheMine() {
    const UIMgr& panels = UIMgr::S();
    return panels.HasPanelActiveInScene(UIID::GamingPanel) && !panels.HasPanelActiveInScene(UIID::LoadingPanel);
}

double LapSeconds() {
    const auto& points = BattleMgr::S().waypoints();
    double length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the loop: with four points, i = 3 measures from the last one back
        // to points[0]. A loop of 200 units then takes 200 / 20 = 10 seconds.
        length += glm::distance(points[i]->position(), points[(i + 1) % points.size()]->position());
    }
    return length / kTrainSpeed;
}

long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes already.
    return usage.ru_maxrss;
}

}  // namespace Bench
