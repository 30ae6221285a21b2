#pragma once

#include "framework/ui/page/abstract_panel.h"

namespace Torvik {

/// Darkens all below it. Argument: a Listener, which hears its sorting order now and whenever that changes.
class HighlightMaskPanel final : public AbstractPanel {
public:
    using Listener = Delegate<void(int sortingOrder)>;

private:
    void OnPanelOpen(const Args& args) override {
        if (!args.empty()) m_OnSortingLayerUpdateListener = args[0].TryAs<Listener>().value_or(nullptr);
        OnSortingLayerUpdate();
    }

    void OnSortingLayerUpdate() override { m_OnSortingLayerUpdateListener(sortingOrder()); }

    Listener m_OnSortingLayerUpdateListener;
};

}  // namespace Torvik
