#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Engine {

class RenderTexture;
class Texture2D;

// The window's OpenGL copies of textures, shared by the scene and the canvases: a texture is
// uploaded when first drawn (its name kept in Texture2D::gpuHandle) and its copy deleted once the
// texture is freed. A render texture gets storage of its size and a framebuffer to draw into.
class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    unsigned int Name(const Texture2D& texture);
    // The framebuffer drawing into a render texture (its colour texture and depth buffer made on
    // first use, and deleted with the texture's copy).
    unsigned int Framebuffer(const RenderTexture& texture);
    // Deletes the copies of textures freed since the last call.
    void ReleaseFreed();

private:
    struct Uploaded {
        unsigned int name;
        unsigned int framebuffer = 0;
        unsigned int depth = 0;
        std::shared_ptr<const bool> alive;
        Texture2D* texture;
    };
    std::map<uint64_t, Uploaded> textures_; // by instance id
};

} // namespace Engine
