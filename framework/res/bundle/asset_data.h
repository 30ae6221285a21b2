#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/prelude.h"

namespace Torvik {

/// Where an asset is found. A bundle has one too, under its own name.
class AssetData {
public:
    AssetData() = default;
    AssetData(std::string assetName, std::int16_t assetType, int abIndex)
        : m_AssetName(std::move(assetName)), m_AbIndex(abIndex), m_AssetType(assetType) {}

    [[nodiscard]] const std::string& assetName() const { return m_AssetName; }
    /// Into the bundle list of its package.
    [[nodiscard]] int assetBundleIndex() const { return m_AbIndex; }
    /// One of eResType: a bundle, an asset or a scene.
    [[nodiscard]] std::int16_t assetType() const { return m_AssetType; }

private:
    std::string m_AssetName;
    int m_AbIndex = 0;
    std::int16_t m_AssetType = 0;
};

/// One bundle.
struct ABUnit {
    ABUnit(std::string name, std::vector<std::string> depends, std::string checksum, int size, std::int64_t time)
        : abName(std::move(name)),
          abDepends(std::move(depends)),
          md5(std::move(checksum)),
          buildTime(time),
          fileSize(size) {}

    [[nodiscard]] std::string ToString() const;

    std::string abName;
    /// The bundles that it needs.
    std::vector<std::string> abDepends;
    std::string md5;
    /// In ticks; only ever compared.
    std::int64_t buildTime;
    /// In bytes.
    int fileSize;
};

}  // namespace Torvik
