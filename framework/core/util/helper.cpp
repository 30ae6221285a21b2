/*
 * Turns table text into numbers, flags, lists and vectors. The list readers split the text first
 * and then run one of the scalar readers over each part, so a part that cannot be read becomes 0
 * in its own place and the parts after it keep their positions.
 */
#include "framework/core/util/helper.h"

#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"

namespace Torvik::Helper {
namespace {

template <class T>
std::vector<T> ReadList(std::string_view value, std::string_view splitter, T (*read)(std::string_view)) {
    std::vector<T> list;
    for (const std::string& part : String2ListString(value, splitter)) list.push_back(read(part));
    return list;
}

}  // namespace

int String2Int(std::string_view value) {
    return Text::ParseInt(value).value_or(0);
}

std::int64_t String2Int64(std::string_view value) {
    return Text::ParseInt64(value).value_or(0);
}

float String2Float(std::string_view value) {
    const float number = Text::ParseFloat(value).value_or(0);
    // An infinity or NaN from the parser becomes 0 too, so it cannot spread through later sums.
    return std::isfinite(number) ? number : 0;
}

bool String2Bool(std::string_view value) {
    // "2" and " TRUE " are true; "0", "-1" and "yes" are false.
    return String2Int(value) > 0 || Text::EqualsIgnoreCase(Text::Trim(value), "true");
}

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    if (value.empty() || splitter.empty()) return {};
    // The first character may take several bytes.
    std::size_t length = 1;
    while (length < splitter.size() && (splitter[length] & 0xC0) == 0x80) ++length;
    // With "||" as the splitter, "a||b" is cut at each "|" into "a", "" and "b".
    return Text::Split(value, splitter.substr(0, length));
}

std::vector<int> String2ListInt(std::string_view value, std::string_view splitter) {
    return ReadList(value, splitter, &String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    return ReadList(value, splitter, &String2Float);
}

std::vector<int> String2IntArray(std::string_view data, std::string_view split) {
    // Non-empty `data` with an empty `split` still gives an empty list, so a first element is not
    // certain.
    return data.empty() ? std::vector{0} : String2ListInt(data, split);
}

Vector3 String2Vector3(std::string_view pos, char split) {
    std::vector<float> parts = String2ListFloat(pos, {&split, 1});
    // Pads with 0 or drops the surplus: "1,2" gives (1, 2, 0), and "1,2,3,4" gives (1, 2, 3).
    parts.resize(3);
    return {parts[0], parts[1], parts[2]};
}

Vector2 String2Vector2(std::string_view pos) {
    return String2Vector3(pos);
}

bool IsConfigStringValid(std::string_view value) {
    // The comparison is exact, so "nULL" or " null" counts as valid.
    return !value.empty() && value != "-1" && value != "null" && value != "Null" && value != "NULL";
}

std::int64_t GetCurrentTimeSecond() {
    return Clock::utcNow().ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace Torvik::Helper
