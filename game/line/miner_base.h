#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

/// Loads and pays every car that passes.
class MinerBase final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_LstMinner", m_LstMinner)("m_TrsUiRoot", m_TrsUiRoot); }
    void OnContact(Node& other) override;

    /// Shows the look of that row, counted from 0.
    void Init(int index);

private:
    std::vector<Ref<Node>> m_LstMinner;
    /// Where the coin labels appear.
    Ref<Node> m_TrsUiRoot;
};

}  // namespace Meridel::Game
