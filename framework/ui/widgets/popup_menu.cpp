/*
 * Folds groups of nodes away and brings them out with tweens. A click on the button reaches
 * OnClickController, which picks Pull or Pop by m_CurrentState; these lead to Arrange in the menus
 * and to Enter in PopupAction, where the new state is recorded. Durations come from distance and
 * speed, and an arrow turns for as long as its move lasts. In PopupMenu, adding a sub-button only
 * claims a child and sets its listener; the next Pop brings it out.
 */
#include "framework/ui/widgets/popup_menu.h"

#include "framework/ui/layout/ui_finder.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {
namespace {

// At speed 200, a node 100 units from `to` needs 0.5 seconds. A speed of 0 or less gives 0 instead
// of a division by zero.
float TravelTime(const Node& node, Vector3 to, float speed) {
    return speed > 0 ? glm::distance(node.localPosition(), to) / speed : 0;
}

Vector3 ArrowAngles(Popup::eState state) {
    return {0, 0, state == Popup::eState::kPop ? 180 : 0};
}

void TurnArrow(Ref<Image> arrow, Vector3 angles, float duration) {
    if (!arrow) return;
    // Ends a turn that is still under way, so that two tweens do not pull at the same rotation.
    Tweens::Kill(arrow->node());
    Tweens::LocalRotate(arrow->node(), angles, duration);
}

void SetCaption(Node& button, std::string_view text) {
    if (const Ref<Label> label = UIFinder::Find<Label>(button, "Text")) label->setText(text);
}

}  // namespace

void Popup::ToggleBy(Ref<Button> button) {
    if (button) button->onClick.Add({this, &Popup::OnClickController});
}

void FlyOutMenu::Describe(Fields& fields) {
    fields("m_Direction", m_Direction)("m_ContextRoot", m_ContextRoot)("m_AnimSpeed", m_AnimSpeed);
    fields("m_ControllerButton", m_ControllerButton)("m_ButtonCount", m_ButtonCount);
}

void FlyOutMenu::Awake() {
    ToggleBy(m_ControllerButton);
    Pull();
}

void FlyOutMenu::Arrange(eState state) {
    if (!m_ContextRoot) return;
    // Set when the move starts, not when it ends, so a click halfway sends the menu back. The way
    // back is then timed from where each button is.
    m_CurrentState = state;
    const bool out = state == eState::kPop;
    const Vector2 direction = m_Direction;
    Vector2 offset = direction * m_Gap;
    float duration = 0;
    for (int k = 0; k < m_ContextRoot->childCount(); ++k) {
        Node& child = m_ContextRoot->child(m_ContextRoot->childCount() - 1 - k);
        Tweens::Kill(child);
        // Children past the count are hidden at once, whichever way the menu goes.
        if (k >= m_ButtonCount) {
            child.SetActive(false);
            continue;
        }
        // With a gap of 5, direction (0, 1) and buttons 40 high, the last child goes to y = 45 and
        // the one before it to 85: the gap counts once, not between buttons.
        offset += RectTransform::Of(child).rect().size() * direction;
        const Vector3 place = out ? Vector3(offset, 0) : Vector3(0);
        // Overwritten on each pass, so OnArranged gets the time of the last button in use, the one
        // with the largest offset, or 0 if none is in use.
        duration = TravelTime(child, place, m_AnimSpeed);
        const Tween move = Tweens::LocalMove(child, place, duration);
        if (out) {
            child.SetActive(true);
        } else {
            // Hiding waits for the end of the move, or the button would vanish before it is seen
            // going in.
            move.OnComplete([&child] { child.SetActive(false); });
        }
    }
    OnArranged(duration);
}

void PopupMenu::Describe(Fields& fields) {
    FlyOutMenu::Describe(fields);
    fields("m_DirImage", m_DirImage);
}

void PopupMenu::setControllerButtonText(std::string_view text) {
    SetCaption(m_ControllerButton->node(), text);
}

bool PopupMenu::AddSubButton(std::string_view name, Action listener) {
    const Ref<Node> child = AddCustomSubButton(std::move(listener));
    if (child) SetCaption(*child, name);
    return static_cast<bool>(child);
}

Ref<Node> PopupMenu::AddCustomSubButton(Action listener) {
    if (!m_ContextRoot || m_ButtonCount >= m_ContextRoot->childCount()) return nullptr;
    // With 5 children and none in use, the count becomes 1 first and index 4 is taken, the last
    // child; the next call takes index 3. This is the order in which Arrange walks them.
    Node& child = m_ContextRoot->child(m_ContextRoot->childCount() - ++m_ButtonCount);
    Signal<>& onClick = child.Get<Button>()->onClick;
    // ResetSubButtons only sets the count to 0, so a child that is used again still has its former
    // listener.
    onClick.Clear();
    onClick.Add(std::move(listener));
    return child;
}

void PopupMenu::RotateDirImage(Vector3 angle, float duration) {
    TurnArrow(m_DirImage, angle, duration);
}

void PopupMenu::OnArranged(float duration) {
    RotateDirImage(ArrowAngles(m_CurrentState), duration);
}

void CustomPopopMeau::Awake() {
    // Has to come before the base Awake, whose Pull hides every child past m_ButtonCount.
    m_ButtonCount = m_ContextRoot ? m_ContextRoot->childCount() : 0;
    FlyOutMenu::Awake();
}

void PopupAction::PopItem::Describe(Fields& fields) {
    fields("m_StartPos", m_StartPos)("m_EndPos", m_EndPos)("m_ContextRoot", m_ContextRoot);
    fields("m_AnimSpeed", m_AnimSpeed)("m_DirImage", m_DirImage);
}

void PopupAction::PopItem::RotateDirImage(Vector3 angle, float duration) {
    TurnArrow(m_DirImage, angle, duration);
}

float PopupAction::PopItem::Slide(Vector3 to, eState state) {
    if (!m_ContextRoot) return 0;
    Tweens::Kill(*m_ContextRoot);
    const float duration = TravelTime(*m_ContextRoot, to, m_AnimSpeed);
    Tweens::LocalMove(*m_ContextRoot, to, duration);
    RotateDirImage(ArrowAngles(state), duration);
    return duration;
}

void PopupAction::Describe(Fields& fields) {
    fields("m_PopItemArray", m_PopItemArray)("m_ControlButton", m_ControlButton);
}

void PopupAction::Awake() {
    ToggleBy(m_ControlButton);
    // The state is still kNone here, so Enter does not take this for a repeat, and the items slide
    // to their start positions.
    Pop();
}

void PopupAction::Enter(eState state) {
    // The exchange stores the new state and returns the old one, so asking for the current state
    // again moves nothing. With no items, the test stops before it and the state stays as it was.
    if (m_PopItemArray.empty() || std::exchange(m_CurrentState, state) == state) return;
    for (PopItem& item : m_PopItemArray) state == eState::kPop ? item.Pop() : item.Pull();
}

}  // namespace Torvik
