/*
 * Asks the registered renderers what they show to one camera, makes an item of each usable
 * material slot and sorts the items for drawing. Tests on the renderer and its bounds come before
 * DrawnMesh(), which may build geometry, as it does for particles. Items share ownership of mesh
 * and material but hold the renderer as a plain pointer.
 */
#include "engine/render/RenderQueue.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

namespace Engine {

std::vector<DrawItem> CollectDrawItems(const Camera& camera) {
    std::vector<DrawItem> items;
    Matrix4x4 worldToCamera = camera.worldToCameraMatrix();
    // A copy: baking geometry may not change the set, but a throwing renderer must not either.
    std::vector<Renderer*> renderers = RenderRegistry::Get().renderers();
    for (Renderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled() || !camera.DrawsLayer(renderer->gameObject()->layer) ||
            renderer->materialCount() == 0) {
            continue;
        }
        Bounds box = renderer->bounds();
        if (!camera.CanSee(box)) {
            continue;
        }
        std::shared_ptr<const Mesh> mesh = renderer->DrawnMesh(camera);
        if (!mesh || mesh->vertexCount() == 0) {
            continue;
        }
        Matrix4x4 matrix = renderer->drawMatrix();
        // Measured once from the bounds' centre, so the slots of one renderer share a depth and
        // keep their slot order when the other keys tie too.
        float depth = worldToCamera.MultiplyPoint3x4(box.center).z;
        std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
        // Materials and sub-meshes pair up by index and the surplus is ignored: 3 materials on 2
        // sub-meshes draw slots 0 and 1.
        int slots = std::min(static_cast<int>(materials.size()), mesh->subMeshCount());
        for (int slot = 0; slot < slots; ++slot) {
            if (!materials[slot] || mesh->GetTriangles(slot).empty()) {
                continue;
            }
            items.push_back({renderer, mesh, slot, materials[slot], matrix, materials[slot]->renderQueue(), depth});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        bool aClear = a.material->isTransparent(), bClear = b.material->isTransparent();
        if (aClear != bClear) {
            return !aClear;
        }
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        // Comparing addresses only brings equal materials and meshes together; the order between
        // groups means nothing and may differ from run to run.
        if (!aClear) {
            return std::tuple(a.material->shading, a.material.get(), a.mesh.get()) <
                   std::tuple(b.material->shading, b.material.get(), b.mesh.get());
        }
        // Reached only within one queue, so a sorting order cannot lift a surface over a later
        // queue.
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        return a.depth > b.depth;
    });
    return items;
}

} // namespace Engine
