#pragma once

#include <memory>
#include <string_view>

#include "framework/ui/manager/engine_ui.h"
#include "framework/ui/manager/ui_data.h"

namespace Torvik {

/// The registry of panels and pages. Nothing ever leaves it.
///
///     UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
class UIDataTable {
public:
    /// Whether the records added from now on name an asset of a bundle, not a path under their prefix.
    static void SetABMode(bool abMode);

    static void AddPanelData(EnumValue uiID, const PanelClass* type, std::string_view name, bool singleton = true,
                             int cacheCount = 0);
    static void AddPageData(EnumValue uiID, const PanelClass* type, std::string_view name);
    /// Of two records with one id the first stays, with a warning. Of two with one short name the first has the name.
    static void Add(std::unique_ptr<UIData> data);

    /// Null for what is not registered.
    static UIData* Get(EnumValue uiID);
    static UIData* Get(std::string_view shortName);
    /// -1 for an unknown name.
    static int PanelName2UIID(std::string_view shortName);
};

}  // namespace Torvik
