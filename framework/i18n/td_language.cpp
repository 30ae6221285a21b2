/*
 * Looks up the player's texts and decides which source may fill the table. GetLanguageMetaData
 * numbers each choice of language, returns a parse function that carries the number, and may ask
 * the cloud for the same language. File and cloud both end in ParseUnlessOutranked, which compares
 * ranks under a lock. A cloud text is read through on trial before it may replace anything; after
 * that the event is sent and ReTranslationAll runs.
 */
#include "framework/i18n/td_language.h"

#include "framework/core/config/app_config.h"
#include "framework/core/event/event_system.h"
#include "framework/core/files/file_mgr.h"
#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "framework/i18n/auto_translation.h"
#include "framework/i18n/i18_mgr.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

// The order counts: Rank compares these when the choices are equal, so Cloud must come after File.
enum class Origin { File, Cloud };

/// Files and cloud texts arrive in any order. A later choice of language outranks an earlier one, and within one
/// choice the cloud outranks the file.
struct LanguageSources {
    using Rank = std::pair<int, Origin>;

    void ParseUnlessOutranked(Rank rank, TableBytes bytes) {
        const std::lock_guard lock(mutex);
        // With {2, Cloud} shown, a late {2, File} is dropped, while {3, File} passes. An equal
        // rank passes too, so the same source can be read again.
        if (rank < shown) return;
        shown = rank;
        TDLanguageTable::Parse(bytes);
    }

    // For the main thread.
    TDLanguageTable::CloudTextSource cloud;
    int latestChoice = 0;

    std::mutex mutex;
    // Starts as {0, File}. GetLanguageMetaData counts from 1, so its first file passes.
    Rank shown;
};

LanguageSources& Sources() {
    return RunLocal<LanguageSources>();
}

void RequestCloudText(std::string_view tableName, const TDLanguageTable::OnCloudText& onError) {
    // The number is copied when the request goes out. An answer that comes after a newer choice of
    // language is dropped, be it a text or an error.
    const auto unlessStale = [choice = Sources().latestChoice](const TDLanguageTable::OnCloudText& answer) {
        return [=](const std::string& text) {
            if (choice == Sources().latestChoice) answer(text);
        };
    };
    Sources().cloud(std::string(tableName) + ".txt", unlessStale(&TDLanguageTable::OnGetCloudTextSuccess),
                    unlessStale(onError));
}

}  // namespace

void TDLanguage::ReadRow(DataStreamReader& reader) {
    m_Id = reader.ReadCell();
    if (reader.MoreFieldOnRow() < 0) return;
    // Columns after this one are skipped, so that the next ReadRow starts on its own row.
    m_Value = Text::Replace(reader.ReadCell(), "\\n", "\n");
    while (reader.MoreFieldOnRow() >= 0) reader.SkipField();
}

std::string TDLanguageTable::Get(std::string_view key) {
    if (!Helper::IsConfigStringValid(key)) return {};
    const TDLanguage* row = GetData(key);
    return row ? row->value() : std::string(key);
}

std::string TDLanguageTable::GetFormat(std::string_view key, const Args& args) {
    std::string text = Get(key);
    try {
        return FormatArgs(text, args);
    } catch (const FormatError& error) {
        Log::w("The text of {0} does not fit its arguments: {1}", key, error.what());
        return text;
    }
}

std::optional<std::string> TDLanguageTable::TryGet(std::string_view key) {
    const TDLanguage* row = Find(key);
    return row ? std::optional(row->value()) : std::nullopt;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    // Raised before the cloud is asked, because RequestCloudText takes its number from here.
    const int choice = ++Sources().latestChoice;
    const std::string name = FormatTableName(TDLanguage::kTable.fileName, I18Mgr::S().langugePrefix());
    if (const Ref<AppConfig> config = AppConfig::TryS(); config && config->isCloudLanguage()) {
        RequestCloudText(name, &OnGetCloudError);
    }
    const auto parse = [choice](TableBytes bytes) { Sources().ParseUnlessOutranked({choice, Origin::File}, bytes); };
    // Without a file such as "language_zh" the default table is read, under the same rank.
    return {parse, FileMgr::S().FileExists(TableHelper::GetTableFilePath(name)) ? name : metaData().tableName};
}

std::string TDLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Format("{0}_{1}", rawName, key);
}

void TDLanguageTable::SetCloudTextSource(CloudTextSource source) {
    Sources().cloud = std::move(source);
}

void TDLanguageTable::OnGetCloudTextSuccess(const std::string& text) {
    // A text that is no table, such as an error page, must not cost the player the texts of the file.
    try {
        DataStreamReader reader(text);
        if (reader.GetRowCount() == 0) throw std::runtime_error("It has no rows");
        // Reads into rows that are thrown away: a bad row throws here, while the table still holds
        // its old texts.
        for (int left = reader.GetRowCount(); left > 0; --left) TDLanguage().ReadRow(reader);
    } catch (const std::exception& error) {
        return Log::e("The cloud's language text is no table: {0}", error.what());
    }
    Sources().ParseUnlessOutranked({Sources().latestChoice, Origin::Cloud}, text);
    // The lock is released by now, so a listener may cause another parse without blocking itself.
    EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
    AutoTranslation::ReTranslationAll();
}

void TDLanguageTable::OnGetCloudError(const std::string& /*message*/) {
    // An error that comes through RequestCloudText has passed the check for staleness, so this
    // second request belongs to the same choice.
    RequestCloudText(TDLanguage::kTable.fileName, nullptr);
}

void TDLanguageTable::DumppAllKey() {
    const std::vector<TDLanguage>& rows = dataList();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) Log::i(row->id());
}

}  // namespace Torvik
