#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Common::Utils {

// The vertex channels other than position of one merged sub-mesh, gathered vertex by vertex
// from the source meshes: every list stays one entry per output vertex, a source lacking a
// channel giving zeros.
class MeshExtraData {
public:
    std::vector<Engine::Vector2> UVs, UV2s, UV3s, UV4s;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector4> tangents;
    bool hasUVs = false, hasUV2s = false, hasUV3s = false, hasUV4s = false, hasNormals = false,
         hasTangents = false;

    // Takes the channels of the mesh whose vertices are added next.
    void SetProcessingMesh(const Engine::Mesh& mesh);
    // Adds source vertex `index` of every channel.
    void AddItemAt(int index);
    // Puts the channels that any source had onto the mesh, then recalculates its normals.
    void ApplyData(Engine::Mesh& mesh) const;

    template <class T>
    static void AddToList(std::vector<T>& list, const std::vector<T>& array, int index, bool& addedFlag) {
        if (index >= 0 && static_cast<size_t>(index) < array.size()) {
            list.push_back(array[static_cast<size_t>(index)]);
            addedFlag = true;
        } else {
            list.push_back(T());
        }
    }

private:
    std::vector<Engine::Vector2> oldUVs, oldUV2s, oldUV3s, oldUV4s;
    std::vector<Engine::Vector3> oldNormals;
    std::vector<Engine::Vector4> oldTangents;
};

} // namespace Common::Utils
