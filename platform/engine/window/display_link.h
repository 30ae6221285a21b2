#pragma once

#include <atomic>

struct SDL_Window;
struct SDL_SysWMmsg;
struct _XDisplay;

namespace Platform {

/// Keeps the program alive when the X server that shows a window goes away, or the window goes without it. Xlib would
/// end the process from inside whatever call met the broken connection, or the request refused for a window that is no
/// more; with this, lost() turns true instead, so that the loop can quit in order. A broken connection is also marked
/// dead, so that later calls on it return at once. Nothing should use the window after that.
class DisplayLink {
public:
    /// Does nothing for a window that no X server shows. One link at a time.
    explicit DisplayLink(SDL_Window* window);
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;
    ~DisplayLink();

    /// Hears of the window's destruction, by another program, among the server's events.
    void Notice(const SDL_SysWMmsg& message);

    [[nodiscard]] bool lost() const { return m_Lost; }

private:
    _XDisplay* m_Display = nullptr;
    /// Its X id.
    unsigned long m_Window = 0;
    int (*m_UsualHandler)(_XDisplay*) = nullptr;
    std::atomic<bool> m_Lost = false;
};

}  // namespace Platform
