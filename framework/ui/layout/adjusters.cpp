/*
 * Fits a popup to the pointer, a rectangle to another one and a camera to a reference resolution.
 * The popup is placed once for each call and the copied size is checked on every update. The
 * camera is sized in Awake, and after that only when Adjust is called.
 */
#include "framework/ui/layout/adjusters.h"

#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/input/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

void PositionAdjuster::Describe(Fields& fields) {
    fields("m_Root", m_Root)("m_Offset", m_Offset)("m_AnimTime", m_AnimTime)("m_AnimEase", m_AnimEase);
    fields("m_CenterVec", m_CenterVec);
}

void PositionAdjuster::AdjustPosition() {
    Node& popup = m_Root->node();
    // A growth still running would change the scale during the placing, so it is stopped and the
    // scale put back first.
    Tweens::Kill(popup);
    popup.setLocalScale(Vector3(1));
    m_Root->setPivot(m_CenterVec);

    const Camera& camera = *UIMgr::S().uiRoot()->uiCamera();
    const Vector3 viewport = camera.ScreenToViewportPoint({Input::pointerPosition(), 0});
    popup.setPosition(camera.ViewportToWorldPoint(viewport));
    const Vector3 position(Vector2(popup.localPosition()) + m_Offset, 0);
    popup.setLocalPosition(position);

    // With the pivot in the middle, offsetMin lies half a size below the position. Taking off
    // another half gives the lower left corner as it would be with the pivot at 1: position 300
    // and size 200 give 100.
    const Vector2 reach = m_Root->offsetMin() - m_Root->rect().size() / 2.f;
    const Vector2 limit = rectTransform().rect().min();
    // Pivot 1 makes the popup extend left or down from the pointer. It is chosen only in the right
    // or upper half and if the popup stays within the lower limit.
    const auto pivot = [&](int axis) { return reach[axis] >= limit[axis] && viewport[axis] > 0.5f ? 1.f : 0.f; };
    m_Root->setPivot({pivot(0), pivot(1)});
    // Set again so that the new pivot, not the old one, lies on the chosen point.
    popup.setLocalPosition(position);

    if (m_AnimTime <= 0) return;
    popup.setLocalScale(Vector3(0));
    Tweens::Scale(popup, 1, m_AnimTime).SetEase(m_AnimEase);
}

void SizeAdjuster::Update() {
    if (!m_Target) return;
    const Vector2 size = m_Target->rect().size() + m_Offset;
    if (size != rectTransform().sizeDelta()) rectTransform().setSizeDelta(size);
}

EnumMembers MembersOf(CameraSizeAdjuster::MatchMode) {
    using enum CameraSizeAdjuster::MatchMode;
    static constexpr EnumMember kMembers[] = {{Width, "Width"}, {Height, "Height"}};
    return kMembers;
}

void CameraSizeAdjuster::Describe(Fields& fields) {
    fields("m_ReferenceResolution", m_ReferenceResolution)("m_MatchMode", m_MatchMode)("m_NeedFit", m_NeedFit);
    fields("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit)("m_Camera", m_Camera);
}

void CameraSizeAdjuster::Awake() {
    if (!m_Camera) m_Camera = node().Get<Camera>();
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    const Vector2 reference = m_ReferenceResolution / m_ReferencePixelsPerUnit;
    const Vector2 screen = Screen::size();
    const bool byHeight = m_MatchMode == MatchMode::Height;
    const float matched = byHeight ? reference.y : screen.y / m_ReferencePixelsPerUnit;
    const float fitted = byHeight ? reference.x * screen.y / screen.x : reference.y;
    // The orthographic size is half the view's height. By height, a reference of 13.34 by 7.5
    // units on a square screen needs max(7.5, 13.34) / 2 = 6.67 to fit.
    m_Camera->setOrthographicSize((m_NeedFit ? std::max(matched, fitted) : matched) / 2);
}

}  // namespace Torvik
