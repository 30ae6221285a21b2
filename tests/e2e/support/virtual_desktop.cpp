/*
 * Runs a private X server and reads pictures straight from the file in which it keeps its screen.
 * The constructor starts the server and learns its display number, which programs then receive
 * through options(). A window manager is started only on request, and Eventually is the polling
 * loop for whatever takes time to appear.
 */
#include "tests/e2e/support/virtual_desktop.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <X11/XWDFile.h>
#include <arpa/inet.h>
#include <fmt/format.h>

namespace Testing {

// With -displayfd 1 the server picks a free display and writes its number to standard output once
// it is ready, so ReadLine also waits for the start. The folder must exist before the server, and
// the server before the name, which the order of the members ensures.
VirtualDesktop::VirtualDesktop(int width, int height)
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
                m_Folder.path(), "-nolisten", "tcp", "-noreset", "-nocursor"}),
      m_Display(":" + m_Server.ReadLine()) {}

void VirtualDesktop::StartWindowManager() {
    ChildProcess::Options settings = options();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) settings.environment[name] = m_Folder.path();
    m_WindowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"}, settings);
    // Openbox runs the echo as its startup command, so this line shows that it is up.
    while (m_WindowManager->ReadLine() != "ready") {
    }
}

Screenshot VirtualDesktop::Capture(Area area) const {
    // The server keeps its picture in this file: a big-endian header, a colour map, and rows of blue, green, red,
    // unused.
    std::ifstream file(m_Folder.path() / "Xvfb_screen0", std::ios::binary);
    // This throws at once if the file did not open, and later if a read comes up short.
    file.exceptions(std::ios::failbit);
    XWDFileHeader header{};
    file.read(reinterpret_cast<char*>(&header), sz_XWDheader);
    const std::streamoff start = ntohl(header.header_size) + ntohl(header.ncolors) * sz_XWDColor;
    // Clips at the right and bottom edges only: an area at x = 1000 with a width of 540 keeps 280
    // columns of a 1280 desktop.
    const int width = std::min(area.width, static_cast<int>(ntohl(header.pixmap_width)) - area.x);
    const int height = std::min(area.height, static_cast<int>(ntohl(header.pixmap_height)) - area.y);

    std::vector<Platform::Color32> pixels(static_cast<std::size_t>(width * height));
    for (std::streamoff y = 0; y < height; ++y) {
        file.seekg(start + (area.y + y) * ntohl(header.bytes_per_line) + area.x * 4);
        file.read(reinterpret_cast<char*>(pixels.data() + y * width), width * 4);
    }
    // The raw bytes landed in the order r, g, b, so r holds blue and b holds red until they are
    // swapped here. The unused byte becomes full opacity.
    for (Platform::Color32& pixel : pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
    return {width, std::move(pixels)};
}

// The condition is asked before the clock, so it is tried at least once, even with a limit of 0.
bool Eventually(const std::function<bool()>& done, double limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return true;
}

}  // namespace Testing
