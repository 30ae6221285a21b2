#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A text that the player reads, under its key.
struct TDLanguage : TextRow {
    static constexpr TableTraits kTable{.rowName = "TDLanguage", .fileName = "language", .optionalFile = true};

    /// By position, whatever the columns are called. "\n" in the text is a line break.
    void ReadRow(DataStreamReader& reader);
};

/// The texts of the current language.
class TDLanguageTable : public Table<TDLanguage> {
public:
    using OnCloudText = Delegate<void(const std::string& text)>;
    /// Fetches a file from cloud storage, and answers on the main thread with its text or with an error's.
    using CloudTextSource = Delegate<void(const std::string& fileName, OnCloudText success, OnCloudText error)>;

    /// Empty for a key that says "none"; the key itself, with a warning, when it has no text.
    [[nodiscard]] static std::string Get(std::string_view key);
    /// The text as a pattern of Format. One that does not fit `args` is given as it stands, with a warning.
    [[nodiscard]] static std::string GetFormat(std::string_view key, const Args& args);
    template <class... Values>
    [[nodiscard]] static std::string GetFormat(std::string_view key, const Values&... values) {
        return GetFormat(key, Args{Value(values)...});
    }
    /// Without a message.
    [[nodiscard]] static std::optional<std::string> TryGet(std::string_view key);

    /// The file of the current language, else the default file. With the cloud-language switch on it also asks for
    /// the cloud's text, which replaces the file's whichever is read first.
    static TDTableMetaData GetLanguageMetaData();
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);

    /// Filled in at start-up; without it there is no cloud text.
    static void SetCloudTextSource(CloudTextSource source);
    static void OnGetCloudTextSuccess(const std::string& text);
    /// Asks for the default file in its place, once.
    static void OnGetCloudError(const std::string& message);

    static void DumppAllKey();
};

}  // namespace Torvik
