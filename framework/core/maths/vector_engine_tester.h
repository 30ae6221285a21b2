#pragma once

#include <string>

#include "framework/core/maths/vector_engine.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// A point in space with a name.
class VectorDataTester final : public VectorData {
public:
    VectorDataTester(std::string name, float a, float b, float c);

    [[nodiscard]] const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

/// Tries the engine from content: loaded with "m_Debug" set, it logs the three of its fifteen points that are nearest
/// to "m_TargetValue".
class VectorEngineTester final : public Behaviour {
public:
    VectorEngineTester();

    void Describe(Fields& fields) override { fields("m_Debug", m_Debug)("m_TargetValue", m_TargetValue); }
    void OnFieldsLoaded() override;

private:
    bool m_Debug = false;
    Vector3 m_TargetValue{0};
    VectorEngine m_Engine{3};
};

}  // namespace Torvik
