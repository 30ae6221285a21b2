#pragma once

#include <functional>

#include "tests/e2e/support/screenshot.h"
#include "tests/support/child_process.h"

namespace Testing {

/// An X server of the test's own, on a free display.
class VirtualDesktop {
public:
    explicit VirtualDesktop(int width = 1280, int height = 1024);

    /// Without one, windows cannot be minimised and never get the focus.
    void StartWindowManager();
    /// Ends the X server, as the end of a desktop session does: its programs lose their connection.
    void EndServer() { m_Server.Stop(); }

    /// What a program needs to appear here.
    [[nodiscard]] ChildProcess::Options options() const { return {.environment = {{"DISPLAY", m_Display}}}; }
    /// Runs a tool such as xdotool on this desktop and gives its output. Throws unless its status is 0.
    std::string Run(std::vector<std::string> command) const { return RunProgram(std::move(command), options()); }
    /// Of the part of `area` that lies on the desktop.
    [[nodiscard]] Screenshot Capture(Area area) const;

private:
    TempFolder m_Folder;
    ChildProcess m_Server;
    std::string m_Display;
    std::optional<ChildProcess> m_WindowManager;
};

/// Asks again and again until `done`. False after `limit` seconds.
[[nodiscard]] bool Eventually(const std::function<bool()>& done, double limit = 30);

}  // namespace Testing
