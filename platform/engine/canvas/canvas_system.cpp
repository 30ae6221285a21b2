/*
 * Draws the registered canvases and finds the graphics under a screen point. Both jobs go through
 * Walk, which visits the tree below each root canvas and hands every graphic the state gathered
 * from the nodes above it. Submit turns the graphics into draw items for one camera, while Raycast
 * collects hits sorted from the top down. Nested canvases are reached through their root, not on
 * their own.
 */
#include "platform/engine/canvas/canvas_system.h"

#include <algorithm>

#include "platform/engine/canvas/text/glyph_atlas.h"

namespace Platform {
namespace {

// Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 against 20 to 30
// starts at 20 with width max(10 - 20, 0).
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min(), b.min());
    const Vector2 size = glm::max(glm::min(a.max(), b.max()) - min, 0.f);
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

// What a node takes from those above it. Walk copies it for each node, so a change reaches the
// subtree but no siblings.
struct CanvasSystem::Inherited {
    void Enter(const Canvas& entered, const Camera& camera) {
        // The root canvas and those that sort by themselves set order, layer and visibility afresh
        // and drop the clip. Tint, raycast blocking and zoom still come from above.
        if (!canvas || entered.overrideSorting()) {
            sortingOrder = entered.sortingOrder();
            layer = entered.node().layer();
            isSeen = camera.Sees(layer);
            clip.reset();
        }
        canvas = &entered;
    }

    void Enter(RectTransform& rect) {
        const CanvasParts& parts = rect.parts();
        tint = tint * parts.tint;
        if (parts.group) {
            tint.a *= parts.group->alpha();
            blocksRaycasts = blocksRaycasts && parts.group->blocksRaycasts();
        }
        if (parts.zoom != 1) {
            // Zooms about the rect's centre, which must stay where it was drawn. With the centre
            // at x = 10 and a zoom of 0.5, shift becomes 5: point 10 stays at 10 and point 12 is
            // drawn at 11. The shift needs the outer zoom, so it is worked out before zoom
            // changes.
            shift += rect.node().TransformPoint({rect.rect().center(), 0}) * (zoom * (1 - parts.zoom));
            zoom *= parts.zoom;
        }
    }

    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int layer = 0;
    bool isSeen = false;
    bool blocksRaycasts = true;
    Color tint;
    /// In the world.
    std::optional<Rect> clip;
    /// A world point is drawn at point * zoom + shift.
    float zoom = 1;
    Vector3 shift{0};
};

template <class Visit>
void CanvasSystem::Walk(Node& node, const Camera& camera, const Inherited& above, const Visit& visit) {
    Inherited own = above;
    if (RectTransform* rect = RectTransform::Find(node)) {
        const CanvasParts& parts = rect->parts();
        if (parts.canvas) {
            // Leaves out the whole subtree, including canvases that sort by themselves.
            if (!parts.canvas->enabled()) return;
            own.Enter(*parts.canvas, camera);
        }
        own.Enter(*rect);
        if (parts.graphic && own.isSeen) visit(*parts.graphic, own);
        // Added after the visit, so a mask clips what is below its node but not the node's own
        // graphic. Nested masks leave only their common area.
        if (parts.mask) own.clip = own.clip ? Intersection(*own.clip, rect->worldRect()) : rect->worldRect();
    }
    for (int i = 0; i < node.childCount(); ++i) {
        if (node.child(i).activeSelf()) Walk(node.child(i), camera, own, visit);
    }
}

template <class Visit>
void CanvasSystem::ForEachRoot(const Visit& visit) {
    for (const Ref<Canvas>& canvas : m_Canvases) {
        // The list may hold destroyed canvases, until the next Add, and nested ones, which the
        // walk of their root covers.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (const Ref<Camera> camera = canvas->worldCamera()) visit(*canvas, *camera);
    }
}

void CanvasSystem::Add(Canvas& canvas) {
    // Removes an earlier entry of the same canvas, which would otherwise be drawn twice. One added
    // again moves to the end.
    std::erase_if(m_Canvases, [&](const Ref<Canvas>& each) { return !each || each == &canvas; });
    m_Canvases.emplace_back(canvas);
}

void CanvasSystem::FitCanvases() {
    for (const Ref<Canvas>& canvas : m_Canvases) {
        if (canvas) canvas->FitToCamera();
    }
}

void CanvasSystem::Submit(DrawList& list) {
    GlyphAtlas& atlas = GlyphAtlas::S();
    atlas.BeginDrawing();
    // Each pass starts from empty lists, since the items of a pass after which MakeRoom returns
    // true are not used. The draw list is filled only after the last pass.
    do {
        m_Items.clear();
        m_TransformCount = 0;
        ForEachRoot([&](Canvas& root, const Camera& camera) {
            if (&camera == &list.camera()) Collect(root, camera);
        });
    } while (atlas.MakeRoom());
    for (const DrawItem& item : m_Items) list.Add(item);
}

void CanvasSystem::Collect(Canvas& root, const Camera& camera) {
    const float pixelsPerUnit = root.scaleFactor();
    // With one sort point for all, the order of the tree settles ties in the sorting order.
    const Vector3 sortPoint = root.node().position();
    const GlyphAtlas& atlas = GlyphAtlas::S();
    m_ItemsOnTop.clear();
    Walk(root.node(), camera, {}, [&](Graphic& graphic, const Inherited& inherited) {
        const Color tint = inherited.tint.WithAlpha(inherited.tint.a * graphic.alpha());
        // Tested before the vertices are asked for, so an invisible graphic costs no geometry.
        if (tint.a <= 0) return;
        const DrawItem item{.vertices = graphic.vertices(pixelsPerUnit),
                            .transform = &TransformOf(graphic.node(), inherited),
                            .tint = tint,
                            .texture = graphic.mainTexture(),
                            .material = graphic.material().get(),
                            .layer = inherited.layer,
                            .sortingOrder = inherited.sortingOrder,
                            .sortPoint = sortPoint,
                            .clip = inherited.clip};
        // Graphics that use the glyph atlas count as text. The nearest canvas decides, so a nested
        // one may differ from its root.
        const bool onTop = inherited.canvas->textOnTop() && item.texture == atlas.texture();
        (onTop ? m_ItemsOnTop : m_Items).push_back(item);
    });
    // Held back until the whole root is walked, so this text also follows the images of nested
    // canvases with the same sorting order.
    m_Items.insert(m_Items.end(), m_ItemsOnTop.begin(), m_ItemsOnTop.end());
}

const Matrix4& CanvasSystem::TransformOf(const Node& node, const Inherited& inherited) {
    if (inherited.zoom == 1) return node.localToWorld();
    // Matrices are reused from pass to pass. Draw items keep their addresses, so growing the store
    // must not move those already handed out.
    if (m_TransformCount == m_Transforms.size()) m_Transforms.emplace_back();
    // Applied on the left, after the node's own matrix, because zoom and shift act on world
    // points.
    const Matrix4 zoom = Compose(inherited.shift, {1, 0, 0, 0}, Vector3(inherited.zoom));
    return m_Transforms[m_TransformCount++] = zoom * node.localToWorld();
}

// The result is a view of m_Hits and holds only until the next call.
std::span<const CanvasSystem::Hit> CanvasSystem::Raycast(Vector2 screenPoint) {
    m_Hits.clear();
    ForEachRoot([&](Canvas& root, const Camera& camera) {
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        Walk(root.node(), camera, {}, [&](Graphic& graphic, const Inherited& inherited) {
            // Alpha is not looked at: a fully transparent graphic still takes the pointer unless
            // one of these flags stops it.
            if (!graphic.raycastTarget() || !inherited.blocksRaycasts) return;
            // The clip is a flat rectangle in world x and y, so the ray's origin can stand for the
            // point hit only while the ray runs along z.
            if (inherited.clip && !inherited.clip->Contains(ray.origin)) return;
            const RectTransform& rect = graphic.rectTransform();
            const std::optional<Vector2> local = rect.Intersect(ray);
            if (!local || !rect.rect().Contains(*local)) return;
            // Ahead of its equals, since it is drawn after them.
            const auto place =
                std::ranges::lower_bound(m_Hits, inherited.sortingOrder, std::greater(), &Hit::sortingOrder);
            // Highest order first: a new 3 among 5, 3, 1 goes right after the 5, so the front of
            // the list is the topmost graphic.
            m_Hits.insert(place, {&graphic, inherited.canvas, inherited.sortingOrder});
        });
    });
    return m_Hits;
}

}  // namespace Platform
