#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// The two settings behind the key of the save files. Files that were written with others cannot be read.
struct SaveConfig final : Asset {
    static constexpr std::string_view kPath = "Config/SaveConfig";
    /// The fewest bytes of UTF-8 in each setting, which give the 16 characters of Base64 that a key is made of.
    static constexpr std::size_t kShortestSetting = 10;

    /// Throws DataError, naming the asset, if the package lacks it or a setting cannot make a key. Such a package would
    /// take every save for damaged, so it is refused before anything is read or written.
    static void CheckPackaged();

    void Describe(Fields& fields) override { fields("key", key)("iv", iv); }

    std::string key;
    std::string iv;
};

}  // namespace Torvik
