#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/maths/geometry.h"
#include "platform/engine/render/color32.h"

namespace Platform {

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    /// Not premultiplied.
    Color32 color;
};

/// Triangles that are drawn in one way. What it points at must stay as it is until the camera has been drawn.
struct DrawItem {
    std::span<const DrawVertex> vertices;
    /// Three to a triangle. Without any, every four vertices are a quad, in order around its edge.
    std::span<const std::uint32_t> indices;
    /// From the vertices' space to the world; null when they are in the world already.
    const Matrix4* transform = nullptr;
    /// Multiplies the vertex colours.
    Color tint;
    /// Null takes the material's texture, if it has one.
    const Texture* texture = nullptr;
    /// Null is the default Sprite material.
    const Material* material = nullptr;
    /// The only camera to draw it; null for every camera that sees its layer.
    const Camera* camera = nullptr;
    int layer = 0;
    /// Blended items are drawn by sorting order, then render queue, then with the farthest sort point first, then in
    /// the order in which they were added.
    int sortingOrder = 0;
    Vector3 sortPoint{0};
    /// Nothing shows outside this rectangle of the world's x and y, at the z of the sort point.
    std::optional<Rect> clip;
    /// Adds to the picture where its material would blend.
    bool additive = false;
};

/// What one camera is about to draw.
class DrawList {
public:
    /// Starts over for `camera`, keeping its memory.
    void Reset(const Camera& camera);

    /// Ignores an item that is empty or not meant for this camera.
    void Add(const DrawItem& item);

    [[nodiscard]] const Camera& camera() const { return *m_Camera; }
    [[nodiscard]] const Matrix4& worldToClip() const { return m_WorldToClip; }
    /// The camera's right, up and forward, as columns.
    [[nodiscard]] const glm::mat3& cameraAxes() const { return m_CameraAxes; }
    /// False only if all of the box, given in the world, lies outside the view.
    [[nodiscard]] bool MayShow(const Bounds& bounds) const;
    [[nodiscard]] std::span<const DrawItem> items() const { return m_Items; }

private:
    const Camera* m_Camera = nullptr;
    Matrix4 m_WorldToClip{1};
    glm::mat3 m_CameraAxes{1};
    std::array<Vector4, 6> m_Planes;
    std::vector<DrawItem> m_Items;
};

/// Something that has geometry to show. Between StartDrawing and StopDrawing it is asked once for each camera that is
/// drawn, after everything has moved.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    virtual ~DrawSource() { StopDrawing(); }

    /// Must not start or stop any source.
    virtual void Submit(DrawList& list) = 0;

protected:
    /// Both may be repeated.
    void StartDrawing();
    void StopDrawing();

private:
    friend class Rendering;

    /// Its place among the sources, while it has one.
    std::optional<std::size_t> m_Slot;
};

}  // namespace Platform
