/*
 * Starts a program on a virtual desktop, finds its window and drives it from outside with xdotool.
 * The constructor gives the program an isolated environment and stores the window's id, which the
 * later calls pass to the tools. Pictures are cut out of the desktop at the window's current
 * place, while logs and exit statuses come from the child process. Waiting goes through
 * Eventually.
 */
#include "tests/e2e/support/windowed_program.h"

#include <csignal>
#include <ctime>

#include <gtest/gtest.h>

namespace Testing {
namespace {

ChildProcess::Options ErrorsTo(ChildProcess::Options options, ChildProcess::ErrorStream errors) {
    options.errors = errors;
    return options;
}

int NumberAfter(const std::string& text, std::string_view label) {
    // Skips spaces before the number and stops after its digits, so "Width: 540" gives 540. A
    // label that is not in the text makes substr throw.
    return std::stoi(text.substr(text.find(label)).substr(label.size()));
}

}  // namespace

std::filesystem::path BuiltProgram(std::string_view name) {
    // The link leads to the running test program, so other programs are looked for in its folder,
    // whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::Options Isolated(ChildProcess::Options options, const std::filesystem::path& dataHome) {
    options.environment["XDG_DATA_HOME"] = dataHome;
    // Unlike the assignments around it, this keeps a driver that the caller has already chosen.
    options.environment.try_emplace("ALSOFT_DRIVERS", "null");
    options.environment["WAYLAND_DISPLAY"] = std::nullopt;
    options.environment["LD_PRELOAD"] = BuiltProgram("libkeep_libraries.so");
    // AddressSanitizer insists on being loaded first, and the library preloaded above would stand
    // before it, so that check is turned off.
    options.environment["ASAN_OPTIONS"] = "verify_asan_link_order=0";
    options.environment["LSAN_OPTIONS"] =
        "print_suppressions=0:suppressions=" + BuiltProgram("driver_leaks.supp").string();
    return options;
}

// The data folder is declared before the process and so exists when its path is put into the
// environment.
WindowedProgram::WindowedProgram(const VirtualDesktop& desktop, std::vector<std::string> command,
                                 ChildProcess::ErrorStream errors)
    : m_Desktop(desktop),
      m_Process(std::move(command), Isolated(ErrorsTo(desktop.options(), errors), m_DataHome.path())) {
    const auto isSettled = [this] {
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(m_Process.id())},
                            m_Desktop.options());
        if (search.Wait() == 0) m_Window = search.ReadLine();
        // Also stops when the program has ended, so that a crash at the start is reported at once
        // and not after 60 seconds.
        return !m_Window.empty() || m_Process.Wait(0);
    };
    if (!Eventually(isSettled, 60) || m_Window.empty())
        throw std::runtime_error("No window appeared. The log:\n" + log());
}

void WindowedProgram::Click(int x, int y) const {
    m_Desktop.Run({"xdotool", "mousemove", "--window", m_Window, std::to_string(x), std::to_string(y), "click", "1"});
}

void WindowedProgram::PressKey(const std::string& key) const {
    m_Desktop.Run({"xdotool", "windowfocus", "--sync", m_Window, "key", key});
}

void WindowedProgram::Resize(int width, int height) const {
    m_Desktop.Run({"xdotool", "windowmove", m_Window, "0", "0", "windowsize", "--sync", m_Window, std::to_string(width),
                   std::to_string(height)});
}

void WindowedProgram::Minimise() {
    // Restore compares against this place, so it has to be read while the window is still where it
    // belongs.
    m_PlaceBeforeMinimising = place();
    m_Desktop.Run({"xdotool", "windowminimize", "--sync", m_Window});
}

void WindowedProgram::Restore() const {
    m_Desktop.Run({"xdotool", "windowactivate", "--sync", m_Window});
    // The window manager slides it back.
    EXPECT_TRUE(Eventually([this] { return place() == m_PlaceBeforeMinimising; }));
}

void WindowedProgram::CloseWindow() const {
    PressKey("alt+F4");
}

void WindowedProgram::DestroyWindow() const {
    m_Desktop.Run({"xdotool", "windowclose", m_Window});
}

Area WindowedProgram::place() const {
    const std::string facts = m_Desktop.Run({"xwininfo", "-id", m_Window});
    return {NumberAfter(facts, "Absolute upper-left X:"), NumberAfter(facts, "Absolute upper-left Y:"),
            NumberAfter(facts, "Width:"), NumberAfter(facts, "Height:")};
}

// The place is asked anew each time, so the picture follows a window that was moved or resized.
Screenshot WindowedProgram::Capture() const {
    return m_Desktop.Capture(place());
}

bool WindowedProgram::WaitForPicture(const std::function<bool(const Screenshot&)>& passes, double limit) const {
    if (Eventually([&] { return passes(Capture()); }, limit)) return true;
    // This is one more capture, taken after the time ran out, and it is named after the running
    // test.
    Capture().Save(BuiltProgram(testing::UnitTest::GetInstance()->current_test_info()->name()).concat(".png"));
    return false;
}

bool WindowedProgram::WaitForLog(std::string_view text, double limit) const {
    return Eventually([&] { return log().find(text) != std::string::npos; }, limit);
}

double WindowedProgram::cpuTime() const {
    clockid_t clock = 0;
    timespec used{};
    // Asking for the clock fails once the process is gone, which is reported with its log rather
    // than as a time of 0.
    if (clock_getcpuclockid(m_Process.id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("The program has ended. The log:\n" + log());
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::optional<int> WindowedProgram::Quit() {
    m_Process.SendSignal(SIGTERM);
    return m_Process.Wait();
}

}  // namespace Testing
