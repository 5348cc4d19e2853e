/*
 * Awake resolves the mesh filter and keeps its shared mesh; React and Restore then assign one mesh
 * or the other, and repeated calls are harmless because the recorded mesh is never overwritten by
 * them.
 */
#include "utilities/reactors/ChangeMeshReactor.h"

namespace Common::Behaviours::Reactors {

void ChangeMeshReactor::Awake() {
    meshFilter = replaceMeshIn.Get() ? replaceMeshIn.Get() : GetComponent<Engine::MeshFilter>();
    if (Engine::MeshFilter* filter = meshFilter.Get()) {
        baseMesh = filter->sharedMesh();
    }
}

void ChangeMeshReactor::React() {
    if (Engine::MeshFilter* filter = meshFilter.Get()) {
        filter->SetSharedMesh(newMesh);
    }
}

void ChangeMeshReactor::Restore() {
    if (Engine::MeshFilter* filter = meshFilter.Get()) {
        filter->SetSharedMesh(baseMesh);
    }
}

} // namespace Common::Behaviours::Reactors
