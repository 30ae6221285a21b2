/*
 * Registers panels and pages and finds them by id or short name. Both ways of adding end in Add,
 * which fills the two maps together. No record is ever removed, so a pointer from Get stays good
 * as long as the registry does.
 */
#include "framework/ui/manager/ui_data_table.h"

#include <map>

#include "framework/core/log/log.h"
#include "platform/base/core/run_local.h"

namespace Torvik {
namespace {

struct PanelRegistry {
    static PanelRegistry& S() { return RunLocal<PanelRegistry>(); }

    // Owns the records; byName only points to them.
    std::map<int, std::unique_ptr<UIData>> byID;
    std::map<std::string, UIData*, std::less<>> byName;
    bool isABMode = false;
};

}  // namespace

void UIDataTable::SetABMode(bool abMode) {
    PanelRegistry::S().isABMode = abMode;
}

void UIDataTable::AddPanelData(EnumValue uiID, const PanelClass* type, std::string_view name, bool singleton,
                               int cacheCount) {
    // The mode is read now and stays with the record, so SetABMode has to come before the records
    // it is meant for.
    Add(std::make_unique<PanelData>(uiID.value(), type, name, singleton, cacheCount, PanelRegistry::S().isABMode));
}

void UIDataTable::AddPageData(EnumValue uiID, const PanelClass* type, std::string_view name) {
    Add(std::make_unique<PageData>(uiID.value(), type, name, PanelRegistry::S().isABMode));
}

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    const int uiID = data->uiID();
    if (Get(uiID)) return Log::w("Already Add UIData:{0}", uiID);

    // Has to come before the move below, which leaves `data` empty. emplace does not replace an
    // entry, so the first record keeps a shared short name.
    PanelRegistry::S().byName.emplace(data->shortName(), data.get());
    PanelRegistry::S().byID.emplace(uiID, std::move(data));
}

UIData* UIDataTable::Get(EnumValue uiID) {
    const auto& records = PanelRegistry::S().byID;
    const auto found = records.find(uiID.value());
    return found == records.end() ? nullptr : found->second.get();
}

UIData* UIDataTable::Get(std::string_view shortName) {
    const auto& records = PanelRegistry::S().byName;
    const auto found = records.find(shortName);
    return found == records.end() ? nullptr : found->second;
}

int UIDataTable::PanelName2UIID(std::string_view shortName) {
    const UIData* data = Get(shortName);
    return data ? data->uiID() : -1;
}

}  // namespace Torvik
