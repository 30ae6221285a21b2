// The yardstick of the game's window: SDL2 and OpenGL ES set up as the game sets them up, and a frame that only
// clears and swaps.
//
// bench_bare_window FRAMES: says "first-frame" once the first picture is up, then swaps FRAMES more as fast as it
// can and says how long one took and how much memory the process held at its peak.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

SDL_Window* OpenWindow(SDL_GLContext& context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // As the game does: multisampled where the driver has it.
    for (const int samples : {4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                              kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        if (!window) continue;
        context = SDL_GL_CreateContext(window);
        if (context) return window;
        SDL_DestroyWindow(window);
    }
    return nullptr;
}

void Frame(SDL_Window* window) {
    glClearColor(0.4f, 0.7f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GLContext context = nullptr;
    SDL_Window* window = OpenWindow(context);
    if (!window) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(0);

    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    Frame(window);
    std::printf("first-frame\n");
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        Frame(window);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frame-ms %.3f\npeak-rss-kb %ld\n", took.count() / frames, usage.ru_maxrss);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
