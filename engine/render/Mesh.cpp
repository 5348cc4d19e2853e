/*
 * Keeps positions, per-vertex channels and sub-mesh indices consistent with each other. Positions
 * come first: the other setters check their input against the current vertex count and throw
 * before storing anything, while SetVertices clears what no longer fits. Every setter ends by
 * raising the version. Combine works in two passes, first checking the sources and finding which
 * channels are needed, then appending them one after another with shifted indices.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace Engine {
namespace {

// An empty list passes because it stands for a channel the mesh does not have. For 24 vertices,
// only 0 or 24 values are accepted.
template <class T> void CheckPerVertex(const std::vector<T>& values, size_t vertexCount, const char* what) {
    if (!values.empty() && values.size() != vertexCount) {
        throw std::invalid_argument(std::string("Mesh ") + what + ": " + std::to_string(values.size()) +
                                    " values for " + std::to_string(vertexCount) + " vertices");
    }
}

template <class T> void ClearUnlessPerVertex(std::vector<T>& values, size_t vertexCount) {
    if (values.size() != vertexCount) {
        values.clear();
    }
}

void CheckChannel(int channel) {
    if (channel < 0 || channel >= Mesh::UVChannels) {
        throw std::out_of_range("Mesh uv set " + std::to_string(channel) + " does not exist (0 to 3)");
    }
}

} // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Only the counts are compared, so replacing 24 positions with 24 others keeps the old
    // normals, and a caller who changed the shape has to set or recalculate them. The new
    // positions must already be stored, as their count is the measure here.
    ClearUnlessPerVertex(normals_, vertices_.size());
    ClearUnlessPerVertex(tangents_, vertices_.size());
    for (auto& uv : uvs_) {
        ClearUnlessPerVertex(uv, vertices_.size());
    }
    ClearUnlessPerVertex(colors_, vertices_.size());
    for (auto& subMesh : subMeshes_) {
        for (int index : subMesh) {
            // Stored indices are never negative, because CheckTriangles refuses those, so the cast
            // is exact. One index past the end empties the whole sub-mesh, yet the sub-mesh itself
            // stays, so the later ones keep their numbers and their materials.
            if (static_cast<size_t>(index) >= vertices_.size()) {
                subMesh.clear();
                break;
            }
        }
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(std::max(1, count)));
    Changed();
}

std::vector<int> Mesh::triangles() const {
    if (subMeshes_.size() == 1) {
        return subMeshes_.front();
    }
    std::vector<int> all;
    for (const auto& subMesh : subMeshes_) {
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    }
    return all;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        throw std::out_of_range("Mesh " + GetName() + " has no sub-mesh " + std::to_string(subMesh));
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

// Both SetTriangles overloads call this before they store anything, so a refused list leaves the
// mesh and its version as they were. The count is tested before the indices: with 4 vertices, {0,
// 1, 2, 3} fails for its length and {0, 1, 4} for its last index.
void Mesh::CheckTriangles(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("Mesh triangles: " + std::to_string(triangles.size()) +
                                    " indices is not a whole number of triangles");
    }
    for (int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
            throw std::invalid_argument("Mesh triangles: index " + std::to_string(index) + " out of " +
                                        std::to_string(vertices_.size()) + " vertices");
        }
    }
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    CheckTriangles(triangles);
    subMeshes_.assign(1, std::move(triangles));
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    // Called only for its range check, which throws before the triangles are looked at.
    GetTriangles(subMesh);
    CheckTriangles(triangles);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    Changed();
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    CheckChannel(channel);
    return uvs_[static_cast<size_t>(channel)];
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckPerVertex(normals, vertices_.size(), "normals");
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    CheckPerVertex(tangents, vertices_.size(), "tangents");
    tangents_ = std::move(tangents);
    Changed();
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uv) {
    CheckChannel(channel);
    CheckPerVertex(uv, vertices_.size(), "uv");
    uvs_[static_cast<size_t>(channel)] = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    CheckPerVertex(colors, vertices_.size(), "colors");
    colors_ = std::move(colors);
    Changed();
}

void Mesh::RecalculateNormals() {
    // One sum per vertex across all sub-meshes, so shading stays smooth where two sub-meshes share
    // vertices. Vertices duplicated at the same position are summed apart and keep a hard edge.
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& subMesh : subMeshes_) {
        for (size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            int a = subMesh[i], b = subMesh[i + 1], c = subMesh[i + 2];
            // Twice the triangle's area along its front normal (clockwise winding, left-handed).
            Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // Added without normalising, so that size gives the weight: a triangle of area 2 adds
            // a vector of length 4, one of area 0.5 a vector of length 1.
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (Vector3& n : sums) {
        float length = n.magnitude();
        // The sum is zero for an unused vertex, for triangles without area, or when opposite faces
        // cancel out; dividing by that length would give NaN.
        n = length > 0 ? n / length : Vector3::zero();
    }
    normals_ = std::move(sums);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex, not the default box, which would pull the origin in: vertices
    // with x from 5 to 7 must give 5 to 7, not 0 to 7.
    bounds_ = Bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& vertex : vertices_) {
        bounds_.Encapsulate(vertex);
    }
}

namespace {

// Appends `count` values of a source channel, or zeros when the source lacks it.
template <class T> void AppendChannel(std::vector<T>& out, const std::vector<T>& source, size_t count) {
    // Channels are either empty or one per vertex, so a different size means the source lacks this
    // one. Either way exactly `count` values are added, which keeps the channel in step with the
    // merged positions.
    if (source.size() == count) {
        out.insert(out.end(), source.begin(), source.end());
    } else {
        out.insert(out.end(), count, T());
    }
}

// Carries a direction by the matrix and brings it back to unit length, since scaling in the matrix
// would change it. A zero vector stays zero instead of being divided by its length.
Vector3 Carried(const Matrix4x4& matrix, const Vector3& v) {
    Vector3 moved = matrix.MultiplyVector(v);
    float length = moved.magnitude();
    return length > 0 ? moved / length : moved;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& sources, bool mergeSubMeshes,
                                    bool useMatrices) {
    auto result = std::make_shared<Mesh>("Combined Mesh");
    bool hasNormals = false, hasTangents = false, hasColors = false;
    std::array<bool, UVChannels> hasUV{};
    for (const CombineInstance& source : sources) {
        if (!source.mesh) {
            throw std::invalid_argument("Mesh combine: a source has no mesh");
        }
        // Only the range check matters here: a bad sub-mesh index throws before any geometry is
        // gathered.
        source.mesh->GetTriangles(source.subMeshIndex);
        hasNormals |= !source.mesh->normals_.empty();
        hasTangents |= !source.mesh->tangents_.empty();
        hasColors |= !source.mesh->colors_.empty();
        for (int c = 0; c < UVChannels; ++c) {
            hasUV[c] = hasUV[c] || !source.mesh->uvs_[c].empty();
        }
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::array<std::vector<Vector2>, UVChannels> uvs;
    std::vector<Color> colors;
    // Merging no sources still gives one empty sub-mesh, as a mesh has at least one.
    std::vector<std::vector<int>> subMeshes(mergeSubMeshes ? 1 : std::max<size_t>(1, sources.size()));
    for (size_t s = 0; s < sources.size(); ++s) {
        const Mesh& mesh = *sources[s].mesh;
        const Matrix4x4& matrix = sources[s].transform;
        // Taken before this source's vertices are added, this is the shift for its indices: after
        // a first source of 4 vertices, index 2 of the second becomes 6.
        int base = static_cast<int>(vertices.size());
        size_t count = mesh.vertices_.size();
        for (const Vector3& v : mesh.vertices_) {
            vertices.push_back(useMatrices ? matrix.MultiplyPoint(v) : v);
        }
        if (hasNormals) {
            size_t first = normals.size();
            AppendChannel(normals, mesh.normals_, count);
            if (useMatrices && !mesh.normals_.empty()) {
                for (size_t i = first; i < normals.size(); ++i) {
                    normals[i] = Carried(matrix, normals[i]);
                }
            }
        }
        if (hasTangents) {
            size_t first = tangents.size();
            AppendChannel(tangents, mesh.tangents_, count);
            if (useMatrices && !mesh.tangents_.empty()) {
                for (size_t i = first; i < tangents.size(); ++i) {
                    // Only x, y and z are a direction; w is kept as it is and must not enter the
                    // normalising.
                    tangents[i] = Vector4(Carried(matrix, tangents[i].xyz()), tangents[i].w);
                }
            }
        }
        for (int c = 0; c < UVChannels; ++c) {
            if (hasUV[c]) {
                AppendChannel(uvs[c], mesh.uvs_[c], count);
            }
        }
        if (hasColors) {
            AppendChannel(colors, mesh.colors_, count);
        }
        std::vector<int>& target = subMeshes[mergeSubMeshes ? 0 : s];
        // Only the chosen sub-mesh gives triangles although all vertices were copied, so listing
        // one mesh twice for two of its sub-meshes brings its vertices in twice.
        for (int index : mesh.GetTriangles(sources[s].subMeshIndex)) {
            target.push_back(base + index);
        }
    }
    // The fields are filled directly, as the loops above already made the sizes match. The bounds
    // and version that the setters would look after are therefore updated by hand below.
    result->vertices_ = std::move(vertices);
    result->normals_ = std::move(normals);
    result->tangents_ = std::move(tangents);
    result->uvs_ = std::move(uvs);
    result->colors_ = std::move(colors);
    result->subMeshes_ = std::move(subMeshes);
    result->RecalculateBounds();
    result->Changed();
    return result;
}

} // namespace Engine
