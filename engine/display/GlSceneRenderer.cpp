/*
 * Renders each enabled camera's view of the scene, texture targets before the screen. Draw sorts
 * the cameras and sets up their framebuffers; DrawCamera clears, collects the items, uploads the
 * shared frame data and draws the items one by one, then hands over to the callback. UploadFrame
 * must precede DrawItemNow, since it fills both the uniform block and the fog tint read for each
 * item. Textures and meshes come from caches that are purged at the start of a frame.
 */
#include "engine/display/GlSceneRenderer.h"

#include "engine/display/GlTextureCache.h"
#include "engine/display/SceneShaders.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/RenderSettings.h"
#include "engine/transform/Transform.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& m) {
    return glm::make_mat4(&m.m[0][0]);
}

// The std140 layout of the Frame block in SceneShaders.
struct FrameBlock {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec4 lightDirection;
    glm::vec4 lightColor;
    glm::vec4 ambient;
    glm::vec4 fogColor;
    glm::vec4 fog;
};

glm::vec4 ToGlm(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The mode travels as a float because it shares a vec4 with the density and distances; 0 means no
// fog.
float FogModeCode(const RenderSettings& settings) {
    if (!settings.fog) {
        return 0;
    }
    switch (settings.fogMode) {
    case FogMode::Linear:
        return 1;
    case FogMode::Exponential:
        return 2;
    case FogMode::ExponentialSquared:
        return 3;
    }
    return 0;
}

} // namespace

GlSceneRenderer::GlSceneRenderer(GlTextureCache& textures) : textures_(textures) {
    program_ = std::make_unique<GlProgram>("mesh", SceneShaders::MeshVertex, SceneShaders::MeshFragment);
    program_->BindBlock("Frame", SceneShaders::FrameBinding);
    // The values fill Uniforms by position, so this order must follow the order of its fields.
    uniforms_ = {program_->Uniform("uModel"),     program_->Uniform("uNormalMatrix"), program_->Uniform("uMainTexST"),
                 program_->Uniform("uColor"),     program_->Uniform("uEmission"),     program_->Uniform("uLit"),
                 program_->Uniform("uHasTexture"), program_->Uniform("uFogTint"),      program_->Uniform("uMainTex")};
    glGenBuffers(1, &frameBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    // Storage is allocated once at full size, and UploadFrame then overwrites it in place for each
    // camera.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
}

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteBuffers(1, &frameBuffer_);
}

void GlSceneRenderer::Draw(int width, int height, const AfterCamera& afterCamera) {
    // Purging comes before any drawing, so no copy is deleted between being bound and being used.
    textures_.ReleaseFreed();
    meshes_.ReleaseFreed();
    glViewport(0, 0, width, height);
    // glClear leaves depth untouched while the depth mask is off. This first clear also gives the
    // screen a defined content when no camera clears it.
    glDepthMask(GL_TRUE);
    glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->IsEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Higher depths draw later and so on top; cameras of equal depth keep the order in which they
    // were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The cameras drawing into textures first, each into its own framebuffer.
    GLint screen = 0;
    // The caller's framebuffer need not be 0, so its name is saved here and bound again after the
    // texture cameras.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    for (Camera* camera : cameras) {
        if (const RenderTexture* target = camera->targetTexture.get()) {
            glBindFramebuffer(GL_FRAMEBUFFER, textures_.Framebuffer(*target));
            glViewport(0, 0, target->width(), target->height());
            glDepthMask(GL_TRUE);
            DrawCamera(*camera, afterCamera);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    glViewport(0, 0, width, height);
    for (Camera* camera : cameras) {
        if (!camera->targetTexture) {
            DrawCamera(*camera, afterCamera);
        }
    }
    // The state is put back to plain defaults so that whatever draws next does not inherit depth
    // testing, culling or blending from the scene.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::UploadFrame(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Active();
    FrameBlock frame;
    frame.view = ToGlm(camera.worldToCameraMatrix());
    frame.projection = ToGlm(camera.projectionMatrix());
    frame.lightDirection = glm::vec4(0);
    frame.lightColor = glm::vec4(0);
    if (Light* light = Light::Current()) {
        Vector3 direction = light->transform().forward();
        // The fourth component is 1 when there is a light and stays 0 when there is none.
        frame.lightDirection = {direction.x, direction.y, direction.z, 1};
        frame.lightColor = ToGlm(light->color) * light->intensity;
    }
    frame.ambient = ToGlm(settings.ambientLight);
    frame.fogColor = ToGlm(settings.fogColor);
    frame.fog = {FogModeCode(settings), settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance};
    // Kept on the CPU side as well, because DrawItemNow swaps the tint for black on additive
    // materials.
    fogTint_[0] = settings.fogColor.r;
    fogTint_[1] = settings.fogColor.g;
    fogTint_[2] = settings.fogColor.b;
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &frame);
    // The block is attached to the binding point that the constructor gave the program.
    glBindBufferBase(GL_UNIFORM_BUFFER, SceneShaders::FrameBinding, frameBuffer_);
}

void GlSceneRenderer::DrawCamera(const Camera& camera, const AfterCamera& afterCamera) {
    Runtime& runtime = Runtime::Current();
    // The pre-cull phase is marked before the items are collected, and the pre-render phase after
    // collecting but before UploadFrame reads the camera's matrices.
    runtime.MarkPhase(FramePhase::CameraPreCull, &camera);
    const RenderSettings& settings = RenderSettings::Active();
    switch (camera.clearFlags) {
    case Camera::ClearFlags::Skybox:
        // The sky is a flat colour here and is written with full alpha, even into a texture.
        glClearColor(settings.skyColor.r, settings.skyColor.g, settings.skyColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::SolidColor:
        // A texture keeps the colour's alpha, so what the camera does not cover shows through it.
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.targetTexture ? camera.backgroundColor.a : 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Depth:
        // The colours of earlier cameras stay, while their depth no longer hides what this one
        // draws.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Nothing:
        break;
    }
    std::vector<DrawItem> items = CollectDrawItems(camera);
    runtime.MarkPhase(FramePhase::CameraPreRender, &camera);
    UploadFrame(camera);
    glUseProgram(program_->name());
    glUniform1i(uniforms_.mainTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const DrawItem& item : items) {
        DrawItemNow(item);
    }
    // The last item may have left blending on and depth writes off; the callback and the next
    // camera's clear start from known state.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    if (afterCamera) {
        // The product applies the view first and the projection second, taking world positions
        // straight to clip space.
        afterCamera(camera, camera.projectionMatrix() * camera.worldToCameraMatrix());
    }
    runtime.MarkPhase(FramePhase::CameraPostRender, &camera);
}

void GlSceneRenderer::DrawItemNow(const DrawItem& item) {
    // The blend mode decides whether an item writes depth: opaque ones do, while blended ones are
    // only tested, so they do not hide what is drawn after them.
    const Material& material = *item.material;
    switch (material.blend) {
    case Material::Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case Material::Blend::Transparent:
        glEnable(GL_BLEND);
        // The separate alpha factors accumulate coverage instead of squaring the source alpha,
        // which matters when the target is a texture that is shown later.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
    case Material::Blend::Additive:
        glEnable(GL_BLEND);
        // Colour is added in proportion to the source alpha, and the target's own alpha is left as
        // it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
    glm::mat4 model = ToGlm(item.matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5. The model's upper 3 x 3 part must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // A mirrored placement turns the winding round: clockwise stays the front.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(uniforms_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uniforms_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
    glUniform4f(uniforms_.mainTexST, scale.x, scale.y, offset.x, offset.y);
    Color color = material.color();
    glUniform4f(uniforms_.color, color.r, color.g, color.b, color.a);
    Color emission = material.GetColor("_EmissionColor");
    glUniform4f(uniforms_.emission, emission.r, emission.g, emission.b, 0);
    glUniform1i(uniforms_.lit, material.shading == Material::Shading::Lit ? 1 : 0);
    // Added light fades to nothing in fog rather than to the fog's colour.
    if (material.blend == Material::Blend::Additive) {
        glUniform3f(uniforms_.fogTint, 0, 0, 0);
    } else {
        glUniform3f(uniforms_.fogTint, fogTint_[0], fogTint_[1], fogTint_[2]);
    }
    std::shared_ptr<Texture2D> texture = material.mainTexture();
    glUniform1i(uniforms_.hasTexture, texture ? 1 : 0);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, textures_.Name(*texture));
    }
    // Bind leaves the mesh's vertex array bound, which the draw call below depends on.
    const GlMeshCache::Entry& gpu = meshes_.Bind(*item.mesh);
    // A sub-mesh index the mesh does not have throws std::out_of_range.
    const GlMeshCache::Range& range = gpu.subMeshes.at(static_cast<size_t>(item.subMesh));
    // The range counts indices while OpenGL wants bytes, so a first index of 36 becomes offset
    // 144.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(uint32_t)));
}

} // namespace Engine
