/*
 * Reads and writes the system clipboard through SDL once its video part is running, and otherwise
 * a text held by the current Runtime, so copying and pasting also work without a window. The
 * choice is made anew on each call, and text does not pass between the two.
 */
#include "engine/device/SystemClipboard.h"

#include "engine/runtime/Runtime.h"

#include <SDL.h>

namespace Engine {

namespace {

struct MemoryClipboard {
    std::optional<std::string> text;
};

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::optional<std::string> SystemClipboard::GetText() {
    if (!HasSystemClipboard()) {
        return Runtime::Current().Local<MemoryClipboard>().text;
    }
    if (!SDL_HasClipboardText()) {
        return std::nullopt;
    }
    // SDL hands over an allocated copy, which must go back through SDL_free.
    char* text = SDL_GetClipboardText();
    std::optional<std::string> result;
    if (text) {
        result = std::string(text);
        SDL_free(text);
    }
    return result;
}

void SystemClipboard::SetText(const std::string& text) {
    if (!HasSystemClipboard()) {
        Runtime::Current().Local<MemoryClipboard>().text = text;
        return;
    }
    SDL_SetClipboardText(text.c_str());
}

} // namespace Engine
