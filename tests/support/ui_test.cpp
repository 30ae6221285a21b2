/*
 * Brings up the engine with a UI for each test and feeds it taps. SetUp goes from the engine to
 * the screen size, the resources and the panel registrations, and only then to the UI manager,
 * which builds on them.
 */
#include "tests/support/ui_test.h"

#include "framework/res/res_mgr.h"
#include "platform/engine/input/input.h"
#include "platform/engine/screen.h"

namespace Testing {

using namespace Torvik;

void UITest::SetUp() {
    EngineTest::SetUp();
    Screen::Resize(1080, 1920);
    ResMgr::S().InitResMgr();

    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, nullptr, "Common/FloatMessagePanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::ColorFadeTransition, nullptr, "Common/ColorFadeTransition", true, 1);
    // The result is not used; the call is there to bring up the UI manager before the frames run.
    ui();
    RunFrames();
}

void UITest::TearDown() {
    // In the program the application manager says so.
    MonoSingleton::setIsApplicationQuit(true);
    EngineTest::TearDown();
}

void UITest::Tap(Vector2 screenPoint) {
    // Frames run between press and release, so the UI gets to see the pointer held down before it
    // is let go.
    for (const bool held : {true, false}) {
        Input::FeedPointerButton(screenPoint, held);
        RunFrames();
    }
}

void UITest::Tap(Node& element) {
    // The rectangle's centre is in the element's own space, so it goes through world space and the
    // UI camera to reach the screen.
    const Vector3 center = element.TransformPoint({RectTransform::Of(element).rect().center(), 0});
    Tap(ui().uiRoot()->uiCamera()->WorldToScreenPoint(center));
}

}  // namespace Testing
