/*
 * Looks constants up by enum member: InitArrays turns the enum into an array of names, and GetData
 * goes from value to name to row. The names live apart from the rows, so parsing the table again
 * leaves them in place.
 */
#include "framework/table/td_const.h"

#include "framework/core/util/helper.h"

namespace Torvik {
namespace {

struct ConstKeys {
    /// By the member's value; none where the enum has a gap.
    std::vector<std::optional<std::string_view>> names;
};

}  // namespace

// Content::Add calls this before it stores the row, so both numbers are parsed once and not on
// each query.
void TDConst::Reset() {
    m_IntVal = Helper::String2Int(m_Value);
    m_FloatVal = Helper::String2Float(m_Value);
}

void TDConstTable::InitArrays(EnumMembers members) {
    auto& names = RunLocal<ConstKeys>().names;
    names.clear();
    for (const EnumMember& member : members) {
        if (member.value < 0) continue;
        const auto index = static_cast<std::size_t>(member.value);
        // Members 0 and 2 give three slots, with slot 1 left empty.
        if (index >= names.size()) names.resize(index + 1);
        names[index] = member.name;
    }
}

const TDConst* TDConstTable::GetData(EnumValue index) {
    const auto& names = RunLocal<ConstKeys>().names;
    if (index.value() < 0 || index.value() >= std::ssize(names)) {
        TDConst::kTable.LogMissing(index.value());
        return nullptr;
    }
    const std::optional<std::string_view>& name = names[static_cast<std::size_t>(index.value())];
    // A gap gives null without a log line, and so does a name that has no row, since Find is
    // silent.
    return name ? Find(*name) : nullptr;
}

std::string TDConstTable::QueryString(EnumValue key, std::string defaultValue) {
    const TDConst* row = GetData(key);
    return row ? row->value() : defaultValue;
}

int TDConstTable::QueryInt(EnumValue key, int defaultValue) {
    const TDConst* row = GetData(key);
    return row ? row->IntVal() : defaultValue;
}

float TDConstTable::QueryFloat(EnumValue key, float defaultValue) {
    const TDConst* row = GetData(key);
    return row ? row->FloatVal() : defaultValue;
}

}  // namespace Torvik
