/*
 * Keeps a GPU copy of each mesh that has been drawn, so that unchanged meshes cost only a bind.
 * Bind creates the copy on first use and calls Upload when the versions differ; ReleaseFreed drops
 * copies whose mesh is gone, which it learns from a shared life token instead of touching the
 * mesh. OpenGL calls are made throughout, the destructor included, so the context must outlive the
 * cache.
 */
#include "engine/display/GlMeshCache.h"

#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

namespace Engine {
namespace {

// Three for position, three for normal, two for texture coordinates and four for colour; the
// attribute sizes in Bind and the order written by Upload must agree with it.
constexpr int FloatsPerVertex = 12;

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : meshes_) {
        Delete(entry);
    }
}

void GlMeshCache::Delete(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
}

const GlMeshCache::Entry& GlMeshCache::Bind(const Mesh& mesh) {
    auto [it, added] = meshes_.try_emplace(mesh.GetInstanceID());
    Entry& entry = it->second;
    if (added) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertices);
        glGenBuffers(1, &entry.indices);
        glBindVertexArray(entry.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
        const GLsizei stride = FloatsPerVertex * sizeof(float);
        const int sizes[] = {3, 3, 2, 4};
        // Offsets run 0, 3, 6 and 8 floats, that is bytes 0, 12, 24 and 32 of a 48-byte vertex.
        size_t offset = 0;
        for (GLuint attribute = 0; attribute < 4; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[attribute]);
        }
        // The token is held by shared pointer, so it can still be read after the mesh has been
        // freed.
        entry.alive = mesh.LifeToken();
        Upload(mesh, entry);
    } else {
        glBindVertexArray(entry.vertexArray);
        if (entry.version != mesh.version()) {
            Upload(mesh, entry);
        }
    }
    return entry;
}

// The entry's vertex array must already be bound, because the index upload goes to whichever index
// buffer that array holds. Both scratch vectors are cleared but keep their capacity for the next
// mesh.
void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    vertexScratch_.clear();
    vertexScratch_.reserve(positions.size() * FloatsPerVertex);
    for (size_t i = 0; i < positions.size(); ++i) {
        // A channel is either empty or has one value per position.
        Vector3 n = normals.empty() ? Vector3::zero() : normals[i];
        Vector2 uv = uvs.empty() ? Vector2::zero() : uvs[i];
        Color c = colors.empty() ? Color::white() : colors[i];
        vertexScratch_.insert(vertexScratch_.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z,
                                                     uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    indexScratch_.clear();
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& triangles = mesh.GetTriangles(s);
        // Sub-meshes share one index buffer: with 36 and 6 indices their ranges are {0, 36} and
        // {36, 6}.
        entry.subMeshes.push_back({static_cast<int>(indexScratch_.size()), static_cast<int>(triangles.size())});
        indexScratch_.insert(indexScratch_.end(), triangles.begin(), triangles.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float)),
                 vertexScratch_.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(uint32_t)),
                 indexScratch_.data(), GL_DYNAMIC_DRAW);
    entry.version = mesh.version();
}

void GlMeshCache::ReleaseFreed() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (*it->second.alive) {
            ++it;
        } else {
            Delete(it->second);
            it = meshes_.erase(it);
        }
    }
}

} // namespace Engine
