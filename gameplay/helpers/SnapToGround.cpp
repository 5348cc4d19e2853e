/*
 * Casts one ray on enabling and does not follow later movement.
 */
#include "gameplay/helpers/SnapToGround.h"

#include "engine/physics/Physics.h"
#include "engine/transform/Transform.h"
#include "gameplay/helpers/LayerMaskExtension.h"

void SnapToGround::OnEnable() {
    // From height 3 with the default distance, the ray runs from 4 down to -11.
    auto hit =
        Engine::Physics::Raycast(transform().position() + Engine::Vector3::up(), Engine::Vector3::down(),
                                 maxRayDistance, LayerMaskExtension::NamesToMask({"Environment"}));
    if (hit) {
        transform().SetPosition(hit->point + hitOffset);
    }
}
