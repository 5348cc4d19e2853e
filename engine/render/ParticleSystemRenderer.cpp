/*
 * Turns the particles of the ParticleSystem on the same object into one mesh of world-space
 * squares, rebuilt for the camera that asks. Boxes and squares take positions and sizes from the
 * system, so its simulation space needs no handling here. Without particles the box is a point at
 * the object and no vertices are added.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/transform/Transform.h"

#include <algorithm>

namespace Engine {

Bounds ParticleSystemRenderer::bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) {
        return Bounds(transform().position(), Vector3::zero());
    }
    // Starting from a real particle keeps the object's own position out of the box.
    Bounds box(system->WorldPosition(system->particles().front()), Vector3::zero());
    float largest = 0;
    for (const ParticleSystem::Particle& p : system->particles()) {
        box.Encapsulate(system->WorldPosition(p));
        largest = std::max(largest, system->SizeOf(p));
    }
    box.extents += Vector3::one() * (largest / 2);
    return box;
}

// The base class derives bounds() from localBounds(); here it is the other way round, so both must
// stay overridden or they would call each other without end.
Bounds ParticleSystemRenderer::localBounds() const {
    return bounds().Transformed(transform().worldToLocalMatrix());
}

std::shared_ptr<const Mesh> ParticleSystemRenderer::DrawnMesh(const Camera& camera) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system) {
        return nullptr;
    }
    Vector3 right = camera.transform().right(), up = camera.transform().up();
    Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    struct Placed {
        Vector3 centre;
        float depth;
        const ParticleSystem::Particle* particle;
    };
    std::vector<Placed> placed;
    placed.reserve(system->particles().size());
    for (const ParticleSystem::Particle& p : system->particles()) {
        Vector3 centre = system->WorldPosition(p);
        placed.push_back({centre, Vector3::Dot(centre - eye, forward), &p});
    }
    // Particles with equal depth keep the system's order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    builder_.Clear();
    // One normal serves the whole mesh: the squares lie parallel to the view plane instead of each
    // turning towards the eye.
    Vector3 towardCamera = -forward;
    for (const Placed& p : placed) {
        float half = system->SizeOf(*p.particle) / 2;
        Color color = system->ColorOf(*p.particle);
        // A particle of size 2 reaches 1 to each side of its centre. The corners are already in
        // world space, which is why drawMatrix() is the identity.
        Vector3 r = right * half, u = up * half;
        int bottomLeft = builder_.AddVertex(p.centre - r - u, towardCamera, {0, 0}, color);
        int topLeft = builder_.AddVertex(p.centre - r + u, towardCamera, {0, 1}, color);
        int topRight = builder_.AddVertex(p.centre + r + u, towardCamera, {1, 1}, color);
        int bottomRight = builder_.AddVertex(p.centre + r - u, towardCamera, {1, 0}, color);
        builder_.AddTriangle(bottomLeft, topLeft, topRight, towardCamera);
        builder_.AddTriangle(bottomLeft, topRight, bottomRight, towardCamera);
    }
    builder_.BuildInto(*mesh_);
    return mesh_;
}

} // namespace Engine
