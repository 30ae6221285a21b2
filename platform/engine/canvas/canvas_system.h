#pragma once

#include <deque>
#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/graphic.h"

namespace Platform {

/// Keeps the root canvases over their cameras' views, draws their graphics and finds them under the pointer.
class CanvasSystem final : public DrawSource {
public:
    struct Hit {
        Graphic* graphic;
        /// The nearest above the graphic.
        const Canvas* canvas;
        int sortingOrder;
    };

    CanvasSystem() { StartDrawing(); }
    static CanvasSystem& S() { return RunLocal<CanvasSystem>(); }

    /// Takes on a canvas that has a camera, for as long as it exists.
    void Add(Canvas& canvas);
    void FitCanvases();
    void Submit(DrawList& list) override;
    /// Every graphic that takes the pointer at a screen point, topmost first. Good until the next call.
    std::span<const Hit> Raycast(Vector2 screenPoint);

private:
    /// What a node has from the nodes above it.
    struct Inherited;

    /// Calls `visit(graphic, inherited)` in the order of the tree.
    template <class Visit>
    static void Walk(Node& node, const Camera& camera, const Inherited& above, const Visit& visit);
    template <class Visit>
    void ForEachRoot(const Visit& visit);

    void Collect(Canvas& root, const Camera& camera);
    const Matrix4& TransformOf(const Node& node, const Inherited& inherited);

    std::vector<Ref<Canvas>> m_Canvases;
    std::vector<Hit> m_Hits;
    std::vector<DrawItem> m_Items;
    std::vector<DrawItem> m_ItemsOnTop;
    /// The transforms of zoomed graphics, which must stay where they are while more are added.
    std::deque<Matrix4> m_Transforms;
    std::size_t m_TransformCount = 0;
};

}  // namespace Platform
