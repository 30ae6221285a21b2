#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/canvas/graphic.h"

namespace Meridel::Game {

/// A line through "Points", which count from the rectangle's lower left corner, or with "relativeSize" are shares of
/// its size. The left and right halves of the texture are the line's caps, and its middle is stretched between them.
class UILineRenderer final : public Graphic {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Vector2>& points() const { return m_Points; }
    void setPoints(std::vector<Vector2> points) { Change(m_Points, std::move(points)); }
    /// (0, 0), and not to be set, while there are fewer than two points.
    [[nodiscard]] Vector2 lastPoint() const { return hasLine() ? m_Points.back() : Vector2(0); }
    void setLastPoint(Vector2 point);
    /// Leaves two points at (0, 0).
    void ResetPoints() { setPoints({Vector2(0), Vector2(0)}); }
    [[nodiscard]] float lineThickness() const { return m_LineThickness; }
    void setLineThickness(float thickness) { Change(m_LineThickness, thickness); }

    [[nodiscard]] const AssetPtr<Texture>& texture() const { return m_Texture; }
    void setTexture(AssetPtr<Texture> texture) { Change(m_Texture, std::move(texture)); }
    /// Only remembered: the line always shows the whole texture.
    [[nodiscard]] Rect uvRect() const { return m_UVRect; }
    void setUvRect(Rect uv) { Change(m_UVRect, uv); }
    [[nodiscard]] const Texture* mainTexture() const override { return m_Texture.get(); }

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    [[nodiscard]] bool hasLine() const { return m_Points.size() >= 2; }
    /// In the node's space, with a further point where each cap meets the line.
    [[nodiscard]] std::vector<Vector2> Path() const;

    AssetPtr<Texture> m_Texture;
    Rect m_UVRect{0, 0, 1, 1};
    float m_LineThickness = 2;
    bool m_UseMargins = false;
    Vector2 m_Margin{0};
    std::vector<Vector2> m_Points;
    bool m_RelativeSize = false;
};

}  // namespace Meridel::Game
