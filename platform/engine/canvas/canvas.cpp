/*
 * Lays root canvases over their cameras and lets nested ones take camera, scale and order from the
 * canvas above. Giving a canvas a camera registers it with CanvasSystem and fits it at once. The
 * fit asks the scaler for pixels per unit, sizes the rect in those units, then places and scales
 * the node so that the rect fills the view.
 */
#include "platform/engine/canvas/canvas.h"

#include <cmath>

#include "platform/engine/canvas/canvas_system.h"

namespace Platform {

void Canvas::Describe(Fields& fields) {
    fields("camera", m_Camera)("planeDistance", m_PlaneDistance);
    fields("overrideSorting", m_OverrideSorting)("sortingOrder", m_SortingOrder)("textOnTop", m_TextOnTop);
}

void Canvas::Awake() {
    rectTransform().parts().canvas = this;
    setWorldCamera(m_Camera);
}

void Canvas::OnDestroy() {
    // Cleared because CanvasSystem follows this raw pointer when it walks the tree.
    if (RectTransform* rect = RectTransform::Find(node())) rect->parts().canvas = nullptr;
}

Ref<Canvas> Canvas::parentCanvas() const {
    return node().parent() ? node().parent()->GetInParents<Canvas>() : nullptr;
}

Ref<Camera> Canvas::worldCamera() const {
    const Ref<Canvas> parent = parentCanvas();
    return parent ? parent->worldCamera() : m_Camera;
}

void Canvas::setWorldCamera(Ref<Camera> camera) {
    m_Camera = camera;
    // Without a camera the canvas may stay registered, but CanvasSystem passes it over.
    if (!m_Camera) return;
    CanvasSystem::S().Add(*this);
    FitToCamera();
}

float Canvas::scaleFactor() const {
    const Ref<Canvas> parent = parentCanvas();
    return parent ? parent->scaleFactor() : m_ScaleFactor;
}

int Canvas::sortingOrder() const {
    // Sorting by itself ends the climb, also for the canvases below that ask this one.
    const Ref<Canvas> parent = m_OverrideSorting ? nullptr : parentCanvas();
    return parent ? parent->sortingOrder() : m_SortingOrder;
}

void Canvas::FitToCamera() {
    if (!m_Camera || !isRootCanvas()) return;
    const Vector2 pixels = m_Camera->pixelSize();
    const Ref<CanvasScaler> scaler = node().Get<CanvasScaler>();
    m_ScaleFactor = scaler && scaler->enabled() ? scaler->ScaleFor(pixels) : 1;
    // A screen of 1500 x 2668 at scale factor 2 gives a canvas of 750 x 1334 units. With an
    // orthographic size of 5, a unit is then 10 / 1334 in the world.
    const Vector2 size = pixels / m_ScaleFactor;
    rectTransform().setSizeDelta(size);

    // Setting a transform has the whole tree below it worked out again, so only a change is passed on.
    const Placement placement{.position = m_Camera->node().position() + m_Camera->forward() * m_PlaneDistance,
                              .rotation = m_Camera->node().rotation(),
                              .scale = 2 * m_Camera->orthographicSize() / size.y};
    // The version is compared too, so that a node moved by other code is put back even when the
    // camera has not changed.
    if (m_Placement == placement && node().transformVersion() == m_PlacedVersion) return;
    node().setPosition(placement.position);
    node().setRotation(placement.rotation);
    // Divided by the parent's scale, so that the scale in the world comes out as the placement's.
    node().setLocalScale(placement.scale / (node().parent() ? node().parent()->lossyScale() : Vector3(1)));
    m_Placement = placement;
    // Read after the setters, since they change the version themselves.
    m_PlacedVersion = node().transformVersion();
}

EnumMembers MembersOf(ScreenMatch) {
    using enum ScreenMatch;
    static constexpr EnumMember kMembers[] = {{WidthOrHeight, "WidthOrHeight"}, {Expand, "Expand"}};
    return kMembers;
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", m_ReferenceResolution)("screenMatch", m_ScreenMatch)("match", m_Match);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // The reference is held to at least 1, against division by zero.
    const Vector2 ratio = screenSize / glm::max(m_ReferenceResolution, 1.f);
    // On 1500 x 1334 with a reference of 750 x 1334 the ratios are 2 and 1. Taking 1 leaves 1500 x
    // 1334 units, no less than the reference either way.
    if (m_ScreenMatch == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    // Blends by powers: ratios 4 and 1 with a match of 0.5 give 2.
    return std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", m_Alpha)("interactable", m_Interactable)("blocksRaycasts", m_BlocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    // A disabled group forbids nothing, but the groups above it still count.
    if (group && group->enabled() && !group->m_Interactable) return false;
    return !node.parent() || AllowsInteraction(*node.parent());
}

}  // namespace Platform
