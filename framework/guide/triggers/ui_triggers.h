#pragma once

#include "framework/guide/script/trigger.h"

namespace Torvik {

/// Ready while a panel is the topmost, not counting the guide's hand and mask. Parameter: its short name.
class TopPanelTrigger final : public AbstractTrigger {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;
    [[nodiscard]] bool isReady() const override;

private:
    void OnStart() override;

    int m_UIID = -1;
};

/// Looks for a node whenever the panels have changed. Parameter: a finder.
class UINodeTrigger : public AbstractTrigger {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Finder = GuideParam::AsFinder(param[0]); }
    [[nodiscard]] bool isReady() const override;

protected:
    explicit UINodeTrigger(bool readyIfFound) : m_ReadyIfFound(readyIfFound) {}

private:
    void OnStart() override;

    FinderPtr m_Finder;
    bool m_ReadyIfFound;
};

struct UINodeVisibleTrigger final : UINodeTrigger {
    UINodeVisibleTrigger() : UINodeTrigger(true) {}
};

struct UINodeInvisibleTrigger final : UINodeTrigger {
    UINodeInvisibleTrigger() : UINodeTrigger(false) {}
};

}  // namespace Torvik
