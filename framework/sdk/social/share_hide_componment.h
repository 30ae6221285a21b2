#pragma once

#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Keeps its targets, or its own node if it has none, out of a picture that is captured for sharing.
class ShareHideComponment final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Target", m_Target); }
    /// Its listeners end with it.
    void Awake() override;

private:
    void SetVisible(bool visible);

    std::vector<Ref<Node>> m_Target;
};

}  // namespace Torvik
