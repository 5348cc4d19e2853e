/*
 * Looks up the object's MeshFilter on each call instead of keeping a pointer, so a filter added or
 * a mesh swapped later takes effect at the next query. CreateMeshObject puts together an object
 * with both components.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace Engine {

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // A filter can exist before it has been given a mesh, so both are tested.
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
}

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh(const Camera& /*camera*/) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

GameObject* CreateMeshObject(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                             GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

} // namespace Engine
