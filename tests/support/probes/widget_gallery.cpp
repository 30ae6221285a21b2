/*
 * Gives content or motion to widgets that stay idle until code calls them, all in one pass when
 * the scene starts. Widgets are looked up below this node, by component type or by node name.
 * Apart from the two loops over all lists and all step bars, each lookup is used unchecked, so the
 * scene must hold a match for it.
 */
#include "tests/support/probes/widget_gallery.h"

#include "framework/ui/anim/fading_anims.h"
#include "framework/ui/anim/moving_anims.h"
#include "framework/ui/anim/number_anims.h"
#include "framework/ui/list/list_view.h"
#include "framework/ui/tween/bubble_anim.h"
#include "framework/ui/tween/tween_helper.h"
#include "framework/ui/widgets/popup_menu.h"
#include "framework/ui/widgets/progress_bars.h"
#include "framework/ui/widgets/time_label.h"
#include "game/widgets/anim/anim.h"
#include "game/widgets/anim/idle_anims.h"

namespace Testing {

using namespace Meridel::Game;

void WidgetGallery::Start() {
    Node& root = node();
    for (const Ref<IUListView>& list : root.GetAllInChildren<IUListView>()) {
        // The renderer is set before the count, so it is there for whatever cells the count calls
        // for. Each cell shows its own index: cell 41 reads "41".
        list->SetCellRenderer(
            [](Node& cell, int index) { cell.GetInChildren<Label>()->setText(std::to_string(index)); });
        list->SetDataCount(100'000);
    }
    root.Find("Grid")->Get<IUListView>()->Jump2Index(0);

    for (const Ref<StepProgressBar>& bar : root.GetAllInChildren<StepProgressBar>()) bar->setProgress(0.6f);
    root.GetInChildren<ProgressPositionSetter>()->setProgress(0.6f);
    root.GetInChildren<TimeLabel>()->SetTime(600);
    // The label starts at 0, which leaves the target set next a distance to count across.
    root.GetInChildren<NumberUpdateAnim>()->InitLabel(0, "$");
    root.GetInChildren<NumberUpdateAnim>()->SetTargetValue(123'456, 1);
    root.GetInChildren<TextCountChanger>()->SetCount(7);
    // Both buttons get an empty action, so they only fill the menu.
    for (const char* name : {"One", "Two"}) root.GetInChildren<PopupMenu>()->AddSubButton(name, {});

    root.GetInChildren<FlipAnim>()->FlipPage();
    root.GetInChildren<CircleRotateAnim>()->StartAction();
    root.GetInChildren<RotateSelf>()->StartRotate();
    root.GetInChildren<SwitchAnimShaderEffect>()->FadeOut({});
    TweenHelper::DoText(root.Find("Typed")->Get<Label>(), "Typed 逐字 out", 0.1f);
    BubbleAnim::PlayBubbleAction(*root.Find("Bubble"), 1, 6);
    Anim::PlayShine(*root.Find("Shine")->Get<Image>(), 0.7f, 0, 1);
}

}  // namespace Testing
