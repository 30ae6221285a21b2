/*
 * Puts a hand at a point and can then keep it on a node. OnPanelOpen unpacks typed arguments and
 * PlaceHand sets the starting place. If a node was given, LateUpdate moves the hand to it from
 * then on, replacing that place and its local offset.
 */
#include "game/guide/panels/simple_guide_hand_panel.h"

#include "framework/core/scene/view_extensions.h"
#include "framework/guide/script/guide_param.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Meridel::Game {

void SimpleGuideHandPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_TrsGuide", m_TrsGuide);
}

void SimpleGuideHandPanel::OnPanelOpen(const Args& args) {
    if (args.size() < 3) return GuideParam::LogInvalid("SimpleGuideHandPanel", args.ToText());
    try {
        // The three values are unpacked before the call, so a wrong type among them leaves the
        // hand unmoved. A wrong fourth or fifth is logged after it has been placed.
        PlaceHand(args[0].As<bool>(), args[1].As<Vector3>(), args[2].As<Vector3>());
        if (args.size() > 3) m_TrsFollow = args[3].As<Ref<Node>>();
        if (args.size() > 4) m_WorldOffset = args[4].As<Vector3>();
    } catch (const BadValue&) {
        GuideParam::LogInvalid("SimpleGuideHandPanel", args.ToText());
    }
}

void SimpleGuideHandPanel::PlaceHand(bool isInScene, Vector3 point, Vector3 offset) {
    if (isInScene) {
        CustomExtensions::ScenePosition2UIPosition(*Camera::main(), *UIMgr::S().uiRoot()->uiCamera(), point,
                                                   *m_TrsGuide);
    } else {
        m_TrsGuide->setPosition(point);
    }
    m_TrsGuide->setLocalPosition(m_TrsGuide->localPosition() + offset);
}

void SimpleGuideHandPanel::LateUpdate() {
    if (m_TrsFollow) m_TrsGuide->setPosition(m_TrsFollow->position() + m_WorldOffset);
}

void SimpleGuideHandPanel::OnClose() {
    // Otherwise the next opening with just three arguments would go on following this node.
    m_TrsFollow = nullptr;
    m_WorldOffset = Vector3(0);
}

}  // namespace Meridel::Game
