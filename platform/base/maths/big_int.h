#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A whole number of any size. Copying and comparing never allocate, nor does arithmetic that stays within 64 bits.
class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral Integer>
    BigInt(Integer value) : m_Small(value) {}

    /// Takes decimal digits, with a sign before them if any, and nothing else.
    static std::optional<BigInt> TryParse(std::string_view text);
    /// As TryParse, but throws std::invalid_argument.
    static BigInt Parse(std::string_view text);
    /// Drops the fraction. Throws std::domain_error for what is not finite.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    /// -1, 0 or 1.
    [[nodiscard]] int sign() const;
    [[nodiscard]] std::string ToText() const;
    /// Infinite for what a double cannot hold.
    [[nodiscard]] double ToDouble() const;
    /// Nothing for what 64 bits cannot hold.
    [[nodiscard]] std::optional<std::int64_t> ToInt64() const;

    friend BigInt operator+(const BigInt& left, const BigInt& right);
    friend BigInt operator-(const BigInt& left, const BigInt& right);
    friend BigInt operator*(const BigInt& left, const BigInt& right);
    /// Rounds towards zero. Division and remainder by zero throw std::domain_error.
    friend BigInt operator/(const BigInt& left, const BigInt& right);
    friend BigInt operator%(const BigInt& left, const BigInt& right);
    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right);
    friend bool operator==(const BigInt& left, const BigInt& right) { return std::is_eq(left <=> right); }

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator%=(const BigInt& other) { return *this = *this % other; }

private:
    struct Large;

    std::int64_t m_Small = 0;
    /// Set exactly when the number does not fit m_Small.
    std::shared_ptr<const Large> m_Large;
};

std::ostream& operator<<(std::ostream& stream, const BigInt& number);

}  // namespace Platform
