#include "engine/display/GlTextureCache.h"

#include "engine/resources/Asset.h"

#include <epoxy/gl.h>

namespace Engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [id, t] : textures_) {
        glDeleteTextures(1, &t.name);
        if (*t.alive) {
            t.texture->gpuHandle = 0;
        }
    }
}

unsigned int GlTextureCache::Name(const Texture2D& texture) {
    if (texture.gpuHandle != 0) {
        return static_cast<unsigned int>(texture.gpuHandle);
    }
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
    if (pixels.size() >= static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
    }
    target.gpuHandle = name;
    textures_[texture.GetInstanceID()] = {name, texture.LifeToken(), &target};
    return name;
}

void GlTextureCache::ReleaseFreed() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (*it->second.alive) {
            ++it;
        } else {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        }
    }
}

} // namespace Engine
