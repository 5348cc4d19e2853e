/*
 * Holds a renderer's materials, places its local bounds and mesh in the world, and registers it
 * while enabled. The shared accessors hand out materials as they are; material() and materials()
 * first replace them with copies belonging to this renderer, so edits leave other users untouched.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/transform/Transform.h"

#include <algorithm>

namespace Engine {

Bounds Renderer::bounds() const {
    return localBounds().Transformed(transform().localToWorldMatrix());
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    materials_.assign(1, std::move(material));
}

// An expired entry locks to null and would match a null material, so MakeOwnCopy() drops those
// first and checks the slot.
bool Renderer::OwnsCopy(const Material* material) const {
    return std::any_of(copies_.begin(), copies_.end(),
                       [material](const std::weak_ptr<Material>& copy) { return copy.lock().get() == material; });
}

void Renderer::MakeOwnCopy(std::shared_ptr<Material>& slot) {
    std::erase_if(copies_, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
    if (slot && !OwnsCopy(slot.get())) {
        // The copy takes over the slot, so the next call finds it and does not clone again.
        slot = slot->Clone(slot->GetName() + " (Instance)");
        copies_.push_back(slot);
    }
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::shared_ptr<Material>& slot : materials_) {
        // Two slots sharing one material end up with separate copies, as the second still points
        // to the original.
        MakeOwnCopy(slot);
    }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        return nullptr;
    }
    MakeOwnCopy(materials_.front());
    return materials_.front();
}

std::shared_ptr<const Mesh> Renderer::DrawnMesh(const Camera& /*camera*/) {
    return nullptr;
}

Matrix4x4 Renderer::drawMatrix() const {
    return transform().localToWorldMatrix();
}

void Renderer::OnEnable() {
    RenderRegistry::Get().Add(this);
}

void Renderer::OnDisable() {
    RenderRegistry::Get().Remove(this);
}

} // namespace Engine
