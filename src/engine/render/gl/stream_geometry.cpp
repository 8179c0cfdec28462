/*
 * Creates and frees the GL objects behind one streamed mesh. FloatAttribute records into whichever
 * vertex array and vertex buffer are bound, so it belongs straight after Create.
 */
#include "engine/render/gl/stream_geometry.h"

#include <cstdint>

namespace gh {

StreamGeometry::~StreamGeometry() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
}

void StreamGeometry::Create() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array remembers this binding, so binding the array later brings its index buffer
    // along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}

void StreamGeometry::FloatAttribute(GLuint index, int n, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
}

}  // namespace gh
