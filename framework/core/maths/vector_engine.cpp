#include "framework/core/maths/vector_engine.h"

#include <algorithm>

namespace Torvik {
namespace {

constexpr float kLeastRatio = 0.8f;
constexpr float kBestRatio = 1.2f;

/// Between those two ratios.
float RisingScore(float ratio) {
    return ratio < 1 ? ratio * 100 : (ratio - 1) * 1000 + 100;
}

}  // namespace

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_DiamensionWeight(std::move(weight)) {
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(dimension, 1);
}

void VectorEngine::AddSourceData(std::unique_ptr<VectorData> data) {
    if (data) m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(std::vector<std::unique_ptr<VectorData>> data) {
    for (auto& each : data) AddSourceData(std::move(each));
}

void VectorEngine::SortData(const VectorData& target) {
    for (auto source = m_SourceDataList.rbegin(); source != m_SourceDataList.rend(); ++source) {
        (*source)->setVectorScore(SqrMagnitude(target, **source));
    }
    std::ranges::stable_sort(m_SourceDataList,
                             [](const auto& a, const auto& b) { return VectorDataComparer(*a, *b) < 0; });
}

VectorData* VectorEngine::Query(const VectorData& target) {
    SortData(target);
    return GetData(0);
}

VectorData* VectorEngine::GetData(int index) const {
    return index >= 0 && index < std::ssize(m_SourceDataList) ? m_SourceDataList[index].get() : nullptr;
}

float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) sum += WeightedSquare(target, source, axis);
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) const {
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) {
        const float ratio = target[axis] / source[axis];
        if (ratio < kLeastRatio) continue;
        sum += ratio < kBestRatio ? RisingScore(ratio) : (ratio - 1.5f) * -50 + 200;
        sum += WeightedSquare(target, source, axis);
    }
    return sum;
}

float VectorEngine::CalculateSingleAxis(float target, float source) {
    const float ratio = target / source;
    if (ratio < kLeastRatio) return 0;
    if (ratio < kBestRatio) return RisingScore(ratio);
    return ratio < 2 ? (ratio - kBestRatio) * -1000 + 300 : 100;
}

int VectorEngine::VectorDataComparer(const VectorData& a, const VectorData& b) {
    if (a.vectorScore() > b.vectorScore()) return 1;
    return a.vectorScore() < b.vectorScore() ? -1 : 0;
}

float VectorEngine::WeightedSquare(const VectorData& target, const VectorData& source, int axis) const {
    const float difference = target[axis] - source[axis];
    return difference * difference * m_DiamensionWeight.at(axis);
}

}  // namespace Torvik
