#pragma once

#include "tests/e2e/support/virtual_desktop.h"

namespace Testing {

/// A program of this build, such as "oreloop".
std::filesystem::path BuiltProgram(std::string_view name);

/// `options` for one of our programs: it keeps its data under `dataHome`, plays to no sound card unless `options`
/// choose a sound driver, and the leak checker passes over the graphics driver.
ChildProcess::Options Isolated(ChildProcess::Options options, const std::filesystem::path& dataHome);

/// One of our programs on a virtual desktop, handled as a player would. Points count from the window's top left corner.
class WindowedProgram {
public:
    /// Waits for the window, and throws with the log if none comes. The data folder is a new one unless `command` names
    /// another.
    WindowedProgram(const VirtualDesktop& desktop, std::vector<std::string> command,
                    ChildProcess::ErrorStream errors = ChildProcess::ErrorStream::Kept);

    void Click(int x, int y) const;
    /// By its X name, such as "Escape".
    void PressKey(const std::string& key) const;
    void Resize(int width, int height) const;
    // These three need the window manager.
    void Minimise();
    void Restore() const;
    void CloseWindow() const;
    /// As another program may, with no word to the game first.
    void DestroyWindow() const;

    [[nodiscard]] Screenshot Capture() const;
    /// Takes screenshots until one passes. If none does, the last is saved in the build folder for a look.
    [[nodiscard]] bool WaitForPicture(const std::function<bool(const Screenshot&)>& passes, double limit = 30) const;
    [[nodiscard]] std::string log() const { return m_Process.errors(); }
    [[nodiscard]] bool WaitForLog(std::string_view text, double limit = 30) const;
    /// The processor time that it has used, in seconds.
    [[nodiscard]] double cpuTime() const;

    /// Sends SIGTERM and gives the exit status; nothing if it does not end.
    std::optional<int> Quit();
    [[nodiscard]] ChildProcess& process() { return m_Process; }

private:
    /// On the desktop.
    [[nodiscard]] Area place() const;

    const VirtualDesktop& m_Desktop;
    TempFolder m_DataHome;
    ChildProcess m_Process;
    std::string m_Window;
    Area m_PlaceBeforeMinimising;
};

}  // namespace Testing
