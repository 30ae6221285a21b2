/*
 * Works out a node's rectangle from its parent's, and finds where rays and screen points meet it.
 * The setters for anchors, pivot and size delta store their value and call Layout, which refits
 * this rectangle and, if it changed, those of the child nodes. Position is stored in the node
 * alone: the anchored position is derived from it by way of m_AnchorPoint, so it must be read
 * before that point changes and written after.
 */
#include "platform/engine/canvas/rect_transform.h"

#include <typeinfo>

#include "platform/engine/render/camera.h"

namespace Platform {

EnumMembers MembersOf(Anchor) {
    using enum Anchor;
    // clang-format off
    static constexpr EnumMember kMembers[] = {
        {TopLeft, "TopLeft"}, {Top, "Top"}, {TopRight, "TopRight"}, {Left, "Left"}, {Center, "Center"}, {Right, "Right"},
        {BottomLeft, "BottomLeft"}, {Bottom, "Bottom"}, {BottomRight, "BottomRight"},
        {StretchTop, "StretchTop"}, {StretchMiddle, "StretchMiddle"}, {StretchBottom, "StretchBottom"},
        {StretchLeft, "StretchLeft"}, {StretchCenter, "StretchCenter"}, {StretchRight, "StretchRight"},
        {Stretch, "Stretch"}};
    // clang-format on
    return kMembers;
}

// The enum's values index the table, so both must keep the same order. StretchTop is {0, 1, 1, 0}:
// the full width, no height, at the top. A value out of range gives the last entry, Stretch.
Rect AreaOf(Anchor anchor) {
    // clang-format off
    static constexpr Rect kAreas[] = {
        {0, 1, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}, {0, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0.5f, 0, 0},
        {0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 0, 0, 0},
        {0, 1, 1, 0}, {0, 0.5f, 1, 0}, {0, 0, 1, 0},
        {0, 0, 0, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 1},
        {0, 0, 1, 1}};
    // clang-format on
    return kAreas[std::min(static_cast<std::size_t>(anchor), std::size(kAreas) - 1)];
}

RectTransform* RectTransform::Find(const Node& node) {
    for (const auto& owned : node.behaviours()) {
        Behaviour& behaviour = *owned;
        // The class is final, so comparing the exact type finds it without a dynamic_cast.
        if (typeid(behaviour) == typeid(RectTransform)) return static_cast<RectTransform*>(&behaviour);
    }
    return nullptr;
}

RectTransform& RectTransform::Of(Node& node) {
    if (RectTransform* existing = Find(node)) return *existing;
    RectTransform& added = node.Add<RectTransform>();
    // Fitted at once, so the caller gets a rectangle that already follows the parent.
    added.Layout();
    return added;
}

void RectTransform::Describe(Fields& fields) {
    std::optional<Anchor> anchor;
    fields("anchor", anchor);
    // Stored before the other fields are read, because it sets both anchors and clears the size of
    // stretched axes; explicit anchors or a size then override it.
    if (anchor) StoreAnchor(*anchor);
    Vector2 position = anchoredPosition();
    fields("anchorMin", m_AnchorMin)("anchorMax", m_AnchorMax)("pivot", m_Pivot);
    fields("size", m_SizeDelta)("position", position);
    // This still measures from the old anchor point. The Layout in OnFieldsLoaded moves that point
    // and carries the anchored position over to it.
    setAnchoredPosition(position);
}

void RectTransform::OnParentChanged(Keep keep) {
    Layout(keep);
}

void RectTransform::Awake() {
    Layout();
}

void RectTransform::setAnchorMin(Vector2 anchor) {
    m_AnchorMin = anchor;
    Layout();
}

void RectTransform::setAnchorMax(Vector2 anchor) {
    m_AnchorMax = anchor;
    Layout();
}

void RectTransform::setPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Layout();
}

void RectTransform::setSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    Layout();
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // The node's depth is kept, and an unchanged position is not written to the node.
    if (position != anchoredPosition()) node().setLocalPosition({m_AnchorPoint + position, node().localPosition().z});
}

void RectTransform::SetAnchor(Anchor anchor) {
    StoreAnchor(anchor);
    Layout();
}

void RectTransform::StoreAnchor(Anchor anchor) {
    const Rect area = AreaOf(anchor);
    m_AnchorMin = area.min();
    m_AnchorMax = area.max();
    // A boolean mix picks axis by axis: StretchTop has the size (1, 0), so a delta of (100, 100)
    // becomes (0, 100).
    m_SizeDelta = glm::mix(m_SizeDelta, Vector2(0), glm::greaterThan(area.size(), Vector2(0)));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size comes first, since the position is worked out from the new delta. Offsets (10, 10)
    // and (110, 60) with a central pivot give the delta (100, 50) and the position (60, 35).
    setSizeDelta(max - min);
    setAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void RectTransform::Layout(Keep keep) {
    // Just the direct parent is asked; a rectangle further up does not count.
    const RectTransform* parent = node().parent() ? Find(*node().parent()) : nullptr;
    const Rect frame = parent ? parent->m_Rect : Rect();
    const Vector2 span = m_AnchorMax - m_AnchorMin;

    const Vector2 position = anchoredPosition();
    // In a parent of 800 by 600 with a central pivot, the anchor Top gives (0, 300).
    m_AnchorPoint = frame.min() + frame.size() * (m_AnchorMin + span * m_Pivot);
    // Otherwise the node stays where it is and its anchored position comes out different.
    if (keep == Keep::Local) setAnchoredPosition(position);

    // StretchTop in a parent 800 wide with a delta of (-20, 50) gives 780 by 50.
    const Vector2 size = frame.size() * span + m_SizeDelta;
    m_Rect = {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
    // The frame is empty before the first run, so the children are fitted then in any case. Later
    // an unchanged rectangle ends the descent, as they depend on nothing else of this node's.
    if (std::exchange(m_ChildrensFrame, m_Rect) == m_Rect) return;
    for (int i = 0; i < node().childCount(); ++i) {
        if (RectTransform* child = Find(node().child(i))) child->Layout();
    }
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Vector2 min = m_Rect.min();
    const Vector2 max = m_Rect.max();
    return {node().TransformPoint({min, 0}), node().TransformPoint({min.x, max.y, 0}), node().TransformPoint({max, 0}),
            node().TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::worldRect() const {
    const Bounds bounds = Bounds{{m_Rect.min(), 0}, {m_Rect.max(), 0}}.Transformed(node().localToWorld());
    return {bounds.min.x, bounds.min.y, bounds.size().x, bounds.size().y};
}

std::optional<Vector2> RectTransform::Intersect(const Ray& ray) const {
    const Matrix4& toWorld = node().localToWorld();
    // Solves x * right + y * up + s * direction = origin - position. The third unknown is the
    // negated distance along the ray and is dropped, so a plane behind the origin is hit too. A
    // determinant that is zero, subnormal, infinite or NaN counts as no hit.
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), ray.direction};
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    return Vector2(glm::inverse(axes) * (ray.origin - Vector3(toWorld[3])));
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screenPoint, const Camera* camera) const {
    return Intersect(camera ? camera->ScreenPointToRay(screenPoint) : Ray{.origin = {screenPoint, 0}});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenPointToLocal(screenPoint, camera);
    return local && m_Rect.Contains(*local);
}

}  // namespace Platform
