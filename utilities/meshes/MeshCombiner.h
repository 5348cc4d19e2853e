#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "utilities/meshes/CustomCombineInstance.h"

#include <memory>
#include <vector>

namespace Common::Utils {

// Merges the meshes of several objects into one new mesh with one sub-mesh per distinct material
// (in the order the materials are first met), so a group of static props draws with one renderer
// and one drawing per material. Only the vertices each material's triangles use are kept,
// re-indexed in order of first use, with their texture coordinates (four sets), normals and
// tangents. Objects are baked in world space, or relative to their hierarchy root.
class MeshCombiner {
public:
    static std::shared_ptr<Engine::Mesh> CustomCombine(std::vector<CustomCombineInstance>& combine,
                                                       bool useOrginTransform, bool generateUV2);
    // Fills every entry's matrix: the world placement of its transform, or (without
    // useOrginTransform) its placement below its root, found by zeroing the root's position and
    // angles for a moment.
    static void PrepareCombine(std::vector<CustomCombineInstance>& combine, bool useOrginTransform);
    static std::vector<std::shared_ptr<Engine::Material>> FindMaterials(const std::vector<CustomCombineInstance>& combine);
    // The entries using `material`, once per slot using it, with the slot numbers.
    static std::vector<CustomCombineInstance> FindCombines(const std::vector<CustomCombineInstance>& combine,
                                                           const std::shared_ptr<Engine::Material>& material,
                                                           std::vector<int>& materialIndex);
    // One single-sub-mesh mesh of sub-mesh submeshIndex[i] of every entry i.
    static std::shared_ptr<Engine::Mesh> CreateSubmesh(const std::vector<CustomCombineInstance>& combines,
                                                       const std::vector<int>& submeshIndex);
    static std::shared_ptr<Engine::Mesh> EngineCombine(const std::vector<Engine::CombineInstance>& combine,
                                                       bool mergeSubMeshes, bool useMatrices);
};

} // namespace Common::Utils
