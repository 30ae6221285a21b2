/*
 * Describes a table of text parameters, filled by column name through Describe and looked up by
 * its text Id.
 */
#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A parameter of the social services.
class TDSocialAdapter {
public:
    // With Silent, GetData returns null for an absent Id without a log line, so callers have to
    // test the pointer.
    static constexpr TableTraits kTable{
        .rowName = "TDSocialAdapter", .fileName = "social_adapter", .missingKey = MissingKey::Silent};

    void Describe(Fields& fields) { fields("Id", m_Id)("Param1", m_Param1)("Param2", m_Param2); }
    [[nodiscard]] const std::string& tableKey() const { return m_Id; }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& param1() const { return m_Param1; }
    [[nodiscard]] const std::string& param2() const { return m_Param2; }

private:
    std::string m_Id;
    std::string m_Param1;
    std::string m_Param2;
};

using TDSocialAdapterTable = Table<TDSocialAdapter>;

}  // namespace Torvik
