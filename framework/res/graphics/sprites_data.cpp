/*
 * Searches sprite lists by name, across several atlases or through a loader.
 */
#include "framework/res/graphics/sprites_data.h"

#include "framework/res/res_loader.h"

namespace Torvik {

AssetPtr<Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    // Goes backwards so that later atlases override earlier ones; null entries are skipped.
    for (auto data = m_SpritesData.rbegin(); data != m_SpritesData.rend(); ++data) {
        if (AssetPtr<Sprite> sprite = *data ? (*data)->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

AssetPtr<Sprite> CustomExtensions::FindSprite(ResLoader& loader, std::string_view assetName,
                                              std::string_view spriteName) {
    // The sprite's own resource comes first, so the atlas is loaded only when that yields nothing.
    if (AssetPtr<Sprite> sprite = loader.LoadSync<Sprite>(spriteName)) return sprite;
    const AssetPtr<SpritesData> data = loader.LoadSync<SpritesData>(assetName);
    return data ? data->Find(spriteName) : nullptr;
}

}  // namespace Torvik
