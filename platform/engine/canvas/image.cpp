/*
 * Turns sprites and textures into canvas quads. Image chooses between nine slices for a sprite
 * with borders, a fan for a round fill and a single quad for the rest, while RawImage makes one
 * quad with its own uv rectangle. In the single quad the same share of the unit square cuts both
 * area and uv, so a partial fill crops the picture instead of squeezing it.
 */
#include "platform/engine/canvas/image.h"

#include <cmath>

namespace Platform {
namespace {

/// A sprite of the usual density has one pixel to a canvas unit.
float UnitsPerPixel(const Sprite& sprite) {
    return Sprite::kDefaultPixelsPerUnit / sprite.pixelsPerUnit();
}

Rect Between(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// `share` is a part of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return Between(whole.min() + whole.size() * share.min(), whole.min() + whole.size() * share.max());
}

// The smaller ratio wins, so the shape touches the area's sides in one direction at least: 100 by
// 50 in an area of 200 by 200 is scaled by 2, to 200 by 100.
Rect FitInto(const Rect& area, Vector2 shape) {
    const Vector2 half = shape * std::min(area.width / shape.x, area.height / shape.y) * 0.5f;
    return Between(area.center() - half, area.center() + half);
}

// The shown part of the unit square: 0.25 from the right is {0.75, 0, 0.25, 1}. Round fills take
// the default, where the share merely tells the caller whether anything is left to draw.
Rect StraightFill(FillFrom from, float amount) {
    switch (from) {
        case FillFrom::Right: return {1 - amount, 0, amount, 1};
        case FillFrom::Bottom: return {0, 0, 1, amount};
        case FillFrom::Top: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

void AddSlices(CanvasMesh& mesh, const Rect& area, const Sprite& sprite, float borderScale, Color color) {
    const Vector4 border = sprite.border();
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    // Borders that do not fit shrink both ways alike, so that round corners stay round.
    float scale = UnitsPerPixel(sprite) * borderScale;
    // Borders of 30 and 30 on a side of 40 bring the scale down to 2/3, so that each takes 20 and
    // the middle closes up. An axis without borders is passed over, as its sum would be a zero
    // divisor.
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] + high[axis] > 0) scale = std::min(scale, area.size()[axis] / (low[axis] + high[axis]));
    }
    const Rect uv = sprite.uvRect();
    const Vector2 texel = 1.f / sprite.texture()->size();
    // Four cuts along each axis bound three columns and three rows. The area's cuts use the scaled
    // borders but the uv cuts the plain ones, so a corner shows all its pixels at whatever size it
    // is drawn.
    const std::array cuts = {area.min(), area.min() + low * scale, area.max() - high * scale, area.max()};
    const std::array uvs = {uv.min(), uv.min() + low * texel, uv.max() - high * texel, uv.max()};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& at) { return Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}); };
            // A missing border, or a middle that has closed up, leaves cells without size, and
            // these add no quad.
            if (cell(cuts).width > 0 && cell(cuts).height > 0) mesh.push_back(MakeQuad(cell(cuts), cell(uvs), color));
        }
    }
}

/// A sector of the rectangle, as a fan of one quad for each quarter that it reaches into.
void AddSector(CanvasMesh& mesh, const Rect& area, const Rect& uv, float turns, bool clockwise, Color color) {
    // `fromMiddle` runs from -0.5 to 0.5 on both axes, which keeps position and uv in step.
    const auto vertexAt = [&](Vector2 fromMiddle) {
        return CanvasVertex{area.center() + area.size() * fromMiddle, uv.center() + uv.size() * fromMiddle, color};
    };
    // Turns are counted from the top, hence sine for x and cosine for y. Dividing by the larger
    // component pushes the point out to the edge: an eighth of a turn clockwise, about (0.71,
    // 0.71), lands on the corner (0.5, 0.5). Turns past the fill's end are held at it.
    const auto onEdge = [&](float turn) {
        const float angle = std::min(turn, turns) * 2 * kPi;
        const Vector2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        return vertexAt(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The point halfway through each quarter is a corner, so the quads follow the rectangle's
    // outline exactly. With 0.3 turns the second quad gets the points 0.25, 0.3 and 0.3, and its
    // second triangle is empty.
    for (float turn = 0; turn < turns; turn += 0.25f) {
        mesh.push_back({vertexAt({0, 0}), onEdge(turn), onEdge(turn + 0.125f), onEdge(turn + 0.25f)});
    }
}

}  // namespace

EnumMembers MembersOf(ImageType) {
    using enum ImageType;
    static constexpr EnumMember kMembers[] = {{Simple, "Simple"}, {Sliced, "Sliced"}, {Filled, "Filled"}};
    return kMembers;
}

EnumMembers MembersOf(FillFrom) {
    using enum FillFrom;
    static constexpr EnumMember kMembers[] = {{Left, "Left"},           {Right, "Right"},
                                              {Bottom, "Bottom"},       {Top, "Top"},
                                              {Clockwise, "Clockwise"}, {Anticlockwise, "Anticlockwise"}};
    return kMembers;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_Sprite)("type", m_Type)("preserveAspect", m_PreserveAspect)("borderScale", m_BorderScale);
    fields("fillFrom", m_FillFrom)("fillAmount", m_FillAmount);
    // Brings a loaded amount into range: 1.5 becomes 1, and a NaN becomes 0.
    setFillAmount(m_FillAmount);
}

Vector2 Image::nativeSize() const {
    const Sprite* shown = shownSprite();
    return shown ? shown->rect().size() * UnitsPerPixel(*shown) : Vector2(0);
}

void Image::SetNativeSize() {
    if (shownSprite()) rectTransform().SetSize(nativeSize());
}

const Texture* Image::mainTexture() const {
    return shownSprite() ? shownSprite()->texture().get() : nullptr;
}

void Image::OnPopulateMesh(CanvasMesh& mesh) {
    const Sprite* shown = shownSprite();
    const bool isFilled = m_Type == ImageType::Filled;
    const bool isRound = isFilled && (m_FillFrom == FillFrom::Clockwise || m_FillFrom == FillFrom::Anticlockwise);
    const Rect share = StraightFill(m_FillFrom, isFilled ? m_FillAmount : 1);
    Rect area = rectTransform().rect();
    // With no area or a fill of 0 the mesh stays empty, and the divisions further on get an area
    // with a size.
    if (area.width * share.width <= 0 || area.height * share.height <= 0) return;

    // The slices are fitted to the filled part rather than cropped by it, so the end border of a
    // bar moves along with the fill. A sliced sprite without borders goes on to the plain quad.
    if (shown && m_Type != ImageType::Simple && !isRound && shown->border() != Vector4(0)) {
        return AddSlices(mesh, PartOf(area, share), *shown, m_BorderScale, meshColor());
    }
    if (shown && m_PreserveAspect) area = FitInto(area, nativeSize());
    const Rect uv = shown ? shown->uvRect() : Rect{0, 0, 1, 1};
    if (isRound) return AddSector(mesh, area, uv, m_FillAmount, m_FillFrom == FillFrom::Clockwise, meshColor());
    mesh.push_back(MakeQuad(PartOf(area, share), PartOf(uv, share), meshColor()));
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", m_Texture)("uvRect", m_UVRect);
}

void RawImage::SetNativeSize() {
    // The uv size is the share of the texture shown: half the width of a 512 by 256 texture gives
    // 256 by 256.
    if (m_Texture) rectTransform().SetSize(m_Texture->size() * m_UVRect.size());
}

void RawImage::OnPopulateMesh(CanvasMesh& mesh) {
    mesh.push_back(MakeQuad(rectTransform().rect(), m_UVRect, meshColor()));
}

}  // namespace Platform
