/*
 * Turns the bytes of one package entry into an asset, choosing the decoder by the item's kind.
 * Kinds that refer to other assets get a resolver, which finds those by name and may load them in
 * turn, so decoding can nest. What cannot be decoded ends in an exception rather than in null, and
 * the caller adds which entry it was.
 */
#include "platform/engine/assets/asset_decoder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/assets/mesh_codec.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/canvas/text/font.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Platform {
namespace {

using PackageFormat::Kind;

// Turns the null by which a factory or a cast reports failure into a DataError, so that the
// decoders need not pass null on.
template <class T>
AssetPtr<T> Required(AssetPtr<T> asset, std::string_view problem) {
    if (!asset) throw DataError(std::string(problem));
    return asset;
}

AssetPtr<> DecodeData(Json json, const ClassRegistry& classes, const AssetResolver& resolver) {
    // A copy, since the key is erased from the JSON below and the name must not go with it.
    const std::string className = json.at("class");
    const AssetPtr<> asset =
        Required<Asset>(classes.assets.Create(className), fmt::format("unknown class \"{}\"", className));
    // The class name chooses the type and is no field of the asset, so it is gone before the
    // fields are read.
    json.erase("class");
    ReadAssetFields(json, *asset, resolver);
    return asset;
}

AssetPtr<> DecodeTexture(std::string_view bytes) {
    const AssetPtr<Texture> texture = Required(Texture::Decode(bytes), "this is no picture");
    // Pictures are drawn for the largest screen, and shrink on all others.
    texture->mipmaps = true;
    return texture;
}

AssetPtr<> DecodeSprite(std::string_view bytes, const AssetResolver& resolver) {
    PackageFormat::SpriteRecord record;
    FromJsonText(bytes, record);
    // The filter accepts any object, because the cast below does the checking: a missing asset and
    // one that is no Texture both give null there, and so the same error.
    const AssetPtr<> page = resolver(record.texture, [](const Object&) { return true; });
    return std::make_shared<Sprite>(Required(std::dynamic_pointer_cast<Texture>(page), "its texture is missing"),
                                    record.rect, record.pivot, record.pixelsPerUnit, record.border);
}

AssetPtr<> DecodeAtlas(const Json& json, const AssetResolver& resolver) {
    // A throwaway asset with a single field, so that the list of sprites is read and its names are
    // resolved by the same code as the fields of data assets.
    struct SpriteList final : Asset {
        void Describe(Fields& fields) override { fields("sprites", sprites); }
        std::vector<AssetPtr<Sprite>> sprites;
    } list;
    ReadAssetFields(json, list, resolver);
    return std::make_shared<SpriteAtlas>(std::move(list.sprites));
}

AssetPtr<> DecodeFont(std::string bytes, const AssetStore& store, const AssetStore::Item& item) {
    // The fallback lies beside the font under the same name with another ending: the name is cut
    // at its last dot, so "a/b.ttf" gives "a/b", and EntryName builds the entry's name from that.
    // A name without a dot is used whole.
    const std::string& entryName = item.entry->name;
    const ZipArchive::Entry* fallback =
        store.archive()->Find(PackageFormat::EntryName(entryName.substr(0, entryName.rfind('.')), Kind::FallbackFont));
    if (!fallback) return std::make_shared<Font>(std::move(bytes));
    // The fallback is read only when the font calls for it. The closure shares the archive, so
    // that it is still open by then.
    return std::make_shared<Font>(std::move(bytes), [archive = store.archive(), fallback] {
        return std::make_shared<Font>(archive->Read(*fallback));
    });
}

}  // namespace

AssetPtr<> DecodeAsset(const AssetStore& store, const AssetStore::Item& item, const ClassRegistry& classes,
                       const AssetResolver& resolver) {
    std::string bytes = store.archive()->Read(*item.entry);
    switch (item.kind) {
        case Kind::Template: return std::make_shared<Template>(ReadNodeTree(ParseJson(bytes), classes, resolver));
        case Kind::Data: return DecodeData(ParseJson(bytes), classes, resolver);
        case Kind::Text: return std::make_shared<TextAsset>(std::move(bytes));
        case Kind::Mesh: return DecodeMesh(bytes);
        case Kind::Texture: return DecodeTexture(bytes);
        case Kind::Sprite: return DecodeSprite(bytes, resolver);
        case Kind::Atlas: return DecodeAtlas(ParseJson(bytes), resolver);
        case Kind::Sound: return Required(AudioClip::FromBytes(std::move(bytes)), "this is no sound");
        case Kind::Font: return DecodeFont(std::move(bytes), store, item);
        // A scene is read by AssetLibrary::ReadScene, and a fallback font comes with its main
        // font, so neither is an asset of its own.
        case Kind::Scene:
        case Kind::FallbackFont: break;
    }
    throw DataError("this is no asset");
}

}  // namespace Platform
