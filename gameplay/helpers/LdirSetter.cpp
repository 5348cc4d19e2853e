/*
 * Computes the reversed forward axis once per update and shares it among the listed materials,
 * skipping empty entries.
 */
#include "gameplay/helpers/LdirSetter.h"

#include "engine/transform/Transform.h"

void LdirSetter::Update() {
    Engine::Vector4 direction(-transform().forward(), 0);
    for (const auto& material : materials) {
        if (material) {
            material->SetVector("_lDir", direction);
        }
    }
}
