/*
 * Holds the GLSL source of the mesh program. The vertex stage moves a mesh into clip space and
 * passes on its normal, texture coordinates, colour and distance from the camera; the fragment
 * stage multiplies the colours, applies light and mixes in fog. Both read the same Frame block.
 */
#include "engine/display/SceneShaders.h"

namespace Engine::SceneShaders {

// Pasted into both stages as a string literal, so their blocks cannot differ. Code filling the
// buffer must keep this order: under std140 the two matrices take 128 bytes and the five vectors
// 80. Each line needs its \n, or a GLSL comment would swallow the next member.
#define FRAME_BLOCK                                                                                         \
    "layout(std140) uniform Frame {\n"                                                                      \
    "    mat4 view;\n"                                                                                      \
    "    mat4 projection;\n"                                                                                \
    "    vec4 lightDirection; // where the light travels; w = 1 when there is a light\n"                  \
    "    vec4 lightColor;\n"                                                                                \
    "    vec4 ambient;\n"                                                                                   \
    "    vec4 fogColor;\n"                                                                                  \
    "    vec4 fog; // x: mode (0 none, 1 linear, 2 exponential, 3 squared), y: density, z: start, w: end\n" \
    "};\n"

// GLSL wants #version before any declaration, so it precedes the block. The camera is the origin
// of view space, which makes the length of viewPosition its distance.
const char* const MeshVertex = "#version 330 core\n" FRAME_BLOCK R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 viewPosition = view * (uModel * vec4(aPosition, 1.0));
    gl_Position = projection * viewPosition;
    vNormal = uNormalMatrix * aNormal;
    // Texture rows are stored from the top; texture coordinates start at the bottom.
    vec2 uv = aUV * uMainTexST.xy + uMainTexST.zw;
    vUV = vec2(uv.x, 1.0 - uv.y);
    vColor = aColor;
    vDistance = length(viewPosition.xyz);
}
)";

// Fog modes are compared at half steps because the mode arrives as a float. Linear fog from 10 to
// 30 keeps (30 - 15) / 20 = 0.75 of the colour at distance 15. Fog leaves alpha alone, and
// emission is added only when lit.
const char* const MeshFragment = "#version 330 core\n" FRAME_BLOCK R"(
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in float vDistance;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform int uLit;
uniform int uHasTexture;
uniform vec3 uFogTint;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * vColor;
    if (uHasTexture == 1) {
        albedo *= texture(uMainTex, vUV);
    }
    vec3 rgb = albedo.rgb;
    if (uLit == 1) {
        float diffuse = 0.0;
        float length = length(vNormal);
        if (lightDirection.w > 0.5) {
            // Geometry without normals is lit as if it faced the light.
            diffuse = length > 1e-4 ? max(dot(vNormal / length, -lightDirection.xyz), 0.0) : 1.0;
        }
        rgb = albedo.rgb * (ambient.rgb + lightColor.rgb * diffuse) + uEmission.rgb;
    }
    float visible = 1.0;
    if (fog.x > 2.5) {
        float d = fog.y * vDistance;
        visible = exp(-d * d);
    } else if (fog.x > 1.5) {
        visible = exp(-fog.y * vDistance);
    } else if (fog.x > 0.5) {
        visible = (fog.w - vDistance) / max(fog.w - fog.z, 1e-4);
    }
    rgb = mix(uFogTint, rgb, clamp(visible, 0.0, 1.0));
    fragColor = vec4(rgb, albedo.a);
}
)";

#undef FRAME_BLOCK

} // namespace Engine::SceneShaders
