#pragma once

#include <span>

#include "framework/core/singleton/singleton.h"
#include "framework/ui/color_config.h"
#include "game/prelude.h"

namespace Meridel::Game {

namespace ColorGradientHelper {

/// The colour at a fraction from 0 to 1 along evenly spaced stops; beyond an end, that end. White without stops.
Color CalcualteColor(std::span<const Color> colors, float precent);

}  // namespace ColorGradientHelper

/// The palettes of the two colour assets. A getter throws if its asset is missing or has no colour at `index`.
class ColorModule final : public TSingleton<ColorModule> {
public:
    void OnSingletonInit() override;
    void Init() const;

    [[nodiscard]] Ref<ColorConfig> colorConfig() const { return m_Config.get(); }
    [[nodiscard]] Color GetColor(float precent) const;

    [[nodiscard]] Color GetStarColor(int index) const { return Pick(&CustomColorConfig::StarColors, index); }
    [[nodiscard]] Color GetBtnColor(int index) const { return Pick(&CustomColorConfig::BtnColors, index); }
    [[nodiscard]] Color GetEnergyColor(int index) const { return Pick(&CustomColorConfig::EnergyColor, index); }
    [[nodiscard]] Color GetSignPrefabColor(int index) const { return Pick(&CustomColorConfig::SignPrefabColor, index); }
    [[nodiscard]] Color GetGradeColor(int index) const { return Pick(&CustomColorConfig::GradeColor, index); }
    [[nodiscard]] Color GetTrashColor(int index) const { return Pick(&CustomColorConfig::TrashColor, index); }
    [[nodiscard]] Color GetBtnBuyColor(int index) const { return Pick(&CustomColorConfig::BtnColor, index); }

private:
    [[nodiscard]] Color Pick(std::vector<Color> CustomColorConfig::*palette, int index) const;

    AssetPtr<ColorConfig> m_Config;
    AssetPtr<CustomColorConfig> m_CustomConfig;
};

}  // namespace Meridel::Game
