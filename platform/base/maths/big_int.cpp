/*
 * Works in plain 64-bit integers as long as the numbers fit and goes over to Boost's unbounded
 * integers when they do not. An operator first tries the native operation on two small operands;
 * failing that, it widens both, computes, and passes the result to Narrow, which picks the form to
 * keep. Since a result that fits goes back to the small form, each value has exactly one form, and
 * the comparison and ToInt64 count on that.
 */
#include "platform/base/maths/big_int.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

namespace Platform {
namespace {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Limits = std::numeric_limits<std::int64_t>;

void CheckDivisor(const BigInt& divisor) {
    if (divisor.sign() == 0) throw std::domain_error("Division by zero");
}

}  // namespace

struct BigInt::Large {
    static Wide Widen(const BigInt& number) { return number.m_Large ? number.m_Large->value : Wide(number.m_Small); }

    static BigInt Narrow(Wide wide) {
        // Keeps the form unique: 2^63 - 1 comes back small, while 2^63 gets a Large. A fitting
        // value kept as a Large would be ordered wrongly by operator<=>, which sets a Large
        // against a small number by sign alone.
        if (wide >= Limits::min() && wide <= Limits::max()) return wide.convert_to<std::int64_t>();
        BigInt number;
        number.m_Large = std::make_shared<const Large>(Large{std::move(wide)});
        return number;
    }

    static bool Neither(const BigInt& left, const BigInt& right) { return !left.m_Large && !right.m_Large; }

    Wide value;
};

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Empty text and a bare sign are refused here, so there is a digit to keep when the zeros go:
    // "007" becomes "7", and for "000" the search finds nothing and size() - 1 leaves the last
    // "0".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Boost takes a leading zero to mean octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const Wide magnitude{std::string(text)};
    return Large::Narrow(negative ? -magnitude : magnitude);
}

BigInt BigInt::Parse(std::string_view text) {
    if (std::optional<BigInt> number = TryParse(text)) return *number;
    throw std::invalid_argument('"' + std::string(text) + "\" is not a whole number");
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::domain_error("The number is not finite");
    return Large::Narrow(Wide(std::trunc(value)));
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    return Large::Narrow(boost::multiprecision::pow(Large::Widen(base), exponent));
}

int BigInt::sign() const {
    return m_Large ? m_Large->value.sign() : (m_Small > 0) - (m_Small < 0);
}

std::string BigInt::ToText() const {
    return m_Large ? m_Large->value.str() : std::to_string(m_Small);
}

double BigInt::ToDouble() const {
    return m_Large ? m_Large->value.convert_to<double>() : static_cast<double>(m_Small);
}

std::optional<std::int64_t> BigInt::ToInt64() const {
    // A Large is outside 64 bits by definition, so no range check is needed.
    return m_Large ? std::nullopt : std::optional(m_Small);
}

BigInt operator+(const BigInt& left, const BigInt& right) {
    using Large = BigInt::Large;
    std::int64_t sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead; the sum is then
    // dropped and the addition done again on wide numbers.
    if (Large::Neither(left, right) && !__builtin_add_overflow(left.m_Small, right.m_Small, &sum)) return sum;
    return Large::Narrow(Large::Widen(left) + Large::Widen(right));
}

BigInt operator-(const BigInt& left, const BigInt& right) {
    using Large = BigInt::Large;
    std::int64_t rest = 0;
    if (Large::Neither(left, right) && !__builtin_sub_overflow(left.m_Small, right.m_Small, &rest)) return rest;
    return Large::Narrow(Large::Widen(left) - Large::Widen(right));
}

BigInt operator*(const BigInt& left, const BigInt& right) {
    using Large = BigInt::Large;
    std::int64_t product = 0;
    if (Large::Neither(left, right) && !__builtin_mul_overflow(left.m_Small, right.m_Small, &product)) return product;
    return Large::Narrow(Large::Widen(left) * Large::Widen(right));
}

BigInt operator/(const BigInt& left, const BigInt& right) {
    using Large = BigInt::Large;
    CheckDivisor(right);
    // The lowest 64-bit number divided by -1 is 2^63, which does not fit, so a divisor of -1 takes
    // the wide way and may end as a Large.
    if (Large::Neither(left, right) && right.m_Small != -1) return left.m_Small / right.m_Small;
    return Large::Narrow(Large::Widen(left) / Large::Widen(right));
}

BigInt operator%(const BigInt& left, const BigInt& right) {
    using Large = BigInt::Large;
    CheckDivisor(right);
    // The remainder by -1 is 0, yet the native operation is undefined for the lowest number
    // because its quotient overflows.
    if (Large::Neither(left, right) && right.m_Small != -1) return left.m_Small % right.m_Small;
    return Large::Narrow(Large::Widen(left) % Large::Widen(right));
}

std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
    if (left.m_Large && right.m_Large) return left.m_Large->value.compare(right.m_Large->value) <=> 0;
    // A Large lies beyond every small number, so its sign settles the order: a positive one is
    // greater than all of them, a negative one less.
    if (left.m_Large) return left.sign() <=> 0;
    if (right.m_Large) return 0 <=> right.sign();
    return left.m_Small <=> right.m_Small;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& number) {
    return stream << number.ToText();
}

}  // namespace Platform
