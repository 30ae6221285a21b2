/*
 * Decides when a WorldUIBinding places its target. Setters go through UpdateBinding to
 * OnWorldUIBinding, where a subclass calls BindTo, which makes the binding at first use.
 * LateUpdate then runs it while the point is in view, or once when dirty.
 */
#include "framework/ui/world/world_ui.h"

namespace Torvik {
namespace {

constexpr float kViewMin = -0.2f;
constexpr float kViewMax = 1.2f;

}  // namespace

void WorldUI::Describe(Fields& fields) {
    fields("m_TargetUI", m_TargetUI)("m_WorldOffset", m_WorldOffset)("m_UIOffset", m_UIOffset);
}

void WorldUI::LateUpdate() {
    // IsNeedUpdate is asked first, so its view test refreshes zPos even when the dirty flag alone
    // would do.
    if (!m_Binding || !(IsNeedUpdate() || m_IsDirty)) return;
    m_IsDirty = false;
    m_Binding->Update();
}

void WorldUI::UpdateBinding() {
    if (!m_TargetUI) return;
    m_IsDirty = true;
    OnWorldUIBinding();
}

void WorldUI::SetDirty() {
    m_IsDirty = true;
    // The first flag gets LateUpdate past the view test, this one gets the binding past its test
    // for an unmoved point.
    if (m_Binding) m_Binding->SetDirty();
}

void WorldUI::PlaceNow() {
    if (m_Binding) m_Binding->Update();
}

bool WorldUI::IsWorldPositionInView(Vector3 pos) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    m_ViewPos = camera->WorldToViewportPoint(pos);
    return m_ViewPos.x >= kViewMin && m_ViewPos.x <= kViewMax && m_ViewPos.y >= kViewMin && m_ViewPos.y <= kViewMax;
}

void WorldUIBindPos::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("m_FollowPosition", m_FollowPosition);
}

void WorldUIBindTransform::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("m_FollowObject", m_FollowObject);
}

void WorldUIBindTransform::OnWorldUIBinding() {
    if (m_FollowObject) BindTo(m_FollowObject);
}

}  // namespace Torvik
