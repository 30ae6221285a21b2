/*
 * Pairs each EngineUI id with its name as text; the table is written by hand, so a new id needs
 * its own entry here.
 */
#include "framework/ui/manager/engine_ui.h"

namespace Torvik {

EnumMembers MembersOf(EngineUI) {
    using enum EngineUI;
    // Static storage keeps the table in place after the call returns.
    static constexpr EnumMember kMembers[] = {
        {Engine, "Engine"},
        {FloatMessagePanel, "FloatMessagePanel"},
        {LightMessagePanel, "LightMessagePanel"},
        {MsgBoxPanel, "MsgBoxPanel"},
        {TransitionPanel, "TransitionPanel"},
        {HighlightMaskPanel, "HighlightMaskPanel"},
        {GuideHandPanel, "GuideHandPanel"},
        {GuidePanel, "GuidePanel"},
        {MaskPanel, "MaskPanel"},
        {ColorFadeTransition, "ColorFadeTransition"},
        {ExitPanel, "ExitPanel"},
        {RatePanel, "RatePanel"},
    };
    return kMembers;
}

}  // namespace Torvik
