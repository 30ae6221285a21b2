#pragma once

#include "framework/core/singleton/singleton.h"
#include "game/tables/test_guide_config_table.h"
#include "platform/base/values/value.h"

namespace Meridel::Game {

/// The first-time tips of the table "TestGuideConfig". A tip shows once, and only after the tip before it has been
/// tapped; the taps are counted in the preferences.
class TestGuideMgr final : public TSingleton<TestGuideMgr> {
public:
    enum class Type { FirstOpen };

    /// Lets the chains that were left unfinished begin again.
    void Init();
    /// Shows the tip whose id is `args[0]` if it is due and no other is showing. `args[1]` may be the node to point at.
    /// `callback` runs at each tap.
    void TriggerTestGuide(Action callback, const Args& args);
    /// Counts a tap on a tip.
    void OnClickCallback(const TDTestGuideConfig& config);

    /// Whether the next tap is the last that the tip needs.
    static bool IsLastTap(const TDTestGuideConfig& config);

private:
    Action m_Callback;
};

}  // namespace Meridel::Game
