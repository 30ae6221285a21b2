/*
 * Describes one row of the achievement table: Describe ties each member to its field name, the
 * getters only read, and the alias at the end binds the row type to Table.
 */
#pragma once

#include <string>

#include "framework/table/table.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// An achievement, with its conditions and its reward.
class TDAchievement {
public:
    static constexpr TableTraits kTable{.rowName = "TDAchievement", .fileName = "achievement"};

    void Describe(Fields& fields) {
        fields("Id", m_Id)("Group", m_Group)("RewardGold", m_RewardGold);
        // The quoted "Describe" is the field name of the descriptive text and has nothing to do
        // with this method's own name.
        fields("Describe", m_Describe)("Condition1", m_Condition1)("Title", m_Title);
        fields("Condition2", m_Condition2);
    }
    [[nodiscard]] int tableKey() const { return m_Id; }

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int group() const { return m_Group; }
    [[nodiscard]] int rewardGold() const { return m_RewardGold; }
    // The reference points into the row, so it must not outlive it.
    [[nodiscard]] const std::string& describe() const { return m_Describe; }
    [[nodiscard]] int condition1() const { return m_Condition1; }
    // A number, unlike the text that describe() returns.
    [[nodiscard]] int title() const { return m_Title; }
    [[nodiscard]] int condition2() const { return m_Condition2; }

private:
    int m_Id = 0;
    int m_Group = 0;
    int m_RewardGold = 0;
    std::string m_Describe;
    int m_Condition1 = 0;
    int m_Title = 0;
    int m_Condition2 = 0;
};

using TDAchievementTable = Table<TDAchievement>;

}  // namespace Meridel::Game
