#include "platform/engine/window/display_link.h"

#include <utility>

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

/// The window whose refused requests mean that it has gone. Not run-local, since Xlib's handler belongs to the
/// process; it runs on the thread that talks to the server, the main one.
struct Watched {
    XID window = None;
    std::atomic<bool>* lost = nullptr;
    XErrorHandler usualHandler = nullptr;
};
Watched watched;

void MarkWindowGone() {
    if (!watched.lost->exchange(true)) LogSink::Write(LogType::Warning, "The window was destroyed by another program.");
}

/// A request on a window that another program destroyed, such as the next frame's picture, is refused. Xlib's own
/// handler would end the process; any other refusal still goes to it. SDL talks to the server over more than one
/// connection, so the refusal may come on any of them: the window's id is the same on all.
int ReportRefusedRequest(Display* display, XErrorEvent* error) {
    if (error->resourceid != watched.window) return watched.usualHandler(display, error);
    MarkWindowGone();
    return 0;
}

}  // namespace

DisplayLink::DisplayLink(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    m_Display = info.info.x11.display;
    m_Window = info.info.x11.window;
    m_UsualHandler = XSetIOErrorHandler(&ReportBrokenConnection);
    XSetIOErrorExitHandler(m_Display, &MarkLost, &m_Lost);
    watched = {m_Window, &m_Lost, XSetErrorHandler(&ReportRefusedRequest)};
    // For the destruction, which SDL passes on only as the server's own event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

DisplayLink::~DisplayLink() {
    if (!m_Display) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    // Xlib's own handlers again, since the flag goes with this object.
    XSetErrorHandler(std::exchange(watched, {}).usualHandler);
    XSetIOErrorExitHandler(m_Display, nullptr, nullptr);
    XSetIOErrorHandler(m_UsualHandler);
}

void DisplayLink::Notice(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == m_Window) MarkWindowGone();
}

}  // namespace Platform
