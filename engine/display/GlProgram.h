#pragma once

#include <string>

namespace Engine {

// A linked OpenGL shader program made from GLSL 3.30 sources. A compile or link failure throws
// std::runtime_error with the driver's log.
class GlProgram {
public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned int name() const { return program_; }
    // The location of a uniform (-1 when the program has none of that name).
    int Uniform(const char* uniform) const;
    // Binds the uniform block of that name, when the program has it, to a binding point.
    void BindBlock(const char* block, unsigned int binding) const;

private:
    unsigned int program_ = 0;
};

} // namespace Engine
