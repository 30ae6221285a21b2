#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/assets/asset.h"

namespace Torvik {

/// A configuration asset: one list of colours.
class ColorConfig final : public Asset {
public:
    void Describe(Fields& fields) override { fields("colors", colors); }

    std::vector<Color> colors;
};

/// A configuration asset: lists of colours by their use.
class CustomColorConfig final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("StarColors", StarColors)("BtnColors", BtnColors)("EnergyColor", EnergyColor);
        fields("SignPrefabColor", SignPrefabColor)("GradeColor", GradeColor);
        fields("TrashColor", TrashColor)("BtnColor", BtnColor);
    }

    std::vector<Color> StarColors;
    std::vector<Color> BtnColors;
    std::vector<Color> EnergyColor;
    std::vector<Color> SignPrefabColor;
    std::vector<Color> GradeColor;
    std::vector<Color> TrashColor;
    std::vector<Color> BtnColor;
};

}  // namespace Torvik
