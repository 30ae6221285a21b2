/*
 * Keeps a hand image on a target node and restarts its bobbing whenever the target has moved.
 * Opened without arguments, the panel is its own target and its button is active.
 */
#include "framework/guide/panels/guide_hand_panel.h"

#include "framework/guide/panels/bob.h"

namespace Torvik {

void GuideHandPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_HandImage", m_HandImage)("m_OffsetPos", m_OffsetPos)("m_MoveToPos", m_MoveToPos)("m_Button", m_Button);
}

void GuideHandPanel::OnUIInit() {
    m_Button->onClick.Add({this, &GuideHandPanel::OnButtonClick});
}

void GuideHandPanel::OnPanelOpen(const Args& args) {
    m_Button->node().SetActive(args.empty());
    if (args.empty()) {
        m_Target = node();
        m_OffsetPos = {0, -150, 0};
    } else {
        m_Target = args[0].TryAs<Ref<Node>>().value_or(nullptr);
        if (args.size() > 1) m_OffsetPos = args[1].As<Vector3>();
    }
    if (m_Target) PlaceHand();
}

void GuideHandPanel::Update() {
    // Compares x and y only, so a move along z alone does not restart the tween.
    if (m_Target && Vector2(GetHandPos()) != m_OldPos) PlaceHand();
}

void GuideHandPanel::PlaceHand() {
    m_OldPos = GetHandPos();
    // Starting again from the target's position discards what the tween and the last offset have
    // added.
    m_HandImage->setPosition(GetHandPos());
    m_HandImage->setLocalPosition(m_HandImage->localPosition() + m_OffsetPos);
    Bob(*m_HandImage, m_MoveToPos);
}

void GuideHandPanel::OnButtonClick() {
    if (!m_Target || m_Target == &node()) SendEvent(EngineEventID::OnWorldHandBeClick);
}

}  // namespace Torvik
