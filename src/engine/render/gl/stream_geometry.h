#pragma once
#include <cstddef>

#include "engine/render/gl/gl.h"

namespace gh {

/// A vertex array with its own vertex and index buffers, rewritten every frame (UI, puffs).
struct StreamGeometry {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;

    StreamGeometry() = default;
    StreamGeometry(const StreamGeometry&) = delete;
    StreamGeometry& operator=(const StreamGeometry&) = delete;
    ~StreamGeometry();
    /// Creates the three and leaves them bound, ready for the attribute layout.
    void Create();
    /// One float attribute of `n` components at byte offset `offset`.
    static void FloatAttribute(GLuint index, int n, GLsizei stride, size_t offset);
};

}  // namespace gh
