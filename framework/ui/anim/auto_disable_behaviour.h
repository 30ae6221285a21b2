#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Deactivates its node a while after each time that it is enabled.
class AutoDisableBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_DelayTime", m_DelayTime); }
    void OnEnable() override;
    void OnDisable() override;

    /// In scaled seconds; 0 or less is never. A change counts from the next enabling.
    [[nodiscard]] float delayTime() const { return m_DelayTime; }
    void setDelayTime(float seconds) { m_DelayTime = seconds; }

private:
    void OnTimeReach(int tick);

    float m_DelayTime = -1;
    int m_TimeItemID = 0;
};

}  // namespace Torvik
