#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"
#include "platform/base/maths/big_int.h"

/// Money as short text: 1000, 12.34K, 5.07aa. An amount takes the suffix of the largest power of 1000 that it exceeds,
/// and is cut off, never rounded. After K, M, B and T come "aa" to "zz", "aA" to "zZ", "Aa" to "Zz" and "AA" to "ZZ".
namespace Meridel::Game::BigIntToShortHelper {

enum class ShortType {
    /// 1.50K, 2.50M, 1.50 aa
    ShortLine,
    /// 1.50 K, 2.50 Million, 1 aa
    LongLine,
    /// 1.50 K, 2.50M, 1 aa
    NoFloat,
};

/// `seq` stands where the samples of ShortType have a space.
std::string BigToShortString(const BigInt& num, std::string_view seq = {}, ShortType showtype = ShortType::ShortLine);
/// The number of the short text, without its magnitude: 12.34 for 12345.
float BigToShortFloat(const BigInt& num);

/// `num` in units of `index`, which is at least 100, with two decimals; then `seg` and `sympol`.
std::string GetString(const BigInt& num, const BigInt& index, std::string_view sympol, std::string_view seg);
/// The same without decimals.
std::string GetStringNofloat(const BigInt& num, const BigInt& index, std::string_view sympol, std::string_view seg);

}  // namespace Meridel::Game::BigIntToShortHelper
