#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl.h"

namespace gh {

/// A linked GLSL ES 3.00 program with its uniform locations looked up once.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles both stages with `defines` ("#define X 1\n" lines) after the version line.
    /// On failure logs the driver's message and returns false.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    void Use() const { glUseProgram(program_); }
    GLint uniform(const char* name);
    GLuint id() const { return program_; }

private:
    struct Recent {
        const char* pointer;
        std::string name;
        GLint location;
    };
    static constexpr size_t kRecent = 32;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
    std::vector<Recent> recent_;
};

}  // namespace gh
