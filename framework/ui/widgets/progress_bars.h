#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/image.h"

namespace Torvik {

/// A bar of several filled images, which fill one after another in equal shares.
class StepProgressBar : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override;
    /// For tools: redraws, and without images takes those of its children.
    virtual void OnValidate();

    /// 0 to 1.
    [[nodiscard]] float progress() const { return m_Progress; }
    void setProgress(float progress);
    [[nodiscard]] const std::vector<Ref<Image>>& targetImages() const { return m_TargetImages; }
    void setTargetImages(std::vector<Ref<Image>> images) { m_TargetImages = std::move(images); }

protected:
    /// The part of the whole bar that an image covers. Nothing leaves it and those after it alone.
    [[nodiscard]] virtual std::optional<float> ShareOf(std::size_t index) const;
    void Redraw();
    void TakeChildImages();

private:
    std::vector<Ref<Image>> m_TargetImages;
    float m_Progress = 0;
};

/// The same with a share for each image: "m_Precents", or with "m_AutoBiild" its part of the bar's width.
class MultiStepProgressBar final : public StepProgressBar {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnValidate() override;

    [[nodiscard]] const std::vector<float>& precents() const { return m_Precents; }
    void setPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }

private:
    [[nodiscard]] std::optional<float> ShareOf(std::size_t index) const override;
    void MeasureShares();

    bool m_AutoBiild = false;
    std::vector<float> m_Precents;
};

/// Puts a node on the line between two local positions; a progress outside 0 to 1 takes it past them.
class ProgressPositionSetter final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float progress() const { return m_Progress; }
    void setProgress(float progress);

private:
    float m_Progress = 0;
    Ref<Node> m_Target;
    Vector3 m_StartLocalPosition{0};
    Vector3 m_EndLocalPosition{0};
};

}  // namespace Torvik
