#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

// Cut-stone shapes with one normal per face (every face has vertices of its own), for flat-shaded
// crystals and gems.
namespace FacetedMeshes {

// A prism of `sides` faces standing on the origin, `height` tall at its edges, ending in a point
// `tipHeight` above that; the top ring narrows to `topRadius`. Faces: one base, `sides` walls and
// `sides` tip triangles.
std::shared_ptr<Mesh> Crystal(int sides = 6, float radius = 0.5f, float height = 1.2f, float tipHeight = 0.5f,
                              float topRadius = 0.42f);
// A cut gem centred on its girdle (the widest ring, at y = 0): a flat table `crownHeight` above,
// sloping crown faces between them, and a pavilion of `sides` triangles down to a point
// `pavilionDepth` below. Faces: one table, `sides` crown and `sides` pavilion faces.
std::shared_ptr<Mesh> Gem(int sides = 8, float radius = 0.5f, float tableRadius = 0.3f, float crownHeight = 0.18f,
                          float pavilionDepth = 0.45f);

} // namespace FacetedMeshes
} // namespace Engine
