/*
 * Fetches atlases and their sprites through one loader for each atlas name, so that a single atlas
 * can be released without touching the others.
 */
#include "game/effects/sprite_load_mgr.h"

namespace Meridel::Game {

ResLoader& SpriteLoadMgr::GetResLoader(const std::string& atlasName) {
    // The lookup inserts an empty entry for a new name, which the next line fills; after a release
    // this happens again.
    Pooled<ResLoader>& loader = m_DictLoaders[atlasName];
    if (!loader) loader = ResLoader::Allocate("Atlas" + atlasName);
    return *loader;
}

AssetPtr<SpriteAtlas> SpriteLoadMgr::GetSpriteAtlas(const std::string& atlasName) {
    return GetResLoader(atlasName).LoadSync<SpriteAtlas>(atlasName);
}

AssetPtr<Sprite> SpriteLoadMgr::GetSprite(const std::string& atlasName, std::string_view sprName) {
    const AssetPtr<SpriteAtlas> atlas = GetSpriteAtlas(atlasName);
    return atlas ? atlas->GetSprite(sprName) : nullptr;
}

}  // namespace Meridel::Game
