/*
 * Registers a common set of probe panels and one page before each test, so that UI tests can open
 * them by id.
 */
#pragma once

#include "tests/support/fixtures/ui_test.h"
#include "tests/support/probes/probe_panel.h"

namespace Testing {

enum Probes { kPlain = 20, kCached, kMany, kLayered, kPage, kDialog };

class ProbeTest : public UITest {
protected:
    void SetUp() override {
        using Torvik::UIDataTable;
        UITest::SetUp();
        UIDataTable::AddPanelData(kPlain, nullptr, "Probes/ProbePanel", true, 0);
        UIDataTable::AddPanelData(kCached, nullptr, "ProbePanel", true, 1);
        // Same path and last argument as kCached; the two entries differ in the flag before it.
        UIDataTable::AddPanelData(kMany, nullptr, "ProbePanel", false, 1);
        UIDataTable::AddPanelData(kLayered, nullptr, "LayeredProbePanel", true, 0);
        UIDataTable::AddPageData(kPage, nullptr, "ProbePage");
        UIDataTable::AddPanelData(kDialog, nullptr, "ProbeDialog", true, 0);
    }

    static int IndexOf(const Torvik::AbstractPanel& panel) { return ui().FindPanelInfo(panel.panelID())->sortIndex(); }
    // Being active is not enough: a panel moved off the UI layer counts as hidden even while its
    // node is active.
    static bool IsShown(const Torvik::AbstractPanel& panel) {
        return panel.node().activeSelf() && panel.node().layer() == Torvik::LayerDefine::LAYER_UI;
    }
};

}  // namespace Testing
