#pragma once

#include "engine/display/GlProgram.h"
#include "engine/display/ImGuiCanvasRenderer.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;

// Draws the canvases in the world into the scene a camera has just drawn: each one's ImGui
// geometry carried from its plane into the camera's view, tested against the scene's depth (so
// nearer geometry covers it) without writing depth, alpha-blended, farthest canvas first.
class GlCanvasPass {
public:
    GlCanvasPass();
    ~GlCanvasPass();
    GlCanvasPass(const GlCanvasPass&) = delete;
    GlCanvasPass& operator=(const GlCanvasPass&) = delete;

    // The canvases of this frame that `camera` shows: a screen-space-camera canvas by its own
    // camera only, a world canvas by every camera that draws its layer.
    void Draw(const std::vector<ImGuiCanvasRenderer::WorldCanvas>& canvases, const Camera& camera,
              const Matrix4x4& worldToClip);

private:
    std::unique_ptr<GlProgram> program_;
    int listToClip_ = -1, clip_ = -1, texture_ = -1;
    unsigned int vertexArray_ = 0, vertices_ = 0, indices_ = 0;
};

} // namespace Engine
