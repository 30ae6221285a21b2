/*
 * Lists the start tables, has a routine read them, and tracks in one flag whether a read is under
 * way. A language switch uses the same flag but reads a single table. Both routines run on the
 * owning actor and report back through a finish callback.
 */
#include "game/boot/modules/table_module.h"

#include "framework/ads/td_ad_config.h"
#include "framework/core/actor/abstract_actor.h"
#include "framework/core/log/log.h"
#include "framework/guide/td_guide.h"
#include "framework/guide/td_guide_step.h"
#include "framework/i18n/td_app_config.h"
#include "framework/i18n/td_language.h"
#include "framework/table/table_mgr.h"
#include "framework/table/td_const.h"
#include "framework/table/td_remote_config.h"
#include "framework/table/td_social_adapter.h"
#include "game/event_id.h"
#include "game/tables/const_type.h"
#include "game/tables/test_guide_config_table.h"
#include "game/tables/upgrade_config_table.h"

namespace Meridel::Game {

void TableModule::OnComAwake() {
    // Both lists must be in place before PreReadAll is called, since they tell the table manager
    // what to read.
    InitPreLoadTableMetaData();
    InitDelayLoadTableMetaData();
    actor()->StartRoutine(TableMgr::S().PreReadAll({this, &TableModule::OnTableLoadFinish}));
}

void TableModule::InitPreLoadTableMetaData() {
    TableConfig::S().preLoadTableArray = {
        TDConstTable::metaData(),         TDLanguageTable::GetLanguageMetaData(), TDGuideTable::metaData(),
        TDGuideStepTable::metaData(),     TDSocialAdapterTable::metaData(),       TDAdConfigTable::metaData(),
        TDAppConfigTable::metaData(),     TDRemoteConfigTable::metaData(),        TDTestGuideConfigTable::metaData(),
        TDUpgradeConfigTable::metaData(),
    };
}

void TableModule::InitDelayLoadTableMetaData() {
    TableConfig::S().delayLoadTableArray.clear();
}

void TableModule::OnTableLoadFinish() {
    // The constants' arrays are built from the table just read, and before the flag tells others
    // that the tables are ready.
    TDConstTable::InitArrays(MembersOf(ConstType{}));
    m_IsTableLoadFinish = true;
}

std::string TableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

void TableModule::SwitchLanguage(std::string_view key) {
    TDTableMetaData language = TDLanguageTable::metaData();
    // Only this local copy gets the language's file name; the table's own metadata keeps the raw
    // name for the next switch.
    language.tableName = FormatTableName(language.tableName, key);
    // Lowered before the routine starts, so that a read that ends quickly cannot have its true
    // overwritten.
    m_IsTableLoadFinish = false;
    actor()->StartRoutine(TableMgr::S().ReadAll({language}, {this, &TableModule::OnLanguageSwitchLoadFinish}));
}

void TableModule::OnLanguageSwitchLoadFinish() {
    // Raised before the event goes out, so that a listener that asks for the flag sees the tables
    // as ready.
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    EventSystem::S().Send(EventID::OnLanguageTableSwitchFinish);
}

}  // namespace Meridel::Game
