#pragma once

#include <string>

#include "framework/table/table.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// A first-time tip.
class TDTestGuideConfig {
public:
    static constexpr TableTraits kTable{.rowName = "TDTestGuideConfig", .fileName = "TestGuideConfig"};

    void Describe(Fields& fields) {
        fields("ID", m_ID)("LastID", m_LastID)("FinishID", m_FinishID);
        fields("IsMask", m_IsMask)("IsHand", m_IsHand)("IsTapClose", m_IsTapClose);
        fields("IsUI", m_IsUI)("IsScene", m_IsScene)("IsPause", m_IsPause);
        fields("Scale", m_Scale)("CallbackCount", m_CallbackCount)("Tips", m_Tips);
    }
    [[nodiscard]] int tableKey() const { return m_ID; }

    [[nodiscard]] int iD() const { return m_ID; }
    /// The tip that must have been tapped first; -1 for none.
    [[nodiscard]] int lastID() const { return m_LastID; }
    /// The last tip of its chain.
    [[nodiscard]] int finishID() const { return m_FinishID; }
    [[nodiscard]] bool isMask() const { return m_IsMask; }
    [[nodiscard]] bool isHand() const { return m_IsHand; }
    /// Whether a tap anywhere counts.
    [[nodiscard]] bool isTapClose() const { return m_IsTapClose; }
    /// Whether the target is a widget, and whether that widget stands in the scene.
    [[nodiscard]] bool isUI() const { return m_IsUI; }
    [[nodiscard]] bool isScene() const { return m_IsScene; }
    [[nodiscard]] bool isPause() const { return m_IsPause; }
    /// Of the target's copy.
    [[nodiscard]] float scale() const { return m_Scale; }
    /// The taps that it needs.
    [[nodiscard]] int callbackCount() const { return m_CallbackCount; }
    [[nodiscard]] const std::string& tips() const { return m_Tips; }

private:
    int m_ID = 0;
    int m_LastID = 0;
    int m_FinishID = 0;
    bool m_IsMask = false;
    bool m_IsHand = false;
    bool m_IsTapClose = false;
    bool m_IsUI = false;
    bool m_IsScene = false;
    bool m_IsPause = false;
    float m_Scale = 0;
    int m_CallbackCount = 0;
    std::string m_Tips;
};

using TDTestGuideConfigTable = Table<TDTestGuideConfig>;

}  // namespace Meridel::Game
