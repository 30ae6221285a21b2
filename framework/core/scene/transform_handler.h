#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// A node's turn about the viewing axis as one number, which a tween can take past a whole turn.
class TransformHandler {
public:
    explicit TransformHandler(Ref<Node> target) : m_Target(target) {}

    [[nodiscard]] Ref<Node> target() const { return m_Target; }
    /// As last set; 0 at first.
    [[nodiscard]] float degreeValue() const { return m_DegreeValue; }
    void setDegreeValue(float degree) {
        m_DegreeValue = degree;
        m_Target->setLocalRotation(Degree2Quaternion(degree));
    }

    static Quaternion Degree2Quaternion(float degree) { return FromEuler({0, 0, degree}); }

private:
    Ref<Node> m_Target;
    float m_DegreeValue = 0;
};

}  // namespace Torvik
