/*
 * Fills a list with one cell per application of the table. The cell renderer is set at
 * initialisation, and each opening reads the applications again and then tells the list their
 * number.
 */
#include "framework/sdk/promotion/cross_extension_panel.h"

#include "framework/sdk/promotion/cross_extension_view.h"

namespace Torvik {

void CrossExtensionPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_ListView", m_ListView)("m_CloseButton", m_CloseButton);
}

void CrossExtensionPanel::OnUIInit() {
    m_ListView->SetCellRenderer({this, &CrossExtensionPanel::OnCellRenderer});
    if (m_CloseButton) m_CloseButton->onClick.Add({this, &CrossExtensionPanel::CloseSelfPanel});
}

void CrossExtensionPanel::OnPanelOpen(const Args& /*args*/) {
    // Filled before the count is set, since the renderer reads its entries by index.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(Node& cell, int index) {
    // An index outside the current list leaves the cell as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= m_HandlerList.size()) return;
    if (const Ref<CrossExtensionView> view = cell.Get<CrossExtensionView>()) {
        view->SetIdentifyer(m_HandlerList[static_cast<std::size_t>(index)]);
    }
}

}  // namespace Torvik
