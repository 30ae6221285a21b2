#pragma once

#include "framework/core/actor/com.h"
#include "framework/table/table_meta_data.h"

namespace Torvik {

/// Reads the start batch of tables when it wakes, and the language table again whenever the language changes.
class AbstractTableModule : public AbstractModule {
public:
    /// False while the start batch or a new language is being read.
    [[nodiscard]] bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Reads the language table again. The language is I18Mgr's, whatever the key.
    void SwitchLanguage(std::string_view key = {});
    void ReloadTable(TableList tables, Action callback);
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);

protected:
    void OnComAwake() override;
    /// The start batch has been parsed.
    virtual void OnTableLoadFinish() {}
    /// Fills TableConfig's preLoadTableArray.
    virtual void InitPreLoadTableMetaData() {}

private:
    void OnStartBatchRead();
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

}  // namespace Torvik
