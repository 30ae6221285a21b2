/*
 * Packs pictures into pages row by row and draws each page as a PNG. The pictures are edited in
 * place through their pointers: the layout writes each one's position into its sprite, and drawing
 * reads it back from there, so layout has to come first. Drawing goes through the cache, so it is
 * described by an input text.
 */
#include "tools/packer/picture/atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/render/texture/texture.h"

namespace Packer {
namespace {

using Size = glm::ivec2;

// Bounds the chosen width and the height of a page, except that a picture whose cell is larger
// still gets its place.
constexpr int kPageSide = 2048;
/// Each picture's edge is repeated this far, and its cell lies on a grid of this size, so that neighbours stay apart
/// down to a quarter of the size.
constexpr int kPadding = 4;

struct Page {
    Size size{0};
    std::vector<Picture*> pictures;
};

// Adds the padding on both sides and rounds up to the grid: a width of 10 gives (10 + 11) / 4 * 4
// = 20, and 8 gives 16.
Size CellOf(const Picture& picture) {
    return (Size(picture.sprite.rect.size()) + 3 * kPadding - 1) / kPadding * kPadding;
}

/// The width that makes a page about square.
int ChooseWidth(std::span<Picture* const> pictures) {
    double area = 0;
    int widest = 0;
    for (const Picture* picture : pictures) {
        const Size cell = CellOf(*picture);
        area += cell.x * cell.y;
        widest = std::max(widest, cell.x);
    }
    // A hundred cells of 100 by 100 have an area of 1,000,000, so the width is 1200. It is at
    // least the widest cell, or that cell would fit in no row.
    return std::max(widest, std::min(kPageSide, static_cast<int>(std::sqrt(area) * 1.2)));
}

/// In rows, the tallest first.
std::vector<Page> LayOut(std::vector<Picture*> pictures) {
    // Stable, so pictures of equal height keep the order they came in and the layout depends on
    // the input alone.
    std::ranges::stable_sort(pictures, std::greater(), [](const Picture* each) { return CellOf(*each).y; });
    const int width = ChooseWidth(pictures);
    std::vector<Page> pages;
    Size corner{0};
    for (Picture* picture : pictures) {
        const Size cell = CellOf(*picture);
        // With the tallest first, a row's first cell sets its height, so the page's height so far
        // is where the next row begins.
        if (!pages.empty() && corner.x + cell.x > width) corner = {0, pages.back().size.y};
        // Testing for a row below the first keeps an oversized cell from opening a page when it
        // already has an empty one.
        if (pages.empty() || (corner.y > 0 && corner.y + cell.y > kPageSide)) {
            pages.emplace_back();
            corner = {0, 0};
        }
        Rect& rect = picture->sprite.rect;
        rect.x = static_cast<float>(corner.x + kPadding);
        rect.y = static_cast<float>(corner.y + kPadding);
        pages.back().pictures.push_back(picture);
        pages.back().size = glm::max(pages.back().size, corner + cell);
        corner.x += cell.x;
    }
    return pages;
}

std::string Draw(const Page& page) {
    Texture sheet(page.size.x, page.size.y, Color32{0, 0, 0, 0});
    const std::span<Color32> pixels = sheet.EditPixels();
    for (const Picture* picture : page.pictures) {
        const AssetPtr<Texture> image = Texture::Decode(picture->png);
        if (!image) throw DataError("a picture is too large for an atlas");
        const std::span<const Color32> from = image->pixels();
        const Size size(image->size()), origin(picture->sprite.rect.min()), end = CellOf(*picture) - kPadding;
        // Covers the whole cell, padding included, and clamping repeats the edge. For a picture 10
        // wide in a cell of 20, x runs from -4 to 15: below 0 it reads column 0, above 9 column 9.
        for (int y = -kPadding; y < end.y; ++y) {
            for (int x = -kPadding; x < end.x; ++x) {
                pixels[(origin.y + y) * page.size.x + origin.x + x] =
                    from[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
            }
        }
    }
    return sheet.EncodeToPNG();
}

}  // namespace

std::vector<AtlasPage> BakeAtlas(std::span<Picture* const> pictures, std::string_view prefix, const BakeCache& cache) {
    std::vector<AtlasPage> baked;
    for (const Page& page : LayOut({pictures.begin(), pictures.end()})) {
        const std::string name = fmt::format("{}{}", prefix, baked.size());
        std::string input;
        for (Picture* picture : page.pictures) {
            picture->sprite.texture = name;
            // Holds all that the drawing depends on, places and image bytes. The page's name is
            // left out because it does not change the pixels.
            input += fmt::format("{} {} {}", picture->sprite.rect.x, picture->sprite.rect.y, picture->png);
        }
        baked.push_back({name, cache.Get(input, [&] { return Draw(page); })});
    }
    return baked;
}

}  // namespace Packer
