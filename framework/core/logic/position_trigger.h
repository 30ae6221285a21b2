#pragma once

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"
#include "platform/base/maths/maths.h"

namespace Torvik {

/// Calls back whenever a moving position reaches a threshold along one axis.
class PositionTrigger {
public:
    enum class DirMode { X, Y, Z };
    using TargetPositionGetter = Delegate<Vector3()>;
    /// Gives the distance to the next threshold.
    using OnTriggerActive = Delegate<float()>;

    void Init(Vector3 initTriggerPos, TargetPositionGetter positionGetter, OnTriggerActive callBack, DirMode dirMode);
    /// Calls back once for each threshold passed. A step that does not move it forward ends this with an error.
    void Update();
    void AddTriggerOffset(float value) { m_TriggerPosition[m_Axis] += value; }
    [[nodiscard]] bool IsPassTrigger(Vector3 targetPosition) const {
        return targetPosition[m_Axis] >= m_TriggerPosition[m_Axis];
    }

private:
    Vector3 m_TriggerPosition{0};
    int m_Axis = 0;
    TargetPositionGetter m_PositionGetter;
    OnTriggerActive m_OnTriggerActive;
};

}  // namespace Torvik
