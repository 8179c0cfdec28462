/*
 * Compiles and links a vertex and fragment shader pair and caches uniform locations by name. Build
 * puts the version line and defines ahead of each source, logs any failure and returns false with
 * no shader objects left behind. After a successful Build, uniform answers from a short list, then
 * a map, and asks GL the first time a name is seen.
 */
#include "engine/render/gl/shader_program.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace gh {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view body,
               std::string_view defines) {
    // GLSL ES requires the version directive on the first line, so the defines and the body come
    // after it and must not contain one.
    std::string src = "#version 300 es\n";
    src += defines;
    src += body;
    GLuint s = glCreateShader(stage);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra byte keeps the buffer non-empty and terminated even when GL reports a length
        // of 0.
        std::vector<char> log(len + 1);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Warn(std::string("shader ") + std::string(name) +
                  (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex,
                          std::string_view fragment, std::string_view defines) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, defines);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, defines);
    // Both stages are compiled before this check, so one failed build logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are just marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::Warn(std::string("shader ") + std::string(name) + " (link): " + log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

GLint ShaderProgram::uniform(const char* name) {
    // Callers name uniforms with literals, so the pointer finds most without hashing or
    // building a string; the name is still compared, as a pointer may be reused.
    for (const Recent& r : recent_)
        if (r.pointer == name && r.name == name) return r.location;
    auto it = uniforms_.find(name);
    GLint loc = it != uniforms_.end() ? it->second : glGetUniformLocation(program_, name);
    if (it == uniforms_.end()) uniforms_.emplace(name, loc);
    // The list keeps the first kRecent entries and evicts none; later names go through the map. A
    // location of -1 is cached too, and GL ignores uniform calls made with it.
    if (recent_.size() < kRecent) recent_.push_back({name, name, loc});
    return loc;
}

}  // namespace gh
