/*
 * Spreads one progress value over a row of images. Redraw walks them in order and asks ShareOf how
 * much of the bar each covers: the base class gives equal parts, MultiStepProgressBar the entries
 * of m_Precents, which MeasureShares can fill from the widths. New images or shares are only
 * stored by their setters and show at the next Redraw. ProgressPositionSetter works alone and
 * moves a node instead.
 */
#include "framework/ui/widgets/progress_bars.h"

#include <algorithm>

namespace Torvik {

void StepProgressBar::Describe(Fields& fields) {
    fields("m_TargetImages", m_TargetImages)("m_Progress", m_Progress);
}

void StepProgressBar::OnValidate() {
    Redraw();
    if (m_TargetImages.empty()) TakeChildImages();
}

void StepProgressBar::setProgress(float progress) {
    // NaN fails the comparison and so becomes 0 as well.
    m_Progress = progress > 0 ? std::min(progress, 1.f) : 0;
    Redraw();
}

std::optional<float> StepProgressBar::ShareOf(std::size_t) const {
    // Redraw asks only from inside its loop over the images, so the size is at least 1 there.
    return 1 / static_cast<float>(m_TargetImages.size());
}

void StepProgressBar::Redraw() {
    float left = m_Progress;
    for (std::size_t i = 0; i < m_TargetImages.size(); ++i) {
        const std::optional<float> share = ShareOf(i);
        if (!share) return;
        // An image without a share fills at once, when the progress passes it.
        const float fill = *share > 0 ? left / *share : static_cast<float>(left > 0);
        // With four equal images and a progress of 0.6, the amounts passed on are 2.4, 1.4, 0.4
        // and -0.6. A null image is skipped, but its share is still taken off.
        if (m_TargetImages[i]) m_TargetImages[i]->setFillAmount(fill);
        left -= *share;
    }
}

void StepProgressBar::TakeChildImages() {
    for (const Ref<Node>& child : node().children()) m_TargetImages.push_back(child->Get<Image>());
}

void MultiStepProgressBar::Describe(Fields& fields) {
    StepProgressBar::Describe(fields);
    fields("m_AutoBiild", m_AutoBiild)("m_Precents", m_Precents);
}

void MultiStepProgressBar::Awake() {
    if (m_AutoBiild) MeasureShares();
}

void MultiStepProgressBar::OnValidate() {
    Redraw();
    if (!m_AutoBiild || !targetImages().empty()) return;
    TakeChildImages();
    // Follows the taking of the images, since the shares are matched to them by index.
    MeasureShares();
}

std::optional<float> MultiStepProgressBar::ShareOf(std::size_t index) const {
    return index < m_Precents.size() ? std::optional(m_Precents[index]) : std::nullopt;
}

void MultiStepProgressBar::MeasureShares() {
    const float width = rectTransform().rect().width;
    m_Precents.clear();
    for (const Ref<Image>& image : targetImages()) {
        // A missing image or a bar without width still adds an entry, 0, to keep the indexes in
        // step. An image 50 wide in a bar of 200 gets 0.25.
        m_Precents.push_back(image && width > 0 ? image->rectTransform().rect().width / width : 0);
    }
}

void ProgressPositionSetter::Describe(Fields& fields) {
    fields("m_Progress", m_Progress)("m_Target", m_Target);
    fields("m_StartLocalPosition", m_StartLocalPosition)("m_EndLocalPosition", m_EndLocalPosition);
}

void ProgressPositionSetter::setProgress(float progress) {
    m_Progress = progress;
    if (m_Target) m_Target->setLocalPosition(Lerp(m_StartLocalPosition, m_EndLocalPosition, progress));
}

}  // namespace Torvik
