#include "platform/engine/window/display_link.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include "platform/base/diagnostics/log_sink.h"

namespace Platform {
namespace {

/// In place of Xlib's, which prints much the same and lets the process end.
int ReportBrokenConnection(Display* display) {
    LogSink::Write(LogType::Warning, fmt::format("The connection to the display {} was lost.", DisplayString(display)));
    return 0;
}

/// Runs after the handler above. That it returns leaves the connection dead, rather than ending the process.
void MarkLost(Display* /*display*/, void* lost) {
    static_cast<std::atomic<bool>*>(lost)->store(true);
}

Display* X11DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

DisplayLink::DisplayLink(SDL_Window* window) : m_Display(X11DisplayOf(window)) {
    if (!m_Display) return;
    m_UsualHandler = XSetIOErrorHandler(&ReportBrokenConnection);
    XSetIOErrorExitHandler(m_Display, &MarkLost, &m_Lost);
}

DisplayLink::~DisplayLink() {
    if (!m_Display) return;
    // Xlib's own exit again, since the flag goes with this object.
    XSetIOErrorExitHandler(m_Display, nullptr, nullptr);
    XSetIOErrorHandler(m_UsualHandler);
}

}  // namespace Platform
