#pragma once

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/tables/test_guide_config_table.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/render/camera.h"

namespace Meridel::Game {

/// Shows one first-time tip, opened with its id and optionally a node, a copy of which it holds up over its mask.
class TestGuidePanel final : public AbstractAnimPanel {
public:
    void Describe(Fields& fields) override;

    /// Puts `uiTarget` over a position of the scene; `offset` is local.
    static void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 position,
                                         Node& uiTarget, Vector3 offset = {});

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

private:
    void ShowTip(const TDTestGuideConfig& tip);
    void PointAt(Node& original, const TDTestGuideConfig& tip);
    void OnClickCallback();

    Ref<Button> m_BtnClose;
    Ref<Node> m_ObjMask;
    Ref<Node> m_ObjHand;
    Ref<Node> m_ObjTips;
    Ref<Node> m_ObjTipsClose;
    Ref<Label> m_TxtTips;
    Ref<Node> m_TrsTargetRoot;
    const TDTestGuideConfig* m_Config = nullptr;
    Ref<Node> m_Target;
};

}  // namespace Meridel::Game
