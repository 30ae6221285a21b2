/*
 * Describes one row of the achievement type table, a numeric key with one text, which Describe
 * fills in by field name and the getters only read.
 */
#pragma once

#include <string>

#include "framework/table/table.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// A kind of achievement.
class TDAchievementType {
public:
    static constexpr TableTraits kTable{.rowName = "TDAchievementType", .fileName = "achievement_type"};

    void Describe(Fields& fields) { fields("Id", m_Id)("Process", m_Process); }
    [[nodiscard]] int tableKey() const { return m_Id; }

    [[nodiscard]] int id() const { return m_Id; }
    // Refers to the row's own string, so copy it if it must outlast the row.
    [[nodiscard]] const std::string& process() const { return m_Process; }

private:
    int m_Id = 0;
    std::string m_Process;
};

using TDAchievementTypeTable = Table<TDAchievementType>;

}  // namespace Meridel::Game
