#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// The two settings behind the key of the save files. Files that were written with others cannot be read.
struct SaveConfig final : Asset {
    static constexpr std::string_view kPath = "Config/SaveConfig";

    void Describe(Fields& fields) override { fields("key", key)("iv", iv); }

    std::string key;
    std::string iv;
};

}  // namespace Torvik
