/*
 * Loads one DejaVu face from a fixed system path into the current ImGui atlas, and turns a missing
 * file into a warning and a null result.
 */
#include "engine/gui/GuiFonts.h"

#include "engine/log/Log.h"

#include <filesystem>
#include <imgui.h>
#include <string>

namespace Engine {
namespace {

constexpr const char* RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Latin with its extensions, general punctuation, currency signs and arrows.
const ImWchar GlyphRanges[] = {0x0020, 0x024F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};

} // namespace

ImFont* AddUiFont(bool bold, float pixels) {
    const char* path = bold ? BoldFont : RegularFont;
    // Checked first because ImGui by default asserts on a font file it can't open.
    if (!std::filesystem::exists(path)) {
        Log::Warning(std::string("UI font not found: ") + path + " (install fonts-dejavu-core)");
        return nullptr;
    }
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    // ImGui keeps the pointer to the ranges, so they must outlive the atlas build, as a namespace
    // constant does.
    return ImGui::GetIO().Fonts->AddFontFromFileTTF(path, pixels, &config, GlyphRanges);
}

} // namespace Engine
