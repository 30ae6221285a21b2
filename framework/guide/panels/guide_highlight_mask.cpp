/*
 * Feeds a mask material each frame with the target's place in the viewport, so the hole follows a
 * target that moves or changes size. The enclosing scroll view is looked up just once per
 * setTarget, through the dirty flag, and its rectangle is then reused.
 */
#include "framework/guide/panels/guide_highlight_mask.h"

#include "framework/ui/layout/ui_helper.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/canvas/controls/scroll_view.h"

namespace Torvik {
namespace {

/// A little under a half, so that nothing shows around the target.
constexpr float kHalfSizeShare = 0.49f;

}  // namespace

void GuideHighlightMask::Describe(Fields& fields) {
    fields("m_Shape", m_Shape)("m_Target", m_Target)("m_Material", m_Material)("m_RawImage", m_RawImage);
    fields("m_RadiumRadio", m_RadiumRadio);
}

void GuideHighlightMask::Awake() {
    // Height over width: an aspect of 1.6 gives 0.625.
    m_Radio = 1 / UIMgr::S().uiRoot()->uiCamera()->aspect();
    if (!m_RawImage) m_RawImage = node().Get<RawImage>();
    if (!m_RawImage) return;
    m_RawImage->setMaterial(m_Material);
    m_RawImage->setColor({0, 0, 0, 1});
}

void GuideHighlightMask::setTarget(Ref<RectTransform> target) {
    m_Target = target;
    m_IsDirty = true;
}

void GuideHighlightMask::Update() {
    if (!m_Target || !m_Material) return;
    // The flag stays set while the target or the material is missing, so the search is made up for
    // later.
    if (std::exchange(m_IsDirty, false)) FindEdge();

    const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(*m_Target);
    // A target from (0.2, 0.4) to (0.4, 0.5) has its center at (0.3, 0.45) and a half size of
    // (0.098, 0.049). As a CircleSquare with a share of 0.5 it gets a radius of 0.0245.
    const Vector2 center = (min + max) / 2.f;
    const Vector2 halfSize = (max - min) * kHalfSizeShare;
    Material& material = *m_Material;
    material.SetFloat("_CenterX", center.x);
    material.SetFloat("_CenterY", center.y);
    material.SetFloat("_Width", halfSize.x);
    material.SetFloat("_Height", halfSize.y);
    material.SetFloat("_Radio", m_Radio);
    material.SetInt("_Shape", static_cast<int>(m_Shape));
    if (m_Shape == Shape::CircleSquare) material.SetFloat("_Radium", std::min(halfSize.x, halfSize.y) * m_RadiumRadio);
    // Written every frame, since the material keeps the _Edge of an earlier target.
    material.SetFloat("_CheckEdge", m_Edge ? 1.f : -1.f);
    if (m_Edge) material.SetVector("_Edge", *m_Edge);
}

void GuideHighlightMask::FindEdge() {
    // Without the reset, a target outside any scroll view would keep the former edge.
    m_Edge.reset();
    if (const Ref<ScrollView> view = m_Target->node().GetInParents<ScrollView>()) {
        const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(view->rectTransform());
        m_Edge = Vector4(min, max);
    }
}

EnumMembers MembersOf(GuideHighlightMask::Shape) {
    using enum GuideHighlightMask::Shape;
    static constexpr EnumMember kMembers[] = {
        {NONE, "NONE"}, {Square, "Square"}, {Circle, "Circle"}, {CircleSquare, "CircleSquare"}};
    return kMembers;
}

}  // namespace Torvik
