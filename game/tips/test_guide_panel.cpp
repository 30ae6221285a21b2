/*
 * Runs one tip from opening to its last tap. OnPanelOpen finds the tip's row by id, ShowTip
 * switches the parts on or off, and PointAt places a copy of the target with text and hand around
 * it. Taps on the close button or on a copied button meet in OnClickCallback, which passes them to
 * TestGuideMgr for counting.
 */
#include "game/tips/test_guide_panel.h"

#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/world/world_ui_binding.h"
#include "game/tips/test_guide_mgr.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene/clone.h"

namespace Meridel::Game {
namespace {

constexpr int kUILayer = 5;

/// From the target, in canvas units.
struct Spacing {
    float textAbove;
    float handRight;
    float handBelow = 30;
};

constexpr Spacing kAroundWidget{200, 70};
constexpr Spacing kAroundSceneObject{250, 100};

}  // namespace

void TestGuidePanel::Describe(Fields& fields) {
    AbstractAnimPanel::Describe(fields);
    fields("m_BtnClose", m_BtnClose)("m_ObjMask", m_ObjMask)("m_ObjHand", m_ObjHand)("m_ObjTips", m_ObjTips);
    fields("m_ObjTipsClose", m_ObjTipsClose)("m_TxtTips", m_TxtTips)("m_TrsTargetRoot", m_TrsTargetRoot);
}

void TestGuidePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnClose->onClick.Add({this, &TestGuidePanel::OnClickCallback});
}

void TestGuidePanel::OnPanelOpen(const Args& args) {
    if (args.empty()) return;
    m_Config = TDTestGuideConfigTable::GetData(args[0].As<int>());
    if (!m_Config) return HideSelfWithAnim();

    ShowTip(*m_Config);
    // The second argument is optional, and a null node also leaves the tip without a target.
    if (const Ref<Node> target = args.size() > 1 ? args[1].As<Ref<Node>>() : nullptr) PointAt(*target, *m_Config);
}

void TestGuidePanel::ShowTip(const TDTestGuideConfig& tip) {
    m_BtnClose->node().SetActive(tip.isTapClose());
    m_ObjTipsClose->SetActive(tip.isTapClose());
    m_ObjMask->SetActive(tip.isMask());
    m_ObjHand->SetActive(tip.isHand());
    m_ObjTips->SetActive(!tip.tips().empty());
    m_TxtTips->setText(tip.tips());
    // Game time stays stopped until the last tap sets the scale back to 1.
    if (tip.isPause()) Time::setTimeScale(0);
}

void TestGuidePanel::PointAt(Node& original, const TDTestGuideConfig& tip) {
    // A copy is moved and scaled, so the original keeps its place and parent.
    m_Target = Instantiate(original, m_TrsTargetRoot.get());
    Node& copy = *m_Target;
    copy.setLocalScale(Vector3(tip.scale()));

    // A widget outside the scene can lend its position directly; anything standing in the scene
    // must be converted from the main camera's view to the UI camera's.
    if (tip.isUI() && !tip.isScene()) {
        copy.setPosition(original.position());
    } else {
        ScenePosition2UIPosition(*Camera::main(), *UIMgr::S().uiRoot()->uiCamera(), original.position(), copy);
    }
    if (!tip.isUI()) {
        copy.ForEachNode([](Node& part) { part.setLayer(kUILayer); });
        copy.setLocalEulerAngles({0, 180, 0});
    } else if (const Ref<Button> button = copy.Get<Button>()) {
        // Lets a tap on the copy count too, even when isTapClose has switched the close button
        // off.
        button->onClick.Add({this, &TestGuidePanel::OnClickCallback});
    }

    const Spacing spacing = tip.isUI() ? kAroundWidget : kAroundSceneObject;
    // For a widget copy at local (40, 10), the text goes to (0, 210) and the hand to (110, -20).
    m_ObjTips->setLocalPosition({0, copy.localPosition().y + spacing.textAbove, 0});
    m_ObjHand->setLocalPosition(copy.localPosition() + Vector3(spacing.handRight, -spacing.handBelow, 0));
}

void TestGuidePanel::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 position,
                                              Node& uiTarget, Vector3 offset) {
    WorldUIBinding once;
    once.SetDirty();
    once.ScenePosition2UIPosition(sceneCamera, uiCamera, position, uiTarget, offset);
}

void TestGuidePanel::OnClickCallback() {
    if (!m_Config) return;
    // Asked before the tap is counted, because IsLastTap adds the coming tap itself: with 1 stored
    // and 2 needed, this one is the last. Closing and restoring time also come before the
    // manager's callback, which may open the next tip: TriggerTestGuide declines while this panel
    // is found, and a later reset would undo that tip's pause.
    if (TestGuideMgr::IsLastTap(*m_Config)) {
        CloseSelfPanel();
        Time::setTimeScale(1);
    }
    TestGuideMgr::S().OnClickCallback(*m_Config);
}

void TestGuidePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void TestGuidePanel::OnClose() {
    if (m_Target) m_Target->Destroy();
}

}  // namespace Meridel::Game
