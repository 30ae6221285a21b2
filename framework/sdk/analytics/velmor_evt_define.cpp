/*
 * Names the enum values used in event parameters, and counts player actions so that a caller can
 * report only once per interval. An interval must be set for a type before its actions are
 * counted; both calls work on one table held by RunLocal. Nothing here sends an event: the caller
 * acts on the returned bool.
 */
#include "framework/sdk/analytics/velmor_evt_define.h"

#include <map>

#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"

namespace Torvik::VelmorEvtDefine {
namespace {

struct PlayerAction {
    int interval = 0;
    std::int64_t count = 0;
};

using PlayerActions = std::map<std::string, PlayerAction, std::less<>>;

PlayerAction* FindAction(std::string_view type) {
    auto& actions = RunLocal<PlayerActions>();
    if (const auto found = actions.find(type); found != actions.end()) return &found->second;
    Log::e("call VelmorEvt_SetPlayerAction() to set interval first! error type: {0}", type);
    return nullptr;
}

}  // namespace

EnumMembers MembersOf(GameResultType) {
    using enum GameResultType;
    // These names are sent as event values, so changing one changes the reports.
    static constexpr EnumMember kMembers[] = {{uncompleted, "uncompleted"}, {fail, "fail"}, {success, "success"}};
    return kMembers;
}

EnumMembers MembersOf(PageClickType) {
    using enum PageClickType;
    static constexpr EnumMember kMembers[] = {{to_func, "to_func"}, {to_page, "to_page"}};
    return kMembers;
}

void SetPlayerActionInterval(std::string_view type, int interval, bool cleanCount) {
    // An entry that exists is left alone here, which is how its count survives a new interval.
    const auto [entry, isNew] = RunLocal<PlayerActions>().try_emplace(std::string(type));
    if (!isNew) Log::w("same type has been set already, will update the interval: {0}", type);
    entry->second.interval = interval;
    if (cleanCount) entry->second.count = 0;
}

bool AddPlayerActionCount(std::string_view type, int count) {
    PlayerAction* action = FindAction(type);
    if (!action) return false;
    action->count += count;
    if (action->count < action->interval) return false;
    // Any excess is dropped: with interval 3, adding 2 twice reaches 4, returns true and restarts
    // at 0, not 1.
    action->count = 0;
    return true;
}

int GetActionIntervalFromType(std::string_view type) {
    const PlayerAction* action = FindAction(type);
    return action ? action->interval : 0;
}

}  // namespace Torvik::VelmorEvtDefine
