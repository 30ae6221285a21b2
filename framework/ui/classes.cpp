/*
 * Registers the user interface's classes with the registry that the caller hands in, each as a
 * pair of a C++ type and a string. Includes and calls belong together: Add takes the type as a
 * template argument, so the header that declares a class has to be included here. One header can
 * serve several calls, as fading_anims.h does for StarAnim, AlphaGradient and
 * SwitchAnimShaderEffect. Control runs straight through one function without a condition, so a
 * single call makes all the registrations.
 */
#include "framework/ui/classes.h"

#include "framework/ui/anim/auto_disable_behaviour.h"
#include "framework/ui/anim/fading_anims.h"
#include "framework/ui/anim/moving_anims.h"
#include "framework/ui/anim/number_anims.h"
#include "framework/ui/anim/sprite_anim.h"
#include "framework/ui/color_config.h"
#include "framework/ui/layout/adjusters.h"
#include "framework/ui/layout/effect_mask.h"
#include "framework/ui/layout/mesh_effects.h"
#include "framework/ui/layout/rect_transform_modify.h"
#include "framework/ui/list/diff_size_list_view.h"
#include "framework/ui/list/equal_size_list_views.h"
#include "framework/ui/list/scroll_helpers.h"
#include "framework/ui/manager/ui_root.h"
#include "framework/ui/page/sorting_order_observer.h"
#include "framework/ui/panels/exit_panel.h"
#include "framework/ui/panels/float_message_panel.h"
#include "framework/ui/panels/lua_panel.h"
#include "framework/ui/panels/mask_panel.h"
#include "framework/ui/panels/msg_box_panel.h"
#include "framework/ui/panels/tips_panel.h"
#include "framework/ui/transition/color_fade_transition.h"
#include "framework/ui/tween/tween_behaviour.h"
#include "framework/ui/widgets/button_helpers.h"
#include "framework/ui/widgets/popup_menu.h"
#include "framework/ui/widgets/progress_bars.h"
#include "framework/ui/widgets/time_label.h"
#include "framework/ui/world/follow_target.h"
#include "framework/ui/world/model_show_3d.h"
#include "framework/ui/world/world_ui.h"

namespace Torvik {

// The compiler does not compare a type with its string, so a misspelt literal builds just as well
// and registers the class under another name. Each string here equals its type's name letter for
// letter. Renaming a class does not change the literal, which has to be considered separately.
void RegisterUIClasses(ClassRegistry& classes) {
    // The bases differ within this group: the adjusters are behaviours, while Gradient and
    // UIMeshModify modify another graphic's mesh and RaycastArea is a graphic itself.
    classes.Add<CameraSizeAdjuster>("CameraSizeAdjuster");
    classes.Add<PositionAdjuster>("PositionAdjuster");
    classes.Add<SizeAdjuster>("SizeAdjuster");
    classes.Add<EffectMask>("EffectMask");
    classes.Add<Gradient>("Gradient");
    classes.Add<RaycastArea>("RaycastArea");
    classes.Add<UIMeshModify>("UIMeshModify");
    classes.Add<RectTransformModify>("RectTransformModify");

    // These two are assets that hold lists of colours, not behaviours on a node.
    classes.Add<ColorConfig>("ColorConfig");
    classes.Add<CustomColorConfig>("CustomColorConfig");

    classes.Add<UIRoot>("UIRoot");
    classes.Add<SortingOrderObserver>("SortingOrderObserver");

    classes.Add<ExitPanel>("ExitPanel");
    classes.Add<FloatMessageItem>("FloatMessageItem");
    classes.Add<FloatMessagePanel>("FloatMessagePanel");
    classes.Add<LuaPanel>("LuaPanel");
    classes.Add<MaskPanel>("MaskPanel");
    classes.Add<MyMaskPanel>("MyMaskPanel");
    classes.Add<MsgBoxPanel>("MsgBoxPanel");
    classes.Add<TipsBehaviour>("TipsBehaviour");
    classes.Add<TipsPanel>("TipsPanel");

    classes.Add<ColorFadeTransition>("ColorFadeTransition");
    classes.Add<TransitionPanel>("TransitionPanel");

    classes.Add<FollowTarget>("FollowTarget");
    classes.Add<ModelShow3D>("ModelShow3D");
    classes.Add<ModelShow3DMgr>("ModelShow3DMgr");
    classes.Add<WorldUIBindPos>("WorldUIBindPos");
    classes.Add<WorldUIBindTransform>("WorldUIBindTransform");

    classes.Add<UGridListView>("UGridListView");
    classes.Add<UListItemView>("UListItemView");
    classes.Add<USimpleDiffSizeListView>("USimpleDiffSizeListView");
    classes.Add<USimpleListView>("USimpleListView");
    classes.Add<ScrollRectAutoAdjustPosition>("ScrollRectAutoAdjustPosition");
    classes.Add<ScrollRectProtect>("ScrollRectProtect");
    classes.Add<PositionTweenBehaviour>("PositionTweenBehaviour");

    // The spelling is that of the type itself, and the string has to keep to it.
    classes.Add<CustomPopopMeau>("CustomPopopMeau");
    classes.Add<PopButton>("PopButton");
    classes.Add<PopupAction>("PopupAction");
    classes.Add<PopupMenu>("PopupMenu");
    classes.Add<ToggleExtend>("ToggleExtend");
    classes.Add<MultiStepProgressBar>("MultiStepProgressBar");
    classes.Add<ProgressPositionSetter>("ProgressPositionSetter");
    classes.Add<StepProgressBar>("StepProgressBar");
    classes.Add<TimeLabel>("TimeLabel");

    // Not a relative of Gradient: it sets one alpha for a whole graphic, where Gradient colours
    // single vertices.
    classes.Add<AlphaGradient>("AlphaGradient");
    classes.Add<AutoDisableBehaviour>("AutoDisableBehaviour");
    classes.Add<CircleRotateAnim>("CircleRotateAnim");
    classes.Add<CloudAnim>("CloudAnim");
    classes.Add<FlipAnim>("FlipAnim");
    classes.Add<NumberUpdateAnim>("NumberUpdateAnim");
    classes.Add<RotateForever>("RotateForever");
    classes.Add<SpriteAnim>("SpriteAnim");
    classes.Add<StarAnim>("StarAnim");
    classes.Add<SwitchAnimShaderEffect>("SwitchAnimShaderEffect");
    classes.Add<TextCountChanger>("TextCountChanger");
}

}  // namespace Torvik
