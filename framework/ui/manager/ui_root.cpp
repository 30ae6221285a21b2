/*
 * Hands out sorting indices and parking places from running counters, each stepped before it is
 * returned, so the first Auto index is 20 and the first parking height 6000.
 */
#include "framework/ui/manager/ui_root.h"

namespace Torvik {
namespace {

constexpr int kOrderStep = 10;
constexpr float kParkingStep = 1000;

}  // namespace

void UIRoot::Describe(Fields& fields) {
    fields("m_PanelRoot", m_PanelRoot)("m_HideRoot", m_HideRoot)("m_UICamera", m_UICamera)("m_RootCanvas",
                                                                                           m_RootCanvas);
}

int UIRoot::RequireNextPanelSortingOrder(PanelType panelType) {
    switch (panelType) {
        case PanelType::Bottom: return 0;
        case PanelType::Auto: return m_AutoPanelOrder += kOrderStep;
        case PanelType::Top: return m_TopPanelOrder += kOrderStep;
    }
    return m_AutoPanelOrder;
}

void UIRoot::ReleasePanelSortingOrder(int sortingIndex) {
    // Only the latest index steps a counter back. After 20 and 30, releasing 20 changes nothing,
    // while releasing 30 makes 30 the next one again.
    if (sortingIndex == m_AutoPanelOrder) {
        m_AutoPanelOrder -= kOrderStep;
    } else if (sortingIndex == m_TopPanelOrder) {
        m_TopPanelOrder -= kOrderStep;
    }
}

Vector3 UIRoot::RequireNextFreePos() {
    m_NextFreePos.y += kParkingStep;
    return m_NextFreePos;
}

void UIRoot::ReleaseFreePos(Vector3 pos) {
    if (pos.y == m_NextFreePos.y) m_NextFreePos.y -= kParkingStep;
}

}  // namespace Torvik
