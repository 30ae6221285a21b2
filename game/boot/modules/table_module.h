#pragma once

#include <string>
#include <string_view>

#include "framework/core/actor/com.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Reads the tables that the game starts with, off the main thread, as soon as it is added.
class TableModule final : public AbstractModule {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "TableModule"; }

    /// False while the start tables or a language are being read.
    [[nodiscard]] bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Replaces the language table by the file of that language, and then sends OnLanguageTableSwitchFinish.
    void SwitchLanguage(std::string_view key);
    [[nodiscard]] static std::string FormatTableName(std::string_view rawName, std::string_view key);

protected:
    void OnComAwake() override;

private:
    static void InitPreLoadTableMetaData();
    static void InitDelayLoadTableMetaData();
    void OnTableLoadFinish();
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
};

}  // namespace Meridel::Game
