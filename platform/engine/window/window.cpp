/*
 * Opens an SDL window with an OpenGL ES 3.0 context and joins it to the engine: SDL's events
 * become input, focus and pause calls, and a finished frame is swapped onto the window. Window
 * forwards to Desktop, which owns SDL, the window, its context and the drawing device. On each
 * turn the main loop polls events, which also applies the Application's settings, and then runs a
 * frame or, while minimised, waits. Once the display link reports the window lost, polling asks
 * the application to quit, and the destructor leaves SDL's objects unreleased.
 */
#include "platform/engine/window/window.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/application.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/gl/gl_device.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/screen.h"
#include "platform/engine/window/display_link.h"
#include "platform/engine/window/window_size.h"
#include "platform/host/host.h"
#include "platform/host/url_opener.h"

namespace Platform {
namespace {

constexpr int kUsualRefreshRate = 60;
/// Room for the title bar.
constexpr int kFrameHeight = 40;

/// Whether the system lacked what a connection takes, so that a display may well be there.
bool ForWantOfResources(int cause) {
    return cause == EMFILE || cause == ENFILE || cause == ENOMEM || cause == EAGAIN;
}

// Keeps SDL running for as long as it lives. Desktop declares it ahead of the window, so that SDL
// starts before the window is made and quits after it is destroyed. The hints are set first
// because SDL_Init already acts on them.
struct Video {
    Video() {
        // Left to choose, SDL falls back on drivers that show nothing.
        const bool onWayland = !std::getenv("DISPLAY") && std::getenv("WAYLAND_DISPLAY");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, onWayland ? "wayland" : "x11");
        // Otherwise SDL may put in its own handlers for SIGINT and SIGTERM, which the program
        // catches itself to end the main loop.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Desktop handles mouse events and no touch events, so a touch has to arrive as a mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            // What the connection to the display met, as the attempt left it.
            const int cause = errno;
            // Copied before SDL_Quit, which may clear SDL's message.
            const std::string reason = SDL_GetError();
            SDL_Quit();
            if (ForWantOfResources(cause)) {
                throw std::runtime_error(fmt::format("No window could be opened ({}: {}): mend that, and start again.",
                                                     reason, std::strerror(cause)));
            }
            throw std::runtime_error(fmt::format(
                "There is no display to open a window on ({}): start it from a desktop, or set DISPLAY.", reason));
        }
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (!m_Abandoned) SDL_Quit();
    }

    /// For a display that has gone: SDL would close its connections to it, and Xlib end the process on one of them.
    void Abandon() { m_Abandoned = true; }

private:
    bool m_Abandoned = false;
};

// The context is declared after the window so that it is destroyed first, while its window still
// exists.
struct GlWindow {
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

// If the bounds cannot be had, the starting rectangle stands and gives the full 540 by 960. A
// usable area of 1366 by 768 loses 40 to the title bar, and the 728 left give a window of 409 by
// 728.
glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{0, 0, kLargestWindowSide, kLargestWindowSide};
    SDL_GetDisplayUsableBounds(0, &usable);
    return DefaultWindowSize({usable.w, usable.h - kFrameHeight});
}

// Tries for four samples a pixel, then for none. The pixel format is settled when the window is
// created, so the attributes come first and the second try needs a new window; the first one is
// destroyed as `made` goes out of scope.
GlWindow OpenGlWindow(glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const int samples : {4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        GlWindow made;
        made.window.reset(SDL_CreateWindow(Host::appName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           size.x, size.y,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (made.window) made.context.reset(SDL_GL_CreateContext(made.window.get()));
        if (made.context) return made;
    }
    throw std::runtime_error(fmt::format(
        "OpenGL ES 3.0 is not available ({}): install a graphics driver, such as libgl1-mesa-dri.", SDL_GetError()));
}

/// SDL starts the desktop's opener with the address as its one argument, so no shell reads it.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogSink::Write(LogType::Error, "The browser could not be started.");
}

// Codes from 1 to 127 carry over by their number, and the function keys by their distance from F1:
// SDLK_F3 becomes KeyCode::F1 plus 2. Both need KeyCode to keep SDL's order without gaps. A key
// with no counterpart gives None, which the keyboard handler drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    const auto inRun = [key](SDL_Keycode first, KeyCode firstCode) {
        return static_cast<KeyCode>(static_cast<int>(firstCode) + key - first);
    };
    if (key >= SDLK_F1 && key <= SDLK_F12) return inRun(SDLK_F1, KeyCode::F1);
    if (key > 0 && key <= SDLK_DELETE) return inRun(0, KeyCode::None);
    switch (key) {
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        default: return KeyCode::None;
    }
}

}  // namespace

class Window::Desktop {
public:
    Desktop(Engine& engine, std::optional<glm::ivec2> size)
        : m_Engine(engine), m_Gl(OpenGlWindow(size ? *size : SizeForDisplay())), m_Link(window()) {
        SDL_SetWindowMinimumSize(window(), kSmallestWindowSide, kSmallestWindowSide);
        // Done by hand once, so that Screen and the pointer's mapping are right before any size
        // event comes.
        FitPicture();
        Rendering::S().setDevice(&m_Device);
        UrlOpener::SetBrowser(&OpenInBrowser);
    }
    ~Desktop() {
        // Rendering was given a pointer to m_Device, which is destroyed soon after this body ends.
        Rendering::S().setDevice(nullptr);
        if (!m_Link.lost()) return;
        // Nothing may talk to a server that has gone, nor ask it about a window that has, so the window, its context
        // and SDL are left to the process's end. The context stays current for the drawing device to let go of what it
        // holds.
        static_cast<void>(m_Gl.context.release());
        static_cast<void>(m_Gl.window.release());
        m_Video.Abandon();
    }

    [[nodiscard]] SDL_Window* window() const { return m_Gl.window.get(); }
    [[nodiscard]] bool isMinimised() const { return m_Minimised; }
    [[nodiscard]] bool windowLost() const { return m_Link.lost(); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_SYSWMEVENT: return m_Link.Notice(*event.syswm.msg);
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Handle(event.key);
            default: return;
        }
    }

    void ApplySettings() {
        const Application& wishes = Application::S();
        // The exchange stores the new count and hands back the old one, so SDL is called only on a
        // change.
        if (std::exchange(m_SwapInterval, wishes.vSyncCount) != wishes.vSyncCount)
            SDL_GL_SetSwapInterval(m_SwapInterval);
        const bool maySleep = wishes.sleepTimeout != Application::kNeverSleep;
        if (maySleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
            maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        }
    }

    void RunFrame() {
        m_Engine.Frame(m_Draw);
        // Only now, so that end-of-frame routines can capture the picture.
        SDL_GL_SwapWindow(window());
    }

private:
    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: return FitPicture();
            case SDL_WINDOWEVENT_FOCUS_GAINED: return m_Engine.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return m_Engine.SetFocused(false);
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
            default: return;
        }
    }

    // Only the left button counts. A press on a side bar is dropped, but a release is passed on
    // wherever it lands, so that a drag ending over a bar does not leave the button held.
    void Handle(const SDL_MouseButtonEvent& event) const {
        const Vector2 point = ToScreen(event.x, event.y);
        const bool held = event.state == SDL_PRESSED;
        const bool onBar = point.x < 0 || point.x > Screen::size().x;
        if (event.button == SDL_BUTTON_LEFT && !(held && onBar)) Input::FeedPointerButton(point, held);
    }

    static void Handle(const SDL_KeyboardEvent& event) {
        const KeyCode key = ToKeyCode(event.keysym.sym);
        if (key != KeyCode::None && event.repeat == 0) Input::FeedKey(key, event.state == SDL_PRESSED);
    }

    // Sets both the flag that stops the main loop from running frames and the engine's pause. A
    // hidden window counts as minimised too.
    void SetMinimised(bool minimised) {
        m_Minimised = minimised;
        m_Engine.SetPaused(minimised);
    }

    // Events count in points and drawing in pixels, which differ on a high-density display, hence
    // the ratio; the maximum with 1 avoids a division by zero. A window of 1600 by 900 pixels gets
    // a picture of 506 by 900, whose corner lies 547 pixels from the left.
    void FitPicture() {
        glm::ivec2 points;
        glm::ivec2 pixels;
        SDL_GetWindowSize(window(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window(), &pixels.x, &pixels.y);
        const glm::ivec2 picture = PictureSize(pixels);
        Screen::Resize(picture.x, picture.y);
        m_PictureCorner = (pixels - picture) / 2;
        m_PixelsPerPoint = Vector2(pixels) / Vector2(glm::max(points, 1));
    }

    /// The middle of the window's point, which counts from the top.
    [[nodiscard]] Vector2 ToScreen(int x, int y) const {
        // The picture is as high as the window, so only x needs the corner taken off, while y is
        // turned to count from the bottom. In that same window, at one pixel a point, (800, 0)
        // becomes (253.5, 899.5).
        const Vector2 pixel = (Vector2(x, y) + 0.5f) * m_PixelsPerPoint;
        return {pixel.x - static_cast<float>(m_PictureCorner.x), Screen::size().y - pixel.y};
    }

    Engine& m_Engine;
    Video m_Video;
    GlWindow m_Gl;
    DisplayLink m_Link;
    // Declared after m_Gl so that it is destroyed while the context still exists.
    Gl::Device m_Device;
    glm::ivec2 m_PictureCorner{0};
    Vector2 m_PixelsPerPoint{1};
    // Differs from a count of 0 or more, so that the first ApplySettings passes even a 0 on to
    // SDL.
    int m_SwapInterval = -1;
    bool m_Minimised = false;
    /// Made once, since making it allocates.
    Action m_Draw = [this] {
        m_Device.BeginFrame(m_PictureCorner);
        Rendering::S().DrawFrame();
    };
};

Window::Window(Engine& engine, std::optional<glm::ivec2> size) : m_Desktop(std::make_unique<Desktop>(engine, size)) {}

// Defined here because destroying m_Desktop needs the complete Desktop, which the header only
// declares.
Window::~Window() = default;

// The texture's rows run from the bottom up and SDL's from the top down, so the loop takes the
// last remaining row each time. The surface borrows topFirst's memory instead of copying it, so
// the vector must outlive it.
void Window::SetIcon(const Texture& icon) {
    std::vector<Color32> topFirst;
    const auto width = static_cast<std::size_t>(icon.width());
    for (auto rest = icon.pixels(); !rest.empty(); rest = rest.first(rest.size() - width)) {
        topFirst.insert(topFirst.end(), rest.end() - icon.width(), rest.end());
    }
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), icon.width(), icon.height(), 32, icon.width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(m_Desktop->window(), surface.get());
}

void Window::PollEvents() {
    // The window or the display may also have gone in the last frame's swap, or while waiting.
    for (SDL_Event event; !m_Desktop->windowLost() && SDL_PollEvent(&event) != 0;) m_Desktop->Handle(event);
    // Ends the game as closing the window does, without another word to the display.
    if (m_Desktop->windowLost()) return Application::Quit();
    m_Desktop->ApplySettings();
}

// With no event to fill in, SDL leaves what woke it in the queue for the next PollEvents. A wait
// of 0.2 seconds becomes 200 milliseconds.
void Window::WaitForEvents(double seconds) {
    SDL_WaitEventTimeout(nullptr, SaturatingCast(seconds * 1000));
}

void Window::RunFrame() {
    m_Desktop->RunFrame();
}

bool Window::isMinimised() const {
    return m_Desktop->isMinimised();
}

// The result is always positive, as the main loop divides by a rate made from it. SDL gives 0 for
// an unknown rate, and a failed query leaves the zeroed mode; both fall back to 60.
int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Desktop->window()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace Platform
