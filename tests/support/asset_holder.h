#pragma once

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/node.h"

namespace Testing {

/// Lets a template or a scene refer to any asset.
struct AssetHolder final : Platform::Behaviour {
    void Describe(Platform::Fields& fields) override { fields("asset", asset); }

    Platform::AssetPtr<> asset;
};

/// A data asset that may refer to any other.
struct SampleData final : Platform::Asset {
    void Describe(Platform::Fields& fields) override { fields("number", number)("asset", asset); }

    int number = 0;
    Platform::AssetPtr<> asset;
};

}  // namespace Testing
