#pragma once

#include <vector>

#include "framework/i18n/td_app_config.h"
#include "framework/ui/list/list_view.h"
#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// Lists every application of the table app_config, this one included, in cells with a CrossExtensionView.
class CrossExtensionPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    void OnCellRenderer(Node& cell, int index);

    Ref<IUListView> m_ListView;
    /// May be missing.
    Ref<Button> m_CloseButton;
    std::vector<TDAppConfigTable::ConfigHandler> m_HandlerList;
};

}  // namespace Torvik
