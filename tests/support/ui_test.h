#pragma once

#include "framework/ui/manager/ui_mgr.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// An engine with a 1080 by 1920 screen, the bundles, the UI root and the framework's panels, in which a canvas unit is
/// a pixel. The registry is left in bundle mode.
class UITest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static Torvik::UIMgr& ui() { return Torvik::UIMgr::S(); }

    /// Opens a panel and runs a frame. Null if that gives no T.
    template <class T = Torvik::AbstractPanel>
    Platform::Ref<T> Open(Platform::EnumValue uiID, const Platform::Args& args = {}) {
        ui().OpenPanel(uiID, args);
        RunFrames();
        return ui().FindPanel(uiID).template As<T>();
    }

    /// Presses and releases the pointer on the screen, so whatever is on top there takes it.
    void Tap(Platform::Vector2 screenPoint);
    void Tap(Platform::Node& element);
};

}  // namespace Testing
