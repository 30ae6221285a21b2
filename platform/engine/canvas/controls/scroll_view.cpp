/*
 * Moves the content by its anchored position, either after the pointer or on its own. During a
 * drag OnDrag places it and LateUpdate measures its speed; after the release LateUpdate calls
 * Glide, which lets that speed fade or springs the content back from beyond its ends. Both work
 * within the limits from range() and move it through MoveContent, which leaves alone an axis that
 * does not scroll.
 */
#include "platform/engine/canvas/controls/scroll_view.h"

#include <cmath>

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/game_time.h"

namespace Platform {
namespace {

/// In canvas units, and units a second: less is no movement.
constexpr float kLeastDistance = 0.05f;
constexpr float kLeastSpeed = 5;
/// Rates a second: at which the content returns to its end, and at which its speed follows the pointer's.
constexpr float kSpringRate = 16;
constexpr float kFollowRate = 20;

/// How far the content gives when it is pulled past its end: ever less, and never by the whole view.
Vector2 Stretch(Vector2 pull, Vector2 viewSize) {
    constexpr float kGive = 0.55f;
    // Nears the view's size as the pull grows. In a view of 400 a pull of 100 gives 55 / (1 + 55 /
    // 400), about 48. The lower bound of 1 avoids a division by zero in an empty view.
    return pull * kGive / (1.f + glm::abs(pull) * kGive / glm::max(viewSize, 1.f));
}

/// Advances a critically damped spring.
void SpringBack(float& offset, float& speed, float seconds) {
    const float decay = std::exp(-kSpringRate * seconds);
    const float push = (speed + kSpringRate * offset) * seconds;
    offset = (offset + push) * decay;
    speed = (speed - kSpringRate * push) * decay;
    // Both must be small: content that crosses its end at speed has no offset for a moment but is
    // not yet at rest.
    if (std::abs(offset) < kLeastDistance && std::abs(speed) < kLeastSpeed) offset = speed = 0;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", m_Content)("viewport", m_Viewport)("horizontal", m_Horizontal)("vertical", m_Vertical);
    fields("elastic", m_Elastic)("inertia", m_Inertia)("decelerationRate", m_DecelerationRate);
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!m_Content) return;
    const float seconds = Time::unscaledDeltaTime();
    if (!m_Dragging) Glide(seconds);
    const Vector2 position = m_Content->anchoredPosition();
    const Vector2 moved = position - std::exchange(m_LastPosition, position);
    if (m_Dragging && m_Inertia && seconds > 0) {
        // Smooths out uneven frames: at 60 frames a second about 72% of the old velocity stays and
        // 28% comes from this frame. Without inertia the velocity remains at the zero that
        // OnBeginDrag set.
        m_Velocity = Lerp(moved / seconds, m_Velocity, std::exp(-kFollowRate * seconds));
    }
    if (moved != Vector2(0)) onValueChanged(normalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Range limits = range();
    Vector2 position = m_Content->anchoredPosition();
    const Vector2 inside = limits.Clamp(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_Velocity[axis];
        if (float offset = position[axis] - inside[axis]; offset != 0) {
            SpringBack(offset, speed, seconds);
            position[axis] = inside[axis] + offset;
        } else {
            // The power makes the loss the same at any frame rate: at a rate of 0.135, a speed of
            // 1000 is 135 after one second, however many frames that took.
            speed = std::abs(speed) < kLeastSpeed ? 0 : speed * std::pow(m_DecelerationRate, seconds);
            position[axis] += speed * seconds;
        }
    }
    MoveContent(m_Elastic ? position : limits.Clamp(position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Takes the pointer's place before this frame's movement, so the OnDrag that follows in the
    // same frame moves the content by that step as well.
    const std::optional<Vector2> pointer = ToViewport(event.position - event.delta);
    m_Dragging = pointer.has_value();
    if (m_Dragging) m_Grip = m_Content->anchoredPosition() - *pointer;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = m_Dragging ? ToViewport(event.position) : std::nullopt;
    if (!pointer) return;
    // Placed afresh from the grip each time, so errors do not add up. With the content at 0 and
    // the pointer at 100 the grip is -100, and a pointer at 130 asks for 30.
    const Vector2 wanted = *pointer + m_Grip;
    const Vector2 inside = range().Clamp(wanted);
    MoveContent(m_Elastic ? inside + Stretch(wanted - inside, viewport().rect().size()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
}

Vector2 ScrollView::normalizedPosition() const {
    Vector2 normalized(0, 1);
    if (!m_Content) return normalized;
    const auto [atZero, atOne] = range();
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = atZero[axis] - atOne[axis];
        // The content moves left or down as the value rises, so atZero is the larger end. With
        // ends at 0 and -600, a position of -150 gives 0.25. Content pulled past an end gives a
        // value outside 0 to 1.
        if (travel > kLeastDistance) normalized[axis] = (atZero[axis] - m_Content->anchoredPosition()[axis]) / travel;
    }
    return normalized;
}

void ScrollView::setNormalizedPosition(Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::SetNormalized(int axis, float position) {
    if (!m_Content || !std::isfinite(position)) return;
    const auto [atZero, atOne] = range();
    Vector2 anchored = m_Content->anchoredPosition();
    anchored[axis] = glm::mix(atZero[axis], atOne[axis], position);
    MoveContent(anchored);
    m_Velocity[axis] = 0;
}

ScrollView::Range ScrollView::range() const {
    // Worked out in the space of the content's parent and without the content's position, so that the ends stay put
    // to the last digit however long the content is.
    const Node& moved = m_Content->node();
    const auto toContentSpace = [&](Vector2 corner) -> Vector2 {
        // The usual case skips the trip through world space and its rounding.
        if (moved.parent() == &viewport().node()) return corner;
        const Vector3 world = viewport().node().TransformPoint({corner, 0});
        return moved.parent() ? moved.parent()->InverseTransformPoint(world) : world;
    };
    const Vector2 scale = moved.localScale();
    const Vector2 origin = m_Content->anchorPoint();
    // Each end is the position at which a corner of the content meets the same corner of the view.
    // Content 1000 wide in a view of 400, both starting at 0, gets 0 and 400 - 1000 = -600.
    Range range{toContentSpace(viewport().rect().min()) - m_Content->rect().min() * scale - origin,
                toContentSpace(viewport().rect().max()) - m_Content->rect().max() * scale - origin};
    // Content smaller than the view would have its ends the wrong way round: a width of 300 in 400
    // gives 0 and 100. Both become 0 here, which holds it at the left, and the next line holds it
    // at the top. Clamp relies on atOne not exceeding atZero.
    range.atOne.x = std::min(range.atOne.x, range.atZero.x);
    range.atZero.y = std::max(range.atZero.y, range.atOne.y);
    return range;
}

std::optional<Vector2> ScrollView::ToViewport(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = node().GetInParents<Canvas>();
    // Checking the content here lets the drag handlers use it once they have a point.
    if (!m_Content || !canvas) return std::nullopt;
    return viewport().ScreenPointToLocal(screenPoint, canvas->worldCamera().get());
}

void ScrollView::MoveContent(Vector2 position) {
    m_Content->setAnchoredPosition(
        glm::mix(m_Content->anchoredPosition(), position, glm::bvec2(m_Horizontal, m_Vertical)));
}

}  // namespace Platform
