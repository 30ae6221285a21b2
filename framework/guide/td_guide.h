#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A tutorial. Its steps are rows of TDGuideStep.
class TDGuide {
public:
    static constexpr TableTraits kTable{.rowName = "TDGuide", .fileName = "guide", .missingKey = MissingKey::Error};

    void Describe(Fields& fields) {
        fields("Id", m_Id)("Trigger", m_Trigger)("CommonParam", m_CommonParam);
        fields("RequireGuideId", m_RequireGuideId)("JumpTrigger", m_JumpTrigger);
    }
    [[nodiscard]] int tableKey() const { return m_Id; }

    [[nodiscard]] int id() const { return m_Id; }
    /// What must all be ready for the guide to begin.
    [[nodiscard]] const std::string& trigger() const { return m_Trigger; }
    /// What "#N" stands for in the two trigger texts. None when the table has no such column.
    [[nodiscard]] const std::optional<std::string>& commonParam() const { return m_CommonParam; }
    /// What skips the guide if it is all ready when tracking starts.
    [[nodiscard]] const std::string& jumpTrigger() const { return m_JumpTrigger; }
    /// The guide that must be finished first; 0 or less for none.
    [[nodiscard]] int requireGuideId() const { return m_RequireGuideId; }

private:
    int m_Id = 0;
    std::string m_Trigger;
    std::optional<std::string> m_CommonParam;
    std::string m_JumpTrigger;
    int m_RequireGuideId = 0;
};

using TDGuideTable = Table<TDGuide>;

}  // namespace Torvik
