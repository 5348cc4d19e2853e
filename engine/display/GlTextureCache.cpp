/*
 * Gives textures their OpenGL copies on first use and, for render textures, a framebuffer to draw
 * into. The name is stored in the texture's gpuHandle, which lets Name return early, while the map
 * records what has to be deleted. A shared life token tells whether the texture behind an entry
 * still exists, so it is checked before the stored pointer is used.
 */
#include "engine/display/GlTextureCache.h"

#include "engine/render/RenderTexture.h"
#include "engine/resources/Asset.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {

// Plain textures have neither framebuffer nor depth buffer, so zero names are skipped.
void DeleteCopy(unsigned int name, unsigned int framebuffer, unsigned int depth) {
    glDeleteTextures(1, &name);
    if (framebuffer) {
        glDeleteFramebuffers(1, &framebuffer);
    }
    if (depth) {
        glDeleteRenderbuffers(1, &depth);
    }
}

} // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, t] : textures_) {
        DeleteCopy(t.name, t.framebuffer, t.depth);
        // A texture that outlives the cache gets its handle reset, or it would go on offering a
        // deleted name.
        if (*t.alive) {
            t.texture->gpuHandle = 0;
        }
    }
}

unsigned int GlTextureCache::Name(const Texture2D& texture) {
    if (texture.gpuHandle != 0) {
        return static_cast<unsigned int>(texture.gpuHandle);
    }
    // Callers hold textures as const; the cast is there to record the handle.
    auto& target = const_cast<Texture2D&>(texture);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint wrap = texture.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto& pixels = texture.pixels();
    // A render texture gets storage without pixels, since the cameras fill it.
    if (dynamic_cast<const RenderTexture*>(&texture)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    } else if (pixels.size() >= static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    target.gpuHandle = name;
    textures_[texture.GetInstanceID()] = {name, 0, 0, texture.LifeToken(), &target};
    return name;
}

unsigned int GlTextureCache::Framebuffer(const RenderTexture& texture) {
    // Name comes first because it creates both the colour texture and the map entry extended
    // below.
    const unsigned int color = Name(texture);
    Uploaded& copy = textures_[texture.GetInstanceID()];
    if (copy.framebuffer) {
        return copy.framebuffer;
    }
    glGenFramebuffers(1, &copy.framebuffer);
    // The new framebuffer stays bound on return, whereas a cached one is not bound at all, so
    // callers bind the result themselves.
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // Zero means no depth buffer; 1 to 16 bits give a 16-bit one and anything above gives 24 bits.
    if (texture.depth() > 0) {
        glGenRenderbuffers(1, &copy.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, texture.depth() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              texture.width(), texture.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
    }
    return copy.framebuffer;
}

void GlTextureCache::ReleaseFreed() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (*it->second.alive) {
            ++it;
        } else {
            // The texture is already gone, so its handle is not reset here; only the OpenGL
            // objects and the entry go.
            DeleteCopy(it->second.name, it->second.framebuffer, it->second.depth);
            it = textures_.erase(it);
        }
    }
}

} // namespace Engine
