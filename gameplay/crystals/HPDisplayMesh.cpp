/*
 * Switches each crack mesh on or off from the health share alone, so healing hides cracks again.
 */
#include "gameplay/crystals/HPDisplayMesh.h"

#include "engine/object/GameObject.h"

void HPDisplayMesh::SetHPPercent(float percent) {
    for (const MeshPercent& entry : Meshes) {
        if (Engine::GameObject* mesh = entry.Mesh.Get()) {
            mesh->SetActive(percent <= entry.StartShow);
        }
    }
}
