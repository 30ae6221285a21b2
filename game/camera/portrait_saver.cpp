/*
 * Turns render textures into sprites, writes their textures as PNG files and reads them back.
 * Saving, reading and deleting all build their path in PathOf, so a name reaches the same file
 * with or without its ".png".
 */
#include "game/camera/portrait_saver.h"

#include <filesystem>

#include "framework/core/files/file_path.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"

namespace Meridel::Game::PortraitSaver {
namespace {

std::string PathOf(std::string_view filename) {
    return persistentDataPath4Portrait() + std::string(filename) +
           (Text::ToLower(filename).ends_with(".png") ? "" : ".png");
}

AssetPtr<Sprite> SpriteOf(const AssetPtr<Texture>& texture) {
    // A null texture becomes a null sprite. On the way through Save, SaveSprite then throws for
    // it.
    return texture ? std::make_shared<Sprite>(texture, Vector2(0)) : nullptr;
}

}  // namespace

std::string persistentDataPath4Portrait() {
    return FilePath::GetPersistentPath("portrait/");
}

bool Save(const RenderTexture& rt, std::string_view filename) {
    SaveSprite(GetSprite(rt), filename);
    // Failures leave as exceptions, so a caller never sees false.
    return true;
}

void SaveSprite(AssetPtr<Sprite> sprite, std::string_view filename) {
    if (!sprite) ThrowNullReference();
    ReplaceFile(PathOf(filename), sprite->texture()->EncodeToPNG());
}

void Delete(std::string_view filename) {
    std::filesystem::remove(PathOf(filename));
}

std::optional<std::string> GetImageByte(std::string_view filename) {
    return ReadFile(PathOf(filename));
}

AssetPtr<Sprite> GetSprite(const RenderTexture& rt) {
    return SpriteOf(rt.ReadPixels());
}

AssetPtr<Sprite> LoadTexture2Sprite(std::string_view filename) {
    const std::optional<std::string> bytes = GetImageByte(filename);
    return bytes ? SpriteOf(Texture::Decode(*bytes)) : nullptr;
}

}  // namespace Meridel::Game::PortraitSaver
