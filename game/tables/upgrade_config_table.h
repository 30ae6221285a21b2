/*
 * Describes one row of the upgrade table, holding a key, a name and a whole-number price that
 * Describe ties to their field names.
 */
#pragma once

#include <string>

#include "framework/table/table.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// The base price of an upgrade, under the value of its Define::UpgradeType.
class TDUpgradeConfig {
public:
    static constexpr TableTraits kTable{.rowName = "TDUpgradeConfig", .fileName = "UpgradeConfig"};

    void Describe(Fields& fields) { fields("ID", m_ID)("Name", m_Name)("Price", m_Price); }
    // The key is the same number as iD(), so an upgrade type must be converted to its integer
    // value for comparison with it.
    [[nodiscard]] int tableKey() const { return m_ID; }

    [[nodiscard]] int iD() const { return m_ID; }
    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] int price() const { return m_Price; }

private:
    int m_ID = 0;
    std::string m_Name;
    int m_Price = 0;
};

using TDUpgradeConfigTable = Table<TDUpgradeConfig>;

}  // namespace Meridel::Game
