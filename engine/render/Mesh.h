#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"
#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Mesh;

// One source of a mesh merge: a sub-mesh of a mesh placed by a matrix.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform;
};

// Triangle geometry in the owner's local space: vertex positions, one or more sub-meshes of
// triangles (index triples; a renderer draws sub-mesh i with its material i), and optional
// per-vertex normals, tangents, four texture-coordinate sets and colours (each empty, or one per
// vertex). Front faces wind clockwise seen from the front, in the engine's left-handed space.
class Mesh : public Asset {
public:
    static constexpr int UVChannels = 4;

    explicit Mesh(std::string name = {}) : Asset(std::move(name)), subMeshes_(1) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Replaces the positions and recomputes the bounds. Attributes and triangles that no longer
    // fit the vertex count are cleared.
    void SetVertices(std::vector<Vector3> vertices);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // At least one; new sub-meshes start empty, dropped ones lose their triangles.
    void SetSubMeshCount(int count);
    // The triangles of every sub-mesh, in sub-mesh order.
    std::vector<int> triangles() const;
    // std::out_of_range for a sub-mesh that does not exist.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Sets sub-mesh 0 and makes it the only one. std::invalid_argument unless the count is a
    // multiple of three and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    // Sets one sub-mesh (std::out_of_range when it does not exist), checked as above.
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Vector2>& uv() const { return uvs_[0]; }
    // Texture coordinates of set 0 to 3 (std::out_of_range otherwise).
    const std::vector<Vector2>& GetUVs(int channel) const;
    const std::vector<Color>& colors() const { return colors_; }
    // std::invalid_argument unless empty or one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    void SetTangents(std::vector<Vector4> tangents);
    void SetUV(std::vector<Vector2> uv) { SetUVs(0, std::move(uv)); }
    void SetUVs(int channel, std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);

    // Smooth normals: each vertex gets the normalised, area-weighted sum of the face normals of
    // the triangles that use it (a vertex used by none gets the zero vector).
    void RecalculateNormals();

    // The box around the vertices (a zero box at the origin for no vertices).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

    // Raised by every change, so drawing knows when to upload the geometry again.
    uint64_t version() const { return version_; }

    // A new mesh merging the sources. With mergeSubMeshes all their triangles form one sub-mesh,
    // otherwise each source becomes a sub-mesh of its own, in order. Every source brings all its
    // vertices; with useMatrices positions (and normals and tangents, normalised) are carried by
    // its matrix. A channel that some source has is filled with zeros for the sources without it.
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& sources, bool mergeSubMeshes,
                                         bool useMatrices);

private:
    void CheckTriangles(const std::vector<int>& triangles) const;
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<std::vector<int>> subMeshes_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::array<std::vector<Vector2>, UVChannels> uvs_;
    std::vector<Color> colors_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

} // namespace Engine
