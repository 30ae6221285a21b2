/*
 * Holds the default of each remote key and passes the active values on to AdsLink. The thresholds
 * sit in ladders, written from the hardest step to the easiest, and the same tables supply both
 * the defaults and the keys that are looked up later. Nothing is kept here: the two Hand functions
 * ask Firebase anew on each call.
 */
#include "framework/sdk/firebase/remote_values.h"

#include <span>

#include "framework/core/log/log.h"
#include "framework/sdk/ads_link.h"
#include "platform/base/text/text.h"
#include "platform/vendors/firebase/firebase.h"

namespace Torvik::RemoteValues {
namespace {

using Firebase::RemoteConfig::GetValue;

struct Threshold {
    std::string_view key;
    std::string_view fallback;
};

using Ladder = std::span<const Threshold>;

constexpr Threshold kRevenue[] = {{"Taichi25_Top10Percent", "id=162"},
                                  {"Taichi25_Top20Percent", "id=96"},
                                  {"Taichi25_Top30Percent", "id=65"},
                                  {"Taichi25_Top40Percent", "id=46"},
                                  {"Taichi25_Top50Percent", "id=32"}};
constexpr Threshold kLevels[] = {{"LevelEvents_Top30Percent", "id=18"},
                                 {"LevelEvents_Top35Percent", "id=16"},
                                 {"LevelEvents_Top40Percent", "id=14"}};
constexpr Threshold kVideos[] = {
    {"RewardVideo_Top30Percent", "id=6"}, {"RewardVideo_Top35Percent", "id=5"}, {"RewardVideo_Top40Percent", "id=1"}};

constexpr std::string_view kGroupTick = "Max_TP_test";
constexpr std::string_view kInterCoolDowns = "intervideo_config";

/// The active values of each ladder, from its easiest step to its hardest.
Args ValuesOf(std::initializer_list<Ladder> ladders) {
    // The tables start with the hardest step, so each is walked backwards: kRevenue gives
    // Top50Percent first and Top10Percent last. A second ladder follows whole after the first.
    Args values;
    for (const Ladder ladder : ladders) {
        for (auto step = ladder.rbegin(); step != ladder.rend(); ++step) values.Add(GetValue(step->key));
    }
    return values;
}

}  // namespace

TextMap Defaults(const FirebaseConfig& config) {
    TextMap defaults;
    for (const Ladder ladder : {Ladder(kRevenue), Ladder(kLevels), Ladder(kVideos)}) {
        for (const Threshold& step : ladder) defaults.Set(step.key, step.fallback);
    }
    defaults.Set(kGroupTick, "2");
    defaults.Set(config.remoteName, "a");
    defaults.Set(kInterCoolDowns, config.remoteInter);
    return defaults;
}

void HandToMilestones() {
    AdsLink::S().initTaichi25(ValuesOf({kRevenue}));
    // Six values by position: the levels at 40, 35 and 30 percent, then the videos in the same
    // order.
    AdsLink::S().initGg(ValuesOf({kLevels, kVideos}));
}

void HandToAds() {
    AdsLink::S().initRemoteInterCd(GetValue(kInterCoolDowns));

    const std::string text = GetValue(kGroupTick);
    // Text that is no whole number leaves the ads' tick untouched; the default "2" parses to 2.
    if (const std::optional<int> tick = Text::ParseInt(text)) {
        AdsLink::S().setGroupWaitTick(*tick);
    } else {
        Log::e("The remote value {0} is no whole number: {1}", kGroupTick, text);
    }
}

}  // namespace Torvik::RemoteValues
