#pragma once

#include <optional>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/image.h"

namespace Torvik {

/// Keeps the hole of a HighlightMask material over a target, and inside the scroll view that the target lies in.
class GuideHighlightMask final : public Behaviour {
public:
    enum class Shape { NONE, Square, Circle, CircleSquare };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    [[nodiscard]] Shape shape() const { return m_Shape; }
    void setShape(Shape shape) { m_Shape = shape; }
    /// The radius of a CircleSquare's corners, as a share of the hole's smaller half size.
    [[nodiscard]] float radiumRadio() const { return m_RadiumRadio; }
    void setRadiumRadio(float share) { m_RadiumRadio = share; }
    [[nodiscard]] Ref<RectTransform> target() const { return m_Target; }
    void setTarget(Ref<RectTransform> target);

private:
    void FindEdge();

    Shape m_Shape = Shape::Square;
    Ref<RectTransform> m_Target;
    AssetPtr<Material> m_Material;
    Ref<RawImage> m_RawImage;
    float m_Radio = 1;
    float m_RadiumRadio = 1;
    bool m_IsDirty = true;
    /// The scroll view's left, bottom, right and top in the viewport.
    std::optional<Vector4> m_Edge;
};

EnumMembers MembersOf(GuideHighlightMask::Shape);

}  // namespace Torvik
