#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/object/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Mesh;

// Something that draws its object. Enabled and disabled like any component. It draws sub-mesh i
// of its geometry with material slot i (empty slots and slots past the sub-meshes draw nothing).
//
// Materials: `sharedMaterials` are the assets as assigned, shared with every other renderer that
// holds them. `materials()` gives this renderer's own copies: on each read, every slot that does
// not yet hold a copy made by this renderer is replaced by a new copy ("<name> (Instance)"), so
// changing a copy changes this renderer only. Both lists are copies: change a slot by assigning
// the whole list back.
class Renderer : public Component {
public:
    // What it draws, in its object's local space (a zero box at the origin when it draws nothing).
    virtual Bounds localBounds() const { return {}; }
    // What it draws, in world space: the axis-aligned box around the local box carried by the
    // object's local-to-world matrix.
    virtual Bounds bounds() const;
    // Seen by a camera: it is enabled on an active object and its world box reaches into the view
    // of some enabled camera.
    bool isVisible() const;

    std::vector<std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0 (nullptr when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    // Makes it the only slot.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }
    // This renderer's copy in slot 0 (made as above; the other slots are left as they are), or
    // nullptr when it has no slot.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // Among transparent drawings of one queue, a higher order draws later (on top).
    int sortingOrder = 0;

    // The geometry to draw for `camera` this frame, placed by drawMatrix() (nullptr: nothing).
    // Camera-facing renderers build it for the camera.
    virtual std::shared_ptr<const Mesh> DrawnMesh(const Camera& camera);
    virtual Matrix4x4 drawMatrix() const;

protected:
    Renderer() = default;
    // Subclasses that override these call them first: they keep the set of drawn renderers.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OwnsCopy(const Material* material) const;
    void MakeOwnCopy(std::shared_ptr<Material>& slot);
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<std::weak_ptr<Material>> copies_;
};

} // namespace Engine
