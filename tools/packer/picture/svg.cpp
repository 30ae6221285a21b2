/*
 * Turns an SVG into a PNG and the sprite record that goes with it. The root's attributes are read
 * first, since they hold the zoom that the external program rsvg-convert draws with. The picture's
 * size is then taken from the finished PNG, and the sprite's pixel measures are scaled to match
 * it.
 */
#include "tools/packer/picture/svg.h"

#include <array>
#include <cstdio>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/base/files/byte_stream.h"
#include "platform/base/text/text.h"

namespace Packer {
namespace {

// The shell opens the file as standard input. The path stands in single quotes, so a quote within
// it has to close them, add an escaped quote and open them again: it's.svg becomes 'it'\''s.svg'.
std::string Rasterise(const std::filesystem::path& file, float zoom) {
    const std::string command =
        fmt::format("rsvg-convert --zoom {} < '{}'", zoom, Text::Replace(file.string(), "'", "'\\''"));
    std::FILE* pipe = popen(command.c_str(), "re");
    if (!pipe) throw DataError("cannot start rsvg-convert");
    std::string png;
    std::array<char, 16384> piece{};
    while (const std::size_t count = std::fread(piece.data(), 1, piece.size(), pipe)) png.append(piece.data(), count);
    // A failure of the program shows only in its exit status, once the output has been read, so
    // whatever was read is dropped then.
    if (pclose(pipe) != 0) throw DataError("rsvg-convert, of the package librsvg2-bin, cannot draw it");
    return png;
}

// A PNG starts with an 8-byte signature and the length and type of its first chunk, 4 bytes each.
// Width and height follow in big-endian order, hence the swaps.
Vector2 SizeOfPng(std::string_view png) {
    constexpr std::size_t kBytesBeforeSize = 16;
    ByteReader reader(png);
    reader.Take(kBytesBeforeSize);
    const std::uint32_t width = __builtin_bswap32(reader.Take<std::uint32_t>());
    return {width, __builtin_bswap32(reader.Take<std::uint32_t>())};
}

/// One number stands for all.
void ReadNumbers(const pugi::xml_attribute& attribute, std::span<float> numbers) {
    const std::vector<std::string> words = Text::SplitAny(attribute.value(), " ,", Text::EmptyPieces::Drop);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For four numbers, "12" fills all of them and "1,2" is refused. An empty value has no
        // words and is refused before the modulo could divide by zero.
        const bool fits = words.size() == 1 || words.size() == numbers.size();
        const std::optional<float> number = fits ? Text::ParseFloat(words[i % words.size()]) : std::nullopt;
        if (!number) throw DataError(fmt::format("{}: expected {} number(s)", attribute.name(), numbers.size()));
        numbers[i] = *number;
    }
}

}  // namespace

Picture BakeSvg(const Source& source, const BakeCache& cache) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(source.text.c_str()); !parsed) throw DataError(parsed.description());

    Picture picture;
    PackageFormat::SpriteRecord& sprite = picture.sprite;
    float zoom = 1;
    for (const pugi::xml_attribute& attribute : document.document_element().attributes()) {
        const std::string_view name = attribute.name();
        if (name == "data-pivot") {
            // The span starts at x and runs on over the components that follow it in the vector.
            ReadNumbers(attribute, {&sprite.pivot.x, 2});
        } else if (name == "data-border") {
            ReadNumbers(attribute, {&sprite.border.x, 4});
        } else if (name == "data-pixels-per-unit") {
            ReadNumbers(attribute, {&sprite.pixelsPerUnit, 1});
        } else if (name == "data-zoom") {
            ReadNumbers(attribute, {&zoom, 1});
        } else if (name == "data-texture") {
            picture.isTexture = attribute.as_bool();
        } else if (name.starts_with("data-")) {
            // Catches misspelt settings, while the ordinary attributes of an SVG are passed over.
            throw DataError(fmt::format("unknown attribute \"{}\"", name));
        }
    }
    // Written as a negation so that NaN is refused as well.
    if (!(sprite.pixelsPerUnit > 0)) throw DataError("data-pixels-per-unit must be above 0");

    // The text alone will do as input, because the zoom is part of it.
    picture.png = cache.Get(source.text, [&] { return Rasterise(source.file, zoom); });
    sprite.rect = {0, 0, SizeOfPng(picture.png).x, SizeOfPng(picture.png).y};
    // Keeps the sprite's size in units: 50 pixels at 100 per unit become, at zoom 2, 100 pixels at
    // 200 per unit, still half a unit. A border of 8 becomes 16.
    sprite.border *= zoom;
    sprite.pixelsPerUnit *= zoom;
    return picture;
}

}  // namespace Packer
