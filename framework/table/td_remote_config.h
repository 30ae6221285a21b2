#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A switch or a value that a downloaded copy of the file can change after release.
struct TDRemoteConfig : TextRow {
    static constexpr TableTraits kTable{.rowName = "TDRemoteConfig", .fileName = "remote_config"};
};

/// A missing key gives the default, with a warning; a value that is no number gives 0.
class TDRemoteConfigTable : public Table<TDRemoteConfig> {
public:
    [[nodiscard]] static std::string QueryString(std::string_view key, std::string defaultValue = {});
    [[nodiscard]] static int QueryInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float QueryFloat(std::string_view key, float defaultValue = 0);
    // The items are separated by "#".
    [[nodiscard]] static std::vector<int> QueryIntList(std::string_view key, std::vector<int> defaultValue = {});
    [[nodiscard]] static std::vector<float> QueryFloatList(std::string_view key, std::vector<float> defaultValue = {});
};

}  // namespace Torvik
