#include "framework/i18n/abstract_table_module.h"

#include "framework/core/actor/abstract_actor.h"
#include "framework/core/log/log.h"
#include "framework/i18n/auto_translation.h"
#include "framework/i18n/td_language.h"
#include "framework/table/table_mgr.h"

namespace Torvik {

void AbstractTableModule::SwitchLanguage(std::string_view /*key*/) {
    m_IsTableLoadFinish = false;
    ReloadTable({TDLanguageTable::GetLanguageMetaData()}, {this, &AbstractTableModule::OnLanguageSwitchLoadFinish});
}

void AbstractTableModule::ReloadTable(TableList tables, Action callback) {
    actor()->StartRoutine(TableMgr::S().ReadAll(std::move(tables), std::move(callback)));
}

std::string AbstractTableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

void AbstractTableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S().PreReadAll({this, &AbstractTableModule::OnStartBatchRead}));
    EventSystem::S().Register(EngineEventID::OnLanguageChange, {this, [this] { SwitchLanguage(); }});
}

void AbstractTableModule::OnStartBatchRead() {
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    AutoTranslation::ReTranslationAll();
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

}  // namespace Torvik
