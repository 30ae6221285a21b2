#pragma once

#include <atomic>

struct SDL_Window;
struct _XDisplay;

namespace Platform {

/// Keeps the program alive when the X server that shows a window goes away. Xlib would end the process from inside
/// whatever call met the broken connection; with this, the connection is marked dead instead, later calls on it return
/// at once, and lost() turns true, so that the loop can quit in order. Nothing should use the window after that.
class DisplayLink {
public:
    /// Does nothing for a window that no X server shows.
    explicit DisplayLink(SDL_Window* window);
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;
    ~DisplayLink();

    [[nodiscard]] bool lost() const { return m_Lost; }

private:
    _XDisplay* m_Display;
    int (*m_UsualHandler)(_XDisplay*) = nullptr;
    std::atomic<bool> m_Lost = false;
};

}  // namespace Platform
