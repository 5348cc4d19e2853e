/*
 * Draws ImGui geometry lying on planes in the 3-D scene, as one camera sees it. Draw picks the
 * canvases the camera shows, sorts them back to front, then streams each list through one shared
 * pair of buffers and issues a draw call per command. The constructor records the vertex layout
 * once, and the draws rely on it. An OpenGL context must be current from construction to
 * destruction.
 */
#include "engine/display/GlCanvasPass.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>
#include <imgui.h>

namespace Engine {
namespace {

const char* const Vertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uListToClip;
out vec2 vUV;
out vec4 vColor;
out vec2 vPlane;
void main() {
    vUV = aUV;
    vColor = aColor;
    vPlane = aPosition;
    gl_Position = uListToClip * vec4(aPosition, 0.0, 1.0);
}
)";

// Clipping is done per fragment in the list's own coordinates, because a tilted plane does not
// project to the upright window rectangle that glScissor takes. A fragment exactly on an edge is
// kept.
const char* const Fragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in vec2 vPlane;
uniform sampler2D uTexture;
uniform vec4 uClip; // x and y from, x and y to, in the list's coordinates
out vec4 fragColor;
void main() {
    if (vPlane.x < uClip.x || vPlane.y < uClip.y || vPlane.x > uClip.z || vPlane.y > uClip.w) {
        discard;
    }
    fragColor = vColor * texture(uTexture, vUV);
}
)";

bool Shows(const ImGuiCanvasRenderer::WorldCanvas& drawn, const Camera& camera) {
    // The camera's layers play no part for this mode; a canvas whose worldCamera is another camera
    // is left out.
    if (drawn.canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera) {
        return drawn.canvas->worldCamera.Get() == &camera;
    }
    return camera.DrawsLayer(drawn.canvas->gameObject()->layer);
}

} // namespace

GlCanvasPass::GlCanvasPass() {
    program_ = std::make_unique<GlProgram>("world canvas", Vertex, Fragment);
    listToClip_ = program_->Uniform("uListToClip");
    clip_ = program_->Uniform("uClip");
    texture_ = program_->Uniform("uTexture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this index buffer binding, so Draw can refill and use the indices
    // after binding the vertex array alone. GL_ARRAY_BUFFER is not remembered that way and is
    // bound again before each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // The colour is four packed bytes; GL_TRUE scales them so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

GlCanvasPass::~GlCanvasPass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GlCanvasPass::Draw(const std::vector<ImGuiCanvasRenderer::WorldCanvas>& canvases, const Camera& camera,
                        const Matrix4x4& worldToClip) {
    std::vector<const ImGuiCanvasRenderer::WorldCanvas*> shown;
    for (const auto& drawn : canvases) {
        if (Shows(drawn, camera) && !drawn.list->CmdBuffer.empty()) {
            shown.push_back(&drawn);
        }
    }
    if (shown.empty()) {
        return;
    }
    Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    auto depth = [&](const ImGuiCanvasRenderer::WorldCanvas* c) {
        // Depth is the distance along the camera's view direction, not the straight line to the
        // eye, and is negative behind it. The root canvas's position is used, so nested canvases
        // tie with their root and the stable sort keeps their incoming order.
        return Vector3::Dot(c->canvas->rootCanvas()->transform().position() - eye, forward);
    };
    std::stable_sort(shown.begin(), shown.end(), [&](auto* a, auto* b) { return depth(a) > depth(b); });

    glUseProgram(program_->name());
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Canvases are tested against the scene's depth but leave it unchanged, so overlapping ones
    // blend by draw order instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so that coverage adds up in a texture target: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto* drawn : shown) {
        const ImDrawList& list = *drawn->list;
        Matrix4x4 listToClip = worldToClip * drawn->listToWorld;
        glUniformMatrix4fv(listToClip_, 1, GL_FALSE, &listToClip.m[0][0]);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // Commands carrying a callback are passed over without running it.
            if (command.UserCallback || command.ElemCount == 0) {
                continue;
            }
            glUniform4f(clip_, command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            // Indices count from the command's own VtxOffset, which lets 16-bit indices reach
            // beyond vertex 65535. The index offset is in bytes: IdxOffset 300 with two-byte
            // indices becomes 600.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(command.VtxOffset));
        }
    }
    // glClear obeys the depth mask, so leaving it off would keep the next camera from clearing its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace Engine
