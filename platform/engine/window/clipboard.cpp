/*
 * Reads and writes the desktop's clipboard through SDL while its video subsystem is initialised,
 * and otherwise a run-local string.
 */
#include "platform/engine/window/clipboard.h"

#include <memory>

#include <SDL.h>

#include "platform/base/core/run_local.h"

namespace Platform::Clipboard {
namespace {

struct OwnClipboard {
    std::string text;
};

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string text() {
    if (!HasDesktop()) return RunLocal<OwnClipboard>().text;
    // SDL hands over a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> held(SDL_GetClipboardText(), SDL_free);
    return held ? held.get() : "";
}

void setText(const std::string& text) {
    if (HasDesktop()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        RunLocal<OwnClipboard>().text = text;
    }
}

}  // namespace Platform::Clipboard
