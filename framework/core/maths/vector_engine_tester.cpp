#include "framework/core/maths/vector_engine_tester.h"

#include "framework/core/log/log.h"
#include "platform/base/text/format.h"

namespace Torvik {

VectorDataTester::VectorDataTester(std::string name, float a, float b, float c)
    : VectorData(3), m_Name(std::move(name)) {
    setVectorRawData({a, b, c});
}

VectorEngineTester::VectorEngineTester() {
    const auto addLine = [this](std::string_view namePattern, Vector2 step) {
        for (int k = 1; k <= 5; ++k) {
            const Vector2 point = step * static_cast<float>(k);
            m_Engine.AddSourceData(std::make_unique<VectorDataTester>(Format(namePattern, k), point.x, point.y, 0));
        }
    };
    addLine("X{0}", {1, 0});
    addLine("Y{0}", {0, 1});
    addLine("X{0}Y{0}", {1, 1});
}

void VectorEngineTester::OnFieldsLoaded() {
    if (!std::exchange(m_Debug, false)) return;
    m_Engine.SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    for (int i = 0; i < 3; ++i) Log::i("Result:{0}", static_cast<VectorDataTester*>(m_Engine.GetData(i))->name());
}

}  // namespace Torvik
