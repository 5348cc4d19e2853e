/*
 * Acts as an accumulator: SetProcessingMesh replaces the source channels, AddItemAt appends from
 * them, and ApplyData writes out the totals. SetProcessingMesh must precede the additions for its
 * mesh, while the output lists and flags carry over from one source to the next.
 */
#include "utilities/meshes/MeshExtraData.h"

namespace Common::Utils {

void MeshExtraData::SetProcessingMesh(const Engine::Mesh& mesh) {
    oldUVs = mesh.GetUVs(0);
    oldUV2s = mesh.GetUVs(1);
    oldUV3s = mesh.GetUVs(2);
    oldUV4s = mesh.GetUVs(3);
    oldNormals = mesh.normals();
    oldTangents = mesh.tangents();
}

void MeshExtraData::AddItemAt(int index) {
    AddToList(UVs, oldUVs, index, hasUVs);
    AddToList(UV2s, oldUV2s, index, hasUV2s);
    AddToList(UV3s, oldUV3s, index, hasUV3s);
    AddToList(UV4s, oldUV4s, index, hasUV4s);
    AddToList(normals, oldNormals, index, hasNormals);
    AddToList(tangents, oldTangents, index, hasTangents);
}

void MeshExtraData::ApplyData(Engine::Mesh& mesh) const {
    // The flag rises with the first real value, so a channel that no source had is not written as
    // zeros.
    if (hasUVs) {
        mesh.SetUVs(0, UVs);
    }
    if (hasUV2s) {
        mesh.SetUVs(1, UV2s);
    }
    if (hasUV3s) {
        mesh.SetUVs(2, UV3s);
    }
    if (hasUV4s) {
        mesh.SetUVs(3, UV4s);
    }
    if (hasTangents) {
        mesh.SetTangents(tangents);
    }
    if (hasNormals) {
        mesh.SetNormals(normals);
    }
    // Copied normals are replaced by computed ones in every case.
    mesh.RecalculateNormals();
}

} // namespace Common::Utils
