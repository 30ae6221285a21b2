#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/core/prelude.h"

namespace Torvik {

class IVectorData {
public:
    virtual ~IVectorData() = default;

    [[nodiscard]] virtual int vectorDimension() const = 0;
    [[nodiscard]] virtual std::span<const float> vectorRawData() const = 0;
    [[nodiscard]] virtual float vectorScore() const = 0;
    virtual void setVectorScore(float score) = 0;
};

/// A point of any number of dimensions, with the score of its last match.
class VectorData : public IVectorData {
public:
    /// The origin of that many dimensions.
    explicit VectorData(int vec = 2) : m_VectorRawData(vec), m_VectorDimension(vec) {}

    [[nodiscard]] int vectorDimension() const override { return m_VectorDimension; }
    [[nodiscard]] std::span<const float> vectorRawData() const final { return m_VectorRawData; }
    void setVectorRawData(std::vector<float> components) { m_VectorRawData = std::move(components); }
    [[nodiscard]] float vectorScore() const final { return m_VectorScore; }
    void setVectorScore(float score) final { m_VectorScore = AdjustValue(score); }
    /// Lets a kind of data bend its score.
    [[nodiscard]] virtual float AdjustValue(float value) const { return value; }

    // Both throw std::out_of_range.
    float operator[](int index) const { return m_VectorRawData.at(index); }
    float& operator[](int index) { return m_VectorRawData.at(index); }

private:
    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
    int m_VectorDimension;
};

/// Orders points by their weighted distance from a target. A target with more dimensions than a source or the weights
/// throws std::out_of_range.
class VectorEngine {
public:
    /// Without weights every dimension counts the same.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    void AddSourceData(std::unique_ptr<VectorData> data);
    void AddSourceData(std::vector<std::unique_ptr<VectorData>> data);

    /// Scores the sources and leaves the nearest first.
    void SortData(const VectorData& target);
    /// Sorts, and gives the nearest; null without sources.
    VectorData* Query(const VectorData& target);
    /// Null outside the list.
    [[nodiscard]] VectorData* GetData(int index) const;

    [[nodiscard]] float SqrMagnitude(const VectorData& target, const VectorData& source) const;
    /// Adds a score for each dimension's ratio of target to source, and leaves out those whose ratio is below 0.8.
    [[nodiscard]] float SqrMagnitude2(const VectorData& target, const VectorData& source) const;
    /// A score for the ratio of target to source, which peaks at 1.2.
    static float CalculateSingleAxis(float target, float source);
    /// 1, -1 or 0 as the score of `a` is larger, smaller or neither.
    static int VectorDataComparer(const VectorData& a, const VectorData& b);

private:
    [[nodiscard]] float WeightedSquare(const VectorData& target, const VectorData& source, int axis) const;

    std::vector<std::unique_ptr<VectorData>> m_SourceDataList;
    std::vector<float> m_DiamensionWeight;
};

}  // namespace Torvik
