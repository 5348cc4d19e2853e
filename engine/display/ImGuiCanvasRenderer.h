#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/object/EngineObject.h"
#include "engine/ui/UIDrawList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace Engine {

class GlTextureCache;

// Draws the canvases with Dear ImGui draw lists: those drawn in screen pixels into ImGui's
// background list (beneath every ImGui window, above the 3-D frame), each canvas in the world
// into a list of its own, in its plane's units, which the scene pass draws with the scene's depth.
// Textures come from the window's texture cache. Text uses DejaVu Sans (regular and bold)
// rasterised once at a large size and scaled.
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

    // A canvas in the world drawn this frame: its geometry, in ImGui's coordinates of its plane
    // (y down), and the matrix from those to the world.
    struct WorldCanvas {
        const Canvas* canvas;
        const ImDrawList* list;
        Matrix4x4 listToWorld;
    };
    const std::vector<WorldCanvas>& worldCanvases() const { return drawnInWorld_; }

    void BeginCanvas(const Canvas& canvas) override;
    void EndCanvas() override;
    void Shape(const std::vector<UIVertex>& fan, const Color& color, const Texture2D* texture) override;
    void Text(const UITextRun& run) override;
    void PushClipRect(const Rect& screenRect) override;
    void PopClipRect() override;

private:
    float Flip(float y) const { return screenHeight_ - y; }
    // One line glyph by glyph, with the run's letter spacing and curve; `start` is its top-left in
    // ImGui's coordinates and `width` its drawn width.
    void DrawShapedLine(ImFont* font, float size, ImVec2 start, float width, unsigned int col, const char* begin,
                        const char* end, const UITextRun& run);

    ImDrawList* list_ = nullptr;
    float screenHeight_ = 0;
    // One list per canvas in the world, kept from frame to frame while the canvas lives.
    struct OwnList {
        Ref<Canvas> canvas;
        std::unique_ptr<ImDrawList> list;
    };
    std::map<uint64_t, OwnList> worldLists_;
    std::vector<WorldCanvas> drawnInWorld_;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    GlTextureCache& textures_;
};

} // namespace Engine
