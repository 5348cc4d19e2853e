#pragma once

namespace Engine::SceneShaders {

// Per-frame values shared by every program through one uniform buffer (std140), binding 0.
constexpr unsigned int FrameBinding = 0;

// Meshes: lit or unlit colour, texture and vertex colour, with the scene's fog.
extern const char* const MeshVertex;
extern const char* const MeshFragment;

} // namespace Engine::SceneShaders
