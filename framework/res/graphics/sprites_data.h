#pragma once

#include <string>
#include <vector>

#include "framework/res/asset_list.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Torvik {

class ResLoader;

/// A data asset that lists the sprites of an atlas.
class SpritesData final : public Asset {
public:
    void Describe(Fields& fields) override { fields("m_AtlasName", m_AtlasName)("m_SpriteList", m_SpriteList.list()); }

    [[nodiscard]] const std::string& atlasName() const { return m_AtlasName; }
    void setAtlasName(std::string name) { m_AtlasName = std::move(name); }
    [[nodiscard]] const std::vector<AssetPtr<Sprite>>& spritesList() const { return m_SpriteList.list(); }

    AssetPtr<Sprite> Find(std::string_view spriteName) { return m_SpriteList.Find(spriteName); }
    /// Before the first Find or BuildMap, it starts the list anew.
    void AddSprite(const AssetPtr<Sprite>& sprite) { m_SpriteList.Add(sprite); }
    void ClearAllSprites() { m_SpriteList.Clear(); }
    void BuildMap() { m_SpriteList.BuildMap(); }

private:
    std::string m_AtlasName;
    AssetList<Sprite, Namesake::LastWins> m_SpriteList;
};

/// Looks sprites up in several atlases.
class SpritesHandler {
public:
    void SetData(std::vector<AssetPtr<SpritesData>> data) { m_SpritesData = std::move(data); }
    /// From the last atlas that has it; null if none does.
    [[nodiscard]] AssetPtr<Sprite> FindSprite(std::string_view spriteName) const;

private:
    std::vector<AssetPtr<SpritesData>> m_SpritesData;
};

namespace CustomExtensions {

/// The resource `spriteName` if that is a sprite, else the sprite of that name in the SpritesData `assetName`, else
/// null. What is loaded for it stays with `loader`.
AssetPtr<Sprite> FindSprite(ResLoader& loader, std::string_view assetName, std::string_view spriteName);

}  // namespace CustomExtensions
}  // namespace Torvik
