/*
 * Compiles and links a vertex and a fragment shader, then sends uniforms to the result. Build
 * stores the program only after a successful link, so after a failed first Build Valid() is false
 * and Error() holds the driver's log. The Set overloads look names up in this program but write to
 * the one in use, so Use() has to come first.
 */
#include "frontend/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace frontend {

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

// Returns 0 on failure, a name GL never gives to a shader.
GLuint GlProgram::Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One extra byte keeps the text terminated even if the driver reports a log length of 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        _error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    // Skipped when the vertex shader failed, so _error keeps the first message.
    GLuint fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (vs == 0 || fs == 0) {
        if (vs != 0) {
            glDeleteShader(vs);
        }
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        _error = std::string("link: ") + log;
        glDeleteProgram(program);
        return false;
    }
    _program = program;
    return true;
}

// GL_FALSE means no transposing, as glm already stores columns first. An unknown name gives
// location -1, which GL ignores silently.
void GlProgram::Set(const char* name, const glm::mat4& m) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, const glm::mat3& m) const {
    glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const char* name, const glm::vec3& v) const {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, const glm::vec2& v) const {
    glUniform2fv(Uniform(name), 1, glm::value_ptr(v));
}
void GlProgram::Set(const char* name, float f) const {
    glUniform1f(Uniform(name), f);
}
void GlProgram::Set(const char* name, int i) const {
    glUniform1i(Uniform(name), i);
}

} // namespace frontend
