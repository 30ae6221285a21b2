#include "game/widgets/ui_line_renderer.h"

#include <cmath>

namespace Meridel::Game {
namespace {

constexpr float kCapLength = 24;

/// A cut across the line, from its right side to its left, and the column of the texture that it shows.
struct Edge {
    Vector2 right;
    Vector2 left;
    float u;
};

CanvasQuad QuadBetween(const Edge& from, const Edge& to, Color color) {
    return {{{from.right, {from.u, 0}, color},
             {from.left, {from.u, 1}, color},
             {to.left, {to.u, 1}, color},
             {to.right, {to.u, 0}, color}}};
}

/// Fills the gap where two segments meet at an angle. Unlike a segment it starts on the line's left side, so the
/// middle column of the texture runs the other way in it.
CanvasQuad JoinBetween(const Edge& end, const Edge& start, Color color) {
    return {{{end.left, {end.u, 0}, color},
             {end.right, {end.u, 1}, color},
             {start.right, {start.u, 1}, color},
             {start.left, {start.u, 0}, color}}};
}

}  // namespace

void UILineRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Texture", m_Texture)("m_UVRect", m_UVRect)("LineThickness", m_LineThickness);
    fields("UseMargins", m_UseMargins)("Margin", m_Margin)("Points", m_Points)("relativeSize", m_RelativeSize);
}

void UILineRenderer::setLastPoint(Vector2 point) {
    if (hasLine()) Change(m_Points.back(), point);
}

std::vector<Vector2> UILineRenderer::Path() const {
    const Rect& rect = rectTransform().rect();
    const Vector2 unit = m_RelativeSize ? rect.size() : Vector2(1);
    // A cap is measured after scaling. With relativeSize the points are fractions of the rectangle, so a cap of 24
    // measured among them would lie 24 rectangle-widths away, far outside the line.
    const auto capTowards = [unit](Vector2 end, Vector2 neighbour) {
        const float length = glm::length((neighbour - end) * unit);
        return length > 0 ? end + (neighbour - end) / length * kCapLength : end;
    };
    std::vector<Vector2> path = m_Points;
    path.insert(path.begin() + 1, capTowards(m_Points.front(), m_Points[1]));
    path.insert(path.end() - 1, capTowards(m_Points.back(), m_Points[m_Points.size() - 2]));

    const Vector2 margin = m_UseMargins ? m_Margin : Vector2(0);
    for (Vector2& point : path) point = point * (unit - margin) + rect.min() + margin / 2.f;
    return path;
}

void UILineRenderer::OnPopulateMesh(CanvasMesh& mesh) {
    if (!hasLine()) m_Points.assign(2, Vector2(0));
    const std::vector<Vector2> path = Path();
    Edge previous{};
    for (std::size_t k = 1; k < path.size(); ++k) {
        const Vector2 way = path[k] - path[k - 1];
        const float angle = std::atan2(way.y, way.x);
        const Vector2 side = Vector2(-std::sin(angle), std::cos(angle)) * (m_LineThickness / 2);
        const Edge from{path[k - 1] - side, path[k - 1] + side, k == 1 ? 0 : 0.5f};
        const Edge to{path[k] - side, path[k] + side, k + 1 == path.size() ? 1 : 0.5f};
        if (k > 1) mesh.push_back(JoinBetween(previous, from, meshColor()));
        mesh.push_back(QuadBetween(from, to, meshColor()));
        previous = to;
    }
}

}  // namespace Meridel::Game
