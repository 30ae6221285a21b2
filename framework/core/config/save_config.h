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

    /// The settings as the run keeps them.
    struct Settings {
        std::string key;
        std::string iv;
    };

    /// Reads the settings from the package and keeps them for the run; once they are kept, it does nothing. Throws
    /// DataError, naming the asset, if the package lacks it or a setting cannot make a key. Such a package would take
    /// every save for damaged, so start-up calls this before anything is read or written. Since the saves are decoded
    /// with the kept settings alone, a package that fails later can never make a save look damaged.
    static void CheckPackaged();
    /// What CheckPackaged kept, which it calls first if start-up has not. Throws as it does.
    static const Settings& Kept();

    void Describe(Fields& fields) override { fields("key", key)("iv", iv); }

    std::string key;
    std::string iv;
};

}  // namespace Torvik
