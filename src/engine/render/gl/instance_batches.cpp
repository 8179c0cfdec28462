/*
 * Packs the matrices of the frame's draws into one array and draws ranges of it as instances. Add
 * appends to data_ and returns batches that index into it, so the order is Clear, the calls to
 * Add, one Upload, then the draws. A batch keeps pointers to its first item, mesh and material,
 * which must outlive it.
 */
#include "engine/render/gl/instance_batches.h"

#include <algorithm>

#include "engine/render/gl/mesh_cache.h"

namespace gh {

bool InstanceBatches::Init() {
    glGenBuffers(1, &vbo_);
    return vbo_ != 0;
}

InstanceBatches::~InstanceBatches() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

std::vector<Batch> InstanceBatches::Add(const std::vector<const DrawItem*>& items) {
    std::vector<Batch> out;
    for (const DrawItem* it : items) {
        // Compares with the last batch alone, so unsorted items give more batches, though each
        // range stays correct.
        if (out.empty() || out.back().gpu != it->gpu || out.back().material != it->material ||
            out.back().shadowed != it->shadowed)
            out.push_back({it->gpu, it->material, data_.size() / kFloatsPerInstance, 0,
                           it->distance, it->shadowed, it});
        ++out.back().count;
        out.back().nearest = std::min(out.back().nearest, it->distance);
        // Rows of the affine part: the vertex stage works out the normals from them.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) data_.push_back(it->world[c][r]);
    }
    return out;
}

void InstanceBatches::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, data_.size() * sizeof(float), data_.data(), GL_STREAM_DRAW);
}

void InstanceBatches::Bind(const Batch& b) const {
    glBindVertexArray(b.gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloatsPerInstance * sizeof(float);
    // The batch's start goes into the attribute pointers: with a stride of 48 bytes, instance 10
    // starts at 480, and attributes 4, 5 and 6 read from 480, 496 and 512.
    const size_t base = b.firstInstance * stride;
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              (void*)(base + i * 4 * sizeof(float)));
}

void InstanceBatches::Draw(const Batch& b) const {
    Bind(b);
    glDrawElementsInstanced(GL_TRIANGLES, b.gpu->indexCount, b.gpu->indexType, nullptr, b.count);
}

void InstanceBatches::Draw(const Batch& b,
                           const std::vector<std::pair<GLsizei, GLsizei>>& runs) const {
    Bind(b);
    // The draw call takes a byte offset into the index buffer: index 192 lies at 384 with 16-bit
    // indices and at 768 with 32-bit ones.
    const size_t indexBytes = b.gpu->indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    for (const auto& [first, count] : runs)
        glDrawElementsInstanced(GL_TRIANGLES, count, b.gpu->indexType,
                                (void*)(first * indexBytes), b.count);
}

}  // namespace gh
