#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// The values of the column "AdType". The adapters serve the first three.
namespace AdType {
inline constexpr int Banner = 0;
inline constexpr int Interstitial = 1;
inline constexpr int RewardedVideo = 2;
inline constexpr int NativeAD = 3;
inline constexpr int SplashAD = 4;
inline constexpr int MixView = 5;
inline constexpr int MixFullScreen = 6;
inline constexpr int MixViewLazy = 7;
inline constexpr int AppWall = 9;
}  // namespace AdType

/// The values of the column "PlatformType".
namespace AdPlatformType {
inline constexpr int ApplovinMax = 1;
inline constexpr int Tradplus = 2;
}  // namespace AdPlatformType

/// An ad interface: the name by which callers ask for one network's ad unit.
class TDAdConfig {
public:
    static constexpr TableTraits kTable{.rowName = "TDAdConfig", .fileName = "ad_config"};

    void Describe(Fields& fields) {
        fields("AdInterface", m_AdInterface)("AdType", m_AdType)("PlatformType", m_PlatformType)("Group", m_Group);
        fields("UnitIDAndroid", m_UnitIDAndroid)("UnitIDIos", m_UnitIDIos);
    }
    [[nodiscard]] const std::string& tableKey() const { return m_AdInterface; }

    [[nodiscard]] const std::string& adInterface() const { return m_AdInterface; }
    [[nodiscard]] int adType() const { return m_AdType; }
    [[nodiscard]] int platformType() const { return m_PlatformType; }
    /// The rows of one group bid against each other.
    [[nodiscard]] int group() const { return m_Group; }
    [[nodiscard]] const std::string& unitIDAndroid() const { return m_UnitIDAndroid; }
    [[nodiscard]] const std::string& unitIDIos() const { return m_UnitIDIos; }

private:
    std::string m_AdInterface;
    int m_AdType = 0;
    int m_PlatformType = 0;
    int m_Group = 0;
    std::string m_UnitIDAndroid;
    std::string m_UnitIDIos;
};

/// Copies of this table also come from servers, so a text that is no ad table never replaces the rows in use.
class TDAdConfigTable : public Table<TDAdConfig> {
public:
    [[nodiscard]] static TDTableMetaData metaData() { return {&Parse, std::string(TDAdConfig::kTable.fileName)}; }
    /// Throws for a text that is no ad table. If there are no rows yet, those of the package are taken first.
    static void Parse(TableBytes fileData);
    static void Reload(TableBytes fileData) { Parse(fileData); }

    /// As metaData. If the ads section says `isRemote`, it also asks the cloud for its copy.
    static TDTableMetaData GetAdMetaData();
    static void OnGetCloudTextSuccess(const std::string& msg);
    static void OnGetCloudError(const std::string& msg);
};

}  // namespace Torvik
