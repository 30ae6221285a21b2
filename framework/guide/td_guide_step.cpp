#include "framework/guide/td_guide_step.h"

namespace Torvik {

std::vector<const TDGuideStep*> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    std::vector<const TDGuideStep*> steps;
    for (const TDGuideStep& row : dataList()) {
        if (row.guideID() == guideID) steps.push_back(&row);
    }
    return steps;
}

const TDGuideStep* TDGuideStepTable::GetGuideFirstStep(int guideID) {
    const auto steps = GetDataAsGuideID(guideID);
    return steps.empty() ? nullptr : steps.front();
}

const TDGuideStep* TDGuideStepTable::GetGuideLastStep(int guideID) {
    const auto steps = GetDataAsGuideID(guideID);
    return steps.empty() ? nullptr : steps.back();
}

}  // namespace Torvik
