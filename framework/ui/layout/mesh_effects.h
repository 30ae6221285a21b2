#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/graphic.h"

namespace Torvik {

/// Takes the pointer and draws nothing.
class RaycastArea final : public Graphic {
protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;
};

/// Stretches the graphic beside it, in white, over four points: lower left, upper left, upper right, lower right.
class UIMeshModify final : public MeshModifier {
public:
    void Describe(Fields& fields) override { fields("m_BindPos", m_BindPos); }
    void ModifyMesh(CanvasMesh& mesh) override;

private:
    std::vector<Vector3> m_BindPos;
};

/// Colours the graphic beside it from its lowest vertex to its highest.
class Gradient final : public MeshModifier {
public:
    void Describe(Fields& fields) override { fields("topColor", m_TopColor)("bottomColor", m_BottomColor); }
    void ModifyMesh(CanvasMesh& mesh) override;

private:
    Color m_TopColor;
    Color m_BottomColor{0, 0, 0, 1};
};

}  // namespace Torvik
