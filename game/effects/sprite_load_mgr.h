#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "framework/res/res_loader.h"
#include "game/prelude.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

/// Sprite atlases by name, each held by a loader of its own. What is missing is null.
class SpriteLoadMgr final : public TSingleton<SpriteLoadMgr> {
public:
    ResLoader& GetResLoader(const std::string& atlasName);
    AssetPtr<SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
    AssetPtr<Sprite> GetSprite(const std::string& atlasName, std::string_view sprName);
    void ReleaseSpriteAtlas(const std::string& atlasName) { m_DictLoaders.erase(atlasName); }

private:
    std::map<std::string, Pooled<ResLoader>> m_DictLoaders;
};

}  // namespace Meridel::Game
