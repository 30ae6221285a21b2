#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/canvas/canvas_system.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/render/sprite/sprite.h"
#include "platform/engine/scene/template.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/screen.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/test_classes.h"

namespace Platform {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - static_cast<float>(x)) < 0.01f && std::abs(arg.y - static_cast<float>(y)) < 0.01f;
}

/// A root canvas of 1000 by 2000 units on a screen of 500 by 1000 pixels and a view of 10 by 20 world units.
class CanvasTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Resize(500, 1000);
        m_Root = Load(R"({"children": [
            {"name": "Camera", "behaviours": {"Camera": {"orthographic": true, "orthographicSize": 10}}},
            {"name": "Canvas", "behaviours": {"Canvas": {"camera": "Camera"}, "GraphicRaycaster": {},
                                              "CanvasScaler": {"referenceResolution": [1000, 2000]}}}]})",
                      World::S().activeScene())
                     .Find("Canvas");
    }

    /// Every sprite that it names is the same one: 40 by 20 pixels, with borders of 8.
    Node& Load(std::string_view json, Node& parent) {
        const auto resolve = [this](std::string_view, Fields::Accepts) -> AssetPtr<> { return m_Sprite; };
        return parent.Adopt(ReadNodeTree(Json::parse(json), m_Classes, resolve));
    }
    Node& Load(std::string_view json) { return Load(json, *m_Root); }

    DrawList Draw() {
        DrawList list;
        list.Reset(*m_Root->Get<Canvas>()->worldCamera());
        CanvasSystem::S().Submit(list);
        return list;
    }

    ClassRegistry m_Classes = Testing::TestClasses();
    Ref<Node> m_Root;
    AssetPtr<Sprite> m_Sprite =
        std::make_shared<Sprite>(std::make_shared<Texture>(40, 20), Rect{0, 0, 40, 20}, Vector2(0.5f), 100, Vector4(8));
};

/// The box around what a graphic draws, in its own space.
inline Bounds BoundsOf(Graphic& graphic) {
    Bounds bounds{Vector3(1e9f), Vector3(-1e9f)};
    for (const DrawVertex& vertex : graphic.vertices()) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace Platform
