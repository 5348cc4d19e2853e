#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Mesh;

// The window's OpenGL copies of meshes: one vertex array per mesh, uploaded when first drawn and
// again whenever the mesh changed (Mesh::version), deleted once the mesh is freed. Vertices are
// interleaved: position, normal, texture coordinates (set 0) and colour; a missing channel reads
// as zeros (normals) or white (colours).
class GlMeshCache {
public:
    struct Range {
        int first;
        int count;
    };
    struct Entry {
        unsigned int vertexArray = 0, vertices = 0, indices = 0;
        uint64_t version = 0;
        std::vector<Range> subMeshes;
        std::shared_ptr<const bool> alive;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The up-to-date copy of the mesh, its vertex array bound.
    const Entry& Bind(const Mesh& mesh);
    void ReleaseFreed();

private:
    void Upload(const Mesh& mesh, Entry& entry);
    static void Delete(Entry& entry);
    std::map<uint64_t, Entry> meshes_; // by instance id
    std::vector<float> vertexScratch_;
    std::vector<uint32_t> indexScratch_;
};

} // namespace Engine
