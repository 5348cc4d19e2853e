/*
 * Passes clipboard reads and writes straight to the engine's system clipboard and keeps no copy of
 * the text.
 */
#include "utilities/platform/Clipboard.h"

#include "engine/device/SystemClipboard.h"

namespace Common::Utils {

std::optional<std::string> Clipboard::clipBoard() {
    return Engine::SystemClipboard::GetText();
}

void Clipboard::SetClipBoard(const std::string& text) {
    Engine::SystemClipboard::SetText(text);
}

} // namespace Common::Utils
