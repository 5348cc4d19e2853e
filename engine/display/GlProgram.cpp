/*
 * Builds a shader program from two sources and owns its OpenGL name until destruction. The
 * constructor compiles both stages, links them and either leaves a usable program or throws after
 * deleting what it had made. Uniform and BindBlock look names up in the linked result, so they
 * work on any successfully constructed object.
 */
#include "engine/display/GlProgram.h"

#include <epoxy/gl.h>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // A driver with nothing to report gives length 0; one zeroed byte still makes a terminated,
    // empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the shader is deleted, as it goes with it.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("Shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the finished vertex shader
        // is deleted here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it; OpenGL frees it once the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("Shader " + name + " does not link: " + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

int GlProgram::Uniform(const char* uniform) const {
    return glGetUniformLocation(program_, uniform);
}

void GlProgram::BindBlock(const char* block, unsigned int binding) const {
    GLuint index = glGetUniformBlockIndex(program_, block);
    // The linker may drop a block the shaders do not use, so a missing one is passed over
    // silently.
    if (index != GL_INVALID_INDEX) {
        glUniformBlockBinding(program_, index, binding);
    }
}

} // namespace Engine
