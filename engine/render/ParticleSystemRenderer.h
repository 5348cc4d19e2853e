#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object as squares facing the camera (upright
// in the camera's view), sized and coloured as the system says, the farthest first so that
// blended ones overlap correctly. Texture coordinates span each square; the particle colour
// multiplies the material's.
class ParticleSystemRenderer : public Renderer {
public:
    // The box around the live particles in world space (half the largest size around each).
    Bounds bounds() const override;
    Bounds localBounds() const override;
    std::shared_ptr<const Mesh> DrawnMesh(const Camera& camera) override;
    Matrix4x4 drawMatrix() const override { return Matrix4x4::identity(); }

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("Particles");
    MeshBuilder builder_;
};

} // namespace Engine
