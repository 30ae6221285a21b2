/*
 * Lets a new ad table in only after a trial read of its whole text. Parse makes that read through
 * ThrowUnlessAdTable and then hands the same text to Table::Parse. GetAdMetaData may ask the cloud
 * for a copy, which goes through Parse too, and after a success ReInitAllAdData is called.
 */
#include "framework/ads/td_ad_config.h"

#include <stdexcept>

#include "framework/ads/ads_mgr.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"
#include "framework/sdk/cloud/cloud_mgr.h"

namespace Torvik {
namespace {

std::string FilePathOfTable() {
    return TableHelper::GetTableFilePath(TDAdConfig::kTable.fileName);
}

void ThrowUnlessAdTable(TableBytes fileData) {
    if (!fileData) TDAdConfig::kTable.ThrowNoFile();
    DataStreamReader reader(*fileData);
    const std::vector<int> fieldIndex = reader.GetFieldIndex(RowFields::GetFieldHeadIndex<TDAdConfig>());
    // Field 0 is the key.
    if (std::ranges::count(fieldIndex, 0) == 0) throw std::runtime_error("There is no column AdInterface");
    for (int left = reader.GetRowCount(); left > 0; --left) {
        TDAdConfig row;
        // The row is dropped. Reading it here makes a failure come up before the rows in use are
        // touched.
        RowFields::ReadRow(row, reader, fieldIndex);
    }
}

}  // namespace

void TDAdConfigTable::Parse(TableBytes fileData) {
    try {
        ThrowUnlessAdTable(fileData);
    } catch (const std::exception&) {
        // A damaged download stays on the disk, where it hides the package's file at every later start.
        if (fileData && count() == 0) Table::Parse(FileMgr::S().ReadSyncInternal(FilePathOfTable()));
        // Thrown on even if the package's rows were just taken, so the caller still learns that
        // its own text was refused.
        throw;
    }
    Table::Parse(fileData);
}

TDTableMetaData TDAdConfigTable::GetAdMetaData() {
    if (const Ref<SDKConfig> config = SDKConfig::TryS(); config && config->adsConfig.isRemote) {
        CloudMgr::S().GetCloudTextRes(FilePathOfTable(), &OnGetCloudTextSuccess, &OnGetCloudError);
    }
    return metaData();
}

void TDAdConfigTable::OnGetCloudTextSuccess(const std::string& msg) {
    try {
        Parse(msg);
    } catch (const std::exception& error) {
        return Log::e("The remote ad_config is no table: {0}", error.what());
    }
    // Adapters hold copies of their rows, so replacing the table does not by itself change what
    // they use.
    AdsMgr::S().ReInitAllAdData();
}

void TDAdConfigTable::OnGetCloudError(const std::string& /*msg*/) {
    Log::e("No remote adconfig");
}

}  // namespace Torvik
