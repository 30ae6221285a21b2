#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/scene/node.h"

namespace Meridel::Game {

/// The mine is a stack of rows: row 0 is the surface, and rows 1 to kLastRow are the strata.
namespace Shaft {

inline constexpr float kRowHeight = 12;
inline constexpr int kLastRow = 5;

inline Vector3 RowPosition(int row) {
    return {0, -kRowHeight * static_cast<float>(row), 0};
}

}  // namespace Shaft

/// Covers an undug row. One template serves them all: it shows the rock of the row that it wakes in.
class MapMask final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_FirstRow", m_FirstRow)("m_Rocks", m_Rocks); }
    void Awake() override;

private:
    /// The row of the first rock.
    int m_FirstRow = 0;
    std::vector<Ref<Node>> m_Rocks;
};

}  // namespace Meridel::Game
