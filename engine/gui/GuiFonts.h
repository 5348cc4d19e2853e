#pragma once

struct ImFont;

namespace Engine {

// The interface's fonts, DejaVu Sans regular and bold, added to the atlas of the current Dear
// ImGui context, rasterised once at `pixels` and scaled to every text size. A missing font file
// is logged and answers nullptr (the context's default font is then used).
ImFont* AddUiFont(bool bold, float pixels);

} // namespace Engine
