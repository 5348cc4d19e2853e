/*
 * Works in two stages: the triangles are first regrouped by material into intermediate meshes
 * whose vertices already carry their entry's matrix, then those meshes are joined, each as a
 * sub-mesh of its own. A material's position in the list from FindMaterials is therefore its
 * sub-mesh number in the result, and a renderer showing the result needs its materials in that
 * order. FindCombines and CreateSubmesh are tied by two parallel lists, in which element i of one
 * belongs to element i of the other.
 */
#include "utilities/meshes/MeshCombiner.h"

#include "utilities/meshes/MeshExtraData.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Common::Utils {

std::shared_ptr<Engine::Mesh> MeshCombiner::CustomCombine(std::vector<CustomCombineInstance>& combine,
                                                          bool useOrginTransform, bool /*generateUV2*/) {
    // Has to run before the loop, because FindCombines copies entries together with their
    // matrices. It writes into the caller's vector.
    PrepareCombine(combine, useOrginTransform);
    std::vector<std::shared_ptr<Engine::Mesh>> parts;
    for (const auto& material : FindMaterials(combine)) {
        std::vector<int> slots;
        std::vector<CustomCombineInstance> entries = FindCombines(combine, material, slots);
        parts.push_back(CreateSubmesh(entries, slots));
    }
    std::vector<Engine::CombineInstance> entries;
    for (const auto& part : parts) {
        // Identity, since CreateSubmesh has already applied each entry's matrix to the positions;
        // a second matrix here would place the objects twice.
        entries.push_back({part, 0, Engine::Matrix4x4::identity()});
    }
    std::shared_ptr<Engine::Mesh> result = EngineCombine(entries, false, true);
    result->RecalculateNormals();
    // No second texture-coordinate set is generated for light maps: the flag changes nothing.
    return result;
}

void MeshCombiner::PrepareCombine(std::vector<CustomCombineInstance>& combine, bool useOrginTransform) {
    for (CustomCombineInstance& entry : combine) {
        Engine::Transform* transform = entry.orginTransform.Get();
        if (!transform) {
            throw std::invalid_argument("MeshCombiner: an entry has no transform");
        }
        if (useOrginTransform) {
            entry.combineInstance.transform = transform->localToWorldMatrix();
            continue;
        }
        // Only position and angles are cleared, so the root's scale still counts. With an
        // unrotated root at (10, 0, 0) of scale 2 and a child at local (1, 0, 0), the child's
        // origin lands at (2, 0, 0) instead of (12, 0, 0).
        Engine::Transform* root = transform->root();
        Engine::Vector3 position = root->position(), angles = root->eulerAngles();
        root->SetPosition(Engine::Vector3::zero());
        root->SetEulerAngles(Engine::Vector3::zero());
        entry.combineInstance.transform = transform->localToWorldMatrix();
        // Put back before the next entry is handled, so the scene keeps its layout and entries
        // sharing this root read the same placement.
        root->SetPosition(position);
        root->SetEulerAngles(angles);
    }
}

std::vector<std::shared_ptr<Engine::Material>> MeshCombiner::FindMaterials(
    const std::vector<CustomCombineInstance>& combine) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const CustomCombineInstance& entry : combine) {
        if (Engine::MeshRenderer* renderer = entry.meshRenderer.Get()) {
            for (const auto& material : renderer->sharedMaterials()) {
                // Materials are compared by pointer, so two separate materials with equal settings
                // get a sub-mesh each. The linear search keeps the order of first appearance.
                if (std::find(materials.begin(), materials.end(), material) == materials.end()) {
                    materials.push_back(material);
                }
            }
        }
    }
    return materials;
}

std::vector<CustomCombineInstance> MeshCombiner::FindCombines(const std::vector<CustomCombineInstance>& combine,
                                                              const std::shared_ptr<Engine::Material>& material,
                                                              std::vector<int>& materialIndex) {
    std::vector<CustomCombineInstance> found;
    materialIndex.clear();
    for (const CustomCombineInstance& entry : combine) {
        Engine::MeshRenderer* renderer = entry.meshRenderer.Get();
        if (!renderer) {
            continue;
        }
        std::vector<std::shared_ptr<Engine::Material>> slots = renderer->sharedMaterials();
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            // An entry with this material in slots 0 and 2 is added twice, with 0 and 2 in
            // materialIndex, so neither group of triangles is lost.
            if (slots[slot] == material) {
                found.push_back(entry);
                materialIndex.push_back(static_cast<int>(slot));
            }
        }
    }
    return found;
}

std::shared_ptr<Engine::Mesh> MeshCombiner::CreateSubmesh(const std::vector<CustomCombineInstance>& combines,
                                                          const std::vector<int>& submeshIndex) {
    std::vector<Engine::Vector3> vertices;
    std::vector<int> triangles;
    MeshExtraData extra;
    for (size_t i = 0; i < combines.size(); ++i) {
        const auto& source = combines[i].combineInstance.mesh;
        if (!source) {
            throw std::invalid_argument("MeshCombiner: an entry has no mesh");
        }
        // The renderer's slot number serves as the sub-mesh number of the source mesh. A
        // submeshIndex shorter than combines ends in std::out_of_range.
        const std::vector<int>& indices = source->GetTriangles(submeshIndex.at(i));
        const auto& positions = source->vertices();
        const Engine::Matrix4x4& matrix = combines[i].combineInstance.transform;
        extra.SetProcessingMesh(*source);
        // Maps source vertex numbers to output ones. It starts empty for each entry because
        // different meshes use the same numbers for different vertices.
        std::map<int, int> outputOf;
        for (int t : indices) {
            // The size before the push is the number the new vertex will get, and emplace succeeds
            // only on first use. With 10 vertices already out, indices 7, 3, 9, 9, 3, 4 add four
            // vertices and become 10, 11, 12, 12, 11, 13.
            if (outputOf.emplace(t, static_cast<int>(vertices.size())).second) {
                vertices.push_back(matrix.MultiplyPoint(positions[static_cast<size_t>(t)]));
                // Goes with every position pushed, which keeps the other channels lined up with
                // the vertices.
                extra.AddItemAt(t);
            }
        }
        for (int t : indices) {
            triangles.push_back(outputOf[t]);
        }
    }
    auto result = std::make_shared<Engine::Mesh>("Submesh");
    result->SetVertices(std::move(vertices));
    result->SetTriangles(std::move(triangles));
    extra.ApplyData(*result);
    return result;
}

std::shared_ptr<Engine::Mesh> MeshCombiner::EngineCombine(const std::vector<Engine::CombineInstance>& combine,
                                                          bool mergeSubMeshes, bool useMatrices) {
    return Engine::Mesh::Combine(combine, mergeSubMeshes, useMatrices);
}

} // namespace Common::Utils
