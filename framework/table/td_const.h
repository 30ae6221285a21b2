#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A named constant.
class TDConst {
public:
    static constexpr TableTraits kTable{.rowName = "TDConst", .fileName = "const", .missingKey = MissingKey::Error};

    void Describe(Fields& fields) { fields("Id", m_Id)("Key", m_Key)("Value", m_Value); }
    [[nodiscard]] const std::string& tableKey() const { return m_Key; }
    void Reset();

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] const std::string& key() const { return m_Key; }
    [[nodiscard]] const std::string& value() const { return m_Value; }
    /// 0 when the value is no such number.
    [[nodiscard]] int IntVal() const { return m_IntVal; }
    [[nodiscard]] float FloatVal() const { return m_FloatVal; }
    [[nodiscard]] const std::string& StringVal() const { return m_Value; }

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
    int m_IntVal = 0;
    float m_FloatVal = 0;
};

/// Constants are asked for by the members of an enum, whose names are the rows' keys. For the main thread.
class TDConstTable : public Table<TDConst> {
public:
    /// Names the enum: `InitArrays(MembersOf(ConstType{}))`. It holds for later parses too.
    static void InitArrays(EnumMembers members);

    /// Null for a member without a row; outside the enum's range, and before InitArrays, also an error in the log.
    [[nodiscard]] static const TDConst* GetData(EnumValue index);
    [[nodiscard]] static int Count() { return count(); }

    [[nodiscard]] static std::string QueryString(EnumValue key, std::string defaultValue = {});
    [[nodiscard]] static int QueryInt(EnumValue key, int defaultValue = 0);
    [[nodiscard]] static float QueryFloat(EnumValue key, float defaultValue = 0);
};

}  // namespace Torvik
