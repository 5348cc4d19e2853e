#pragma once

#include "engine/ui/UIDrawList.h"

#include <cstdint>

struct ImDrawList;
struct ImFont;

namespace Engine {

class GlTextureCache;

// Draws the canvases into Dear ImGui's background draw list (beneath every ImGui window, above
// the 3-D frame). Textures come from the window's texture cache. Text uses DejaVu Sans (regular
// and bold) rasterised once at a large size and scaled.
class ImGuiCanvasRenderer final : public UIDrawList {
public:
    // Adds the fonts to ImGui's atlas (before its first frame); a missing font file is logged and
    // the default ImGui font is used instead.
    explicit ImGuiCanvasRenderer(GlTextureCache& textures);
    ~ImGuiCanvasRenderer() override;
    ImGuiCanvasRenderer(const ImGuiCanvasRenderer&) = delete;
    ImGuiCanvasRenderer& operator=(const ImGuiCanvasRenderer&) = delete;

    // Draws every canvas of the running runtime for this frame.
    void DrawCanvases();

    void Shape(const std::vector<UIVertex>& fan, const Color& color, const Texture2D* texture) override;
    void Text(const UITextRun& run) override;
    void PushClipRect(const Rect& screenRect) override;
    void PopClipRect() override;

private:
    float Flip(float y) const { return screenHeight_ - y; }

    ImDrawList* list_ = nullptr;
    float screenHeight_ = 0;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    GlTextureCache& textures_;
};

} // namespace Engine
