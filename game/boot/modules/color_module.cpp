/*
 * Loads the two colour assets once, when the singleton is set up, and answers colour queries from
 * them, either blended along a gradient or picked by index.
 */
#include "game/boot/modules/color_module.h"

#include "framework/core/log/log.h"
#include "framework/res/res_loader.h"
#include "platform/engine/scene/clone.h"

namespace Meridel::Game {
namespace {

template <class Config>
AssetPtr<Config> LoadConfig(std::string_view name) {
    const Pooled<ResLoader> loader = ResLoader::Allocate("ColorModule");
    // The module keeps a clone, so its colours do not depend on the loader, which is released when
    // this function returns.
    if (const AssetPtr<Config> config = loader->LoadSync<Config>(name)) return CloneAsset(*config);
    Log::e("Not Find Color Config.");
    return nullptr;
}

}  // namespace

Color ColorGradientHelper::CalcualteColor(std::span<const Color> colors, float precent) {
    if (colors.empty()) return {};
    // With three stops, 0.25 gives place 0.5, halfway from the first to the second; 1 gives place
    // 2, which has no next stop and returns the last.
    const float place = glm::clamp(precent, 0.f, 1.f) * static_cast<float>(colors.size() - 1);
    const auto stop = SaturatingCast<std::size_t>(place);
    if (stop + 1 >= colors.size()) return colors.back();
    return Lerp(colors[stop], colors[stop + 1], place - static_cast<float>(stop));
}

void ColorModule::OnSingletonInit() {
    m_Config = LoadConfig<ColorConfig>("ColorConfig");
    m_CustomConfig = LoadConfig<CustomColorConfig>("CustomColorConfig");
}

void ColorModule::Init() const {
    Log::i("Init ColorModule.");
}

Color ColorModule::GetColor(float precent) const {
    return ColorGradientHelper::CalcualteColor(colorConfig()->colors, precent);
}

Color ColorModule::Pick(std::vector<Color> CustomColorConfig::*palette, int index) const {
    if (!m_CustomConfig) ThrowNullReference();
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    return (*m_CustomConfig.*palette).at(static_cast<std::size_t>(index));
}

}  // namespace Meridel::Game
