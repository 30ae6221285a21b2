/*
 * Hands a text to the message panel of the given id if there is one, and otherwise opens that
 * panel with a callback that delivers it.
 */
#include "framework/ui/panels/float_message.h"

#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/panels/float_message_panel.h"

namespace Torvik {
namespace {

void ShowOn(EngineUI uiID, std::string_view text) {
    if (MonoSingleton::isApplicationQuit()) return;
    if (const auto open = UIMgr::S().FindPanel(uiID).As<FloatMessagePanel>()) return open->PlayFloatMessage(text);

    // The callback owns a copy, because the viewed characters may be gone by the time the panel is
    // ready.
    UIMgr::S().OpenPanel(uiID, [text = std::string(text)](AbstractPanel& panel) {
        if (auto* toasts = dynamic_cast<FloatMessagePanel*>(&panel)) toasts->ShowMsg(text);
    });
}

}  // namespace

void FloatMessage::ShowMsg(std::string_view text) {
    ShowOn(EngineUI::FloatMessagePanel, text);
}

void FloatMessage::ShowLightMsg(std::string_view text) {
    ShowOn(EngineUI::LightMessagePanel, text);
}

}  // namespace Torvik
