#pragma once

#include <cstdint>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

class AbstractPage;
class AbstractPanel;

using PageCallback = Delegate<void(AbstractPage&)>;
using PanelCallback = Delegate<void(AbstractPanel&)>;

/// The band of the stack on which a panel opens.
enum class PanelType : std::uint8_t { Bottom, Auto, Top };

/// Flags: what a panel does to every panel below it.
enum class PanelHideMask : std::uint8_t { None = 0, UnInteractive = 1, Hide = 2 };
EnumMembers MembersOf(PanelHideMask);

constexpr PanelHideMask operator|(PanelHideMask left, PanelHideMask right) {
    return static_cast<PanelHideMask>(static_cast<int>(left) | static_cast<int>(right));
}

/// Flags: BLOCK keeps the back key from the panels below, PROCESS marks it as handled.
enum class BackKeyCodeResult { NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3 };

/// Whether every bit of `wanted` is set in `flags`.
template <class Flags>
constexpr bool HasFlags(Flags flags, Flags wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

/// The messages between a panel and its pages: the actions go up to the panel, the others come down from it.
enum class ViewEvent {
    MIN,
    Action_ClosePanel,
    Action_HidePanel,
    Action_ShowPanel,
    OnPanelOpen,
    OnPanelClose,
    OnParamUpdate,
    OnSortingLayerUpdate,
    DumpTest,
};

/// The layers of nodes. The UI camera draws LAYER_UI alone.
struct LayerDefine {
    static constexpr int LAYER_UI = 5;
    static constexpr int LAYER_FLOOR = 8;
    static constexpr int LAYER_AVATAR_SHOW = 9;
    static constexpr int LAYER_HIDE_UI = 10;
    static constexpr int LAYER_NPC = 11;
    static constexpr int LAYER_PLAYER = 12;
    static constexpr int LAYER_AR = 20;
};

}  // namespace Torvik
