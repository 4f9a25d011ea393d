#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <string>

namespace frontend {

// A linked vertex + fragment shader program. A compile or link failure is
// kept as text (and the program stays unusable) rather than thrown.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool Build(const char* vertexSource, const char* fragmentSource);
    const std::string& Error() const { return _error; }
    bool Valid() const { return _program != 0; }

    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    void Set(const char* name, const glm::mat4& m) const;
    void Set(const char* name, const glm::vec3& v) const;
    void Set(const char* name, const glm::mat3& m) const;
    void Set(const char* name, const glm::vec2& v) const;
    void Set(const char* name, float f) const;
    void Set(const char* name, int i) const;

private:
    GLuint Compile(GLenum type, const char* source);
    GLuint _program = 0;
    std::string _error;
};

} // namespace frontend
