/*
 * Quits the application from one button, and closes the panel from the other or from the back key,
 * which it reports as processed and blocked.
 */
#include "framework/ui/panels/exit_panel.h"

#include "platform/engine/application.h"

namespace Torvik {

void ExitPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_OkButton", m_OkButton)("m_CancelButton", m_CancelButton);
}

void ExitPanel::OnUIInit() {
    m_OkButton->onClick.Add(&Application::Quit);
    m_CancelButton->onClick.Add({this, &AbstractPage::CloseSelfPanel});
}

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Torvik
