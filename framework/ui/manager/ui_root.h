#pragma once

#include "framework/ui/manager/panel_types.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/render/camera.h"

namespace Torvik {

/// The top of all UI, which outlives every scene. It hands out sorting indices, and places off the screen for hidden
/// panels. Either is taken back only while it is the latest one handed out.
class UIRoot final : public Behaviour {
public:
    static constexpr int TOP_PANEL_INDEX = 10'000'000;
    static constexpr int GM_PANEL_INDEX = 20'000'000;
    static constexpr int FLOAT_PANEL_INDEX = 20'000'001;

    void Describe(Fields& fields) override;
    void Awake() override { node().KeepAcrossScenes(); }

    /// The parent of every panel.
    [[nodiscard]] Ref<Node> panelRoot() const { return m_PanelRoot; }
    /// Where new panels and pages are made.
    [[nodiscard]] Ref<Node> hideRoot() const { return m_HideRoot; }
    [[nodiscard]] Ref<Camera> uiCamera() const { return m_UICamera; }
    [[nodiscard]] Ref<Canvas> rootCanvas() const { return m_RootCanvas; }

    int RequireNextPanelSortingOrder(PanelType panelType);
    void ReleasePanelSortingOrder(int sortingIndex);

    Vector3 RequireNextFreePos();
    void ReleaseFreePos(Vector3 pos);

private:
    Ref<Node> m_PanelRoot;
    Ref<Node> m_HideRoot;
    Ref<Camera> m_UICamera;
    Ref<Canvas> m_RootCanvas;

    int m_AutoPanelOrder = 10;
    int m_TopPanelOrder = TOP_PANEL_INDEX;
    Vector3 m_NextFreePos{5000, 5000, 0};
};

}  // namespace Torvik
