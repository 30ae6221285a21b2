#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "platform/engine/render/sprite/sprite.h"
#include "platform/engine/render/texture/texture.h"

/// PNG pictures in the data folder's "portrait/". A file name gets ".png" unless it ends so. A missing file gives
/// nothing; other failures throw.
namespace Meridel::Game::PortraitSaver {

std::string persistentDataPath4Portrait();

bool Save(const RenderTexture& rt, std::string_view filename);
/// Takes the sprite, and saves the whole of its texture.
void SaveSprite(AssetPtr<Sprite> sprite, std::string_view filename);
void Delete(std::string_view filename);
std::optional<std::string> GetImageByte(std::string_view filename);

/// Both sprites have their pivot in the lower left corner.
AssetPtr<Sprite> GetSprite(const RenderTexture& rt);
AssetPtr<Sprite> LoadTexture2Sprite(std::string_view filename);

}  // namespace Meridel::Game::PortraitSaver
