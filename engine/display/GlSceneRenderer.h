#pragma once

#include "engine/display/GlMeshCache.h"
#include "engine/display/GlProgram.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Camera;
class GlTextureCache;
struct DrawItem;
struct Matrix4x4;

// Draws the 3-D scene with OpenGL 3.3 core: every enabled camera in ascending depth clears as
// its flags say and draws what CollectDrawItems gives it, lit by the current light and the
// active scene's ambient colour, fog and sky; the cameras with a target texture draw into it
// first. Needs a current context.
class GlSceneRenderer {
public:
    explicit GlSceneRenderer(GlTextureCache& textures);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Called once per camera after its scene, with the depth buffer still holding it, to draw
    // what lies in the scene but is not a renderer (the canvases in the world).
    using AfterCamera = std::function<void(const Camera& camera, const Matrix4x4& worldToClip)>;
    // Draws one frame into the bound framebuffer of `width` x `height` pixels.
    void Draw(int width, int height, const AfterCamera& afterCamera);

private:
    void DrawCamera(const Camera& camera, const AfterCamera& afterCamera);
    void UploadFrame(const Camera& camera);
    void DrawItemNow(const DrawItem& item);

    GlTextureCache& textures_;
    GlMeshCache meshes_;
    std::unique_ptr<GlProgram> program_;
    unsigned int frameBuffer_ = 0;
    struct Uniforms {
        int model, normalMatrix, mainTexST, color, emission, lit, hasTexture, fogTint, mainTex;
    } uniforms_{};
    float fogTint_[3] = {0, 0, 0};
};

} // namespace Engine
