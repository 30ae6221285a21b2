#pragma once

#include "framework/table/table.h"

namespace Torvik {

/// A step of a tutorial. Ids are above 0, and ascend in file order within a guide.
class TDGuideStep {
public:
    static constexpr TableTraits kTable{
        .rowName = "TDGuideStep", .fileName = "guide_step", .missingKey = MissingKey::Error};

    void Describe(Fields& fields) {
        fields("Id", m_Id)("GuideID", m_GuideID)("Trigger", m_Trigger)("Command", m_Command);
        fields("CommonParam", m_CommonParam)("RequireStepId", m_RequireStepId)("KeyFrame", m_KeyFrame);
    }
    [[nodiscard]] int tableKey() const { return m_Id; }

    [[nodiscard]] int id() const { return m_Id; }
    [[nodiscard]] int guideID() const { return m_GuideID; }
    /// The step of the same guide that must be finished first; 0 or less for none.
    [[nodiscard]] int requireStepId() const { return m_RequireStepId; }
    /// What must all be ready for the step to run.
    [[nodiscard]] const std::string& trigger() const { return m_Trigger; }
    [[nodiscard]] const std::string& command() const { return m_Command; }
    /// What "#N" stands for in the trigger and command texts. None when the table has no such column.
    [[nodiscard]] const std::optional<std::string>& commonParam() const { return m_CommonParam; }
    /// Whether the guide resumes after this step on the next start, once the step is passed.
    [[nodiscard]] bool keyFrame() const { return m_KeyFrame; }

private:
    int m_Id = 0;
    int m_GuideID = 0;
    int m_RequireStepId = 0;
    std::string m_Trigger;
    std::string m_Command;
    std::optional<std::string> m_CommonParam;
    bool m_KeyFrame = false;
};

class TDGuideStepTable : public Table<TDGuideStep> {
public:
    /// The guide's steps in file order.
    [[nodiscard]] static std::vector<const TDGuideStep*> GetDataAsGuideID(int guideID);
    /// Null for a guide without steps.
    [[nodiscard]] static const TDGuideStep* GetGuideFirstStep(int guideID);
    [[nodiscard]] static const TDGuideStep* GetGuideLastStep(int guideID);
};

}  // namespace Torvik
