/*
 * Draws particles as camera-facing quads built on the CPU each frame. Draw gathers the visible
 * puffs of the emitters, sorts them far to near, expands each into four vertices and issues one
 * blended draw. The vertex buffer is refilled on each call that has puffs, while the index buffer
 * is kept and grows when more quads are needed. Init must succeed first, since it builds the
 * program and records the vertex layout.
 */
#include "engine/render/gl/particle_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/shaders.h"
#include "engine/render/particle_emitter.h"

namespace gh {

bool ParticlePass::Init() {
    if (!program_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment))
        return false;
    // The attribute calls below act on the vertex array and buffer bound at the time, so they must
    // follow Create.
    geo_.Create();
    const GLsizei s = sizeof(Vertex);
    StreamGeometry::FloatAttribute(0, 3, s, offsetof(Vertex, pos));
    StreamGeometry::FloatAttribute(1, 2, s, offsetof(Vertex, corner));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, s, (void*)offsetof(Vertex, color));
    glBindVertexArray(0);
    return true;
}

int ParticlePass::Draw(const std::vector<const ParticleEmitter*>& emitters,
                       const ViewInfo& view, float budget) {
    struct Puff {
        glm::vec3 pos;
        float size;
        float spin;
        glm::vec4 color;
        float depth;
    };
    std::vector<Puff> puffs;
    // The view looks along right x up (a left-handed frame: +X right, +Y up, +Z ahead).
    glm::vec3 fwd = glm::normalize(glm::cross(view.cameraRight, view.cameraUp));
    for (const ParticleEmitter* e : emitters) {
        // The low setting draws a share of the puffs; each still fades the same way.
        int step = budget >= 1.0f ? 1 : std::max(1, static_cast<int>(std::round(1.0f / budget)));
        const auto& ps = e->particles();
        // A budget of 0.5 gives step 2 and takes particles 0, 2, 4 and so on; 0.4 rounds 2.5 up to
        // 3, and 0.7 rounds to 1, which still draws all of them.
        for (size_t i = 0; i < ps.size(); i += step) {
            const auto& p = ps[i];
            glm::vec4 c = e->colorOf(p);
            // An alpha of 0.004 is about one step in 255, too faint to be worth blending.
            if (c.a <= 0.004f) continue;
            float depth = glm::dot(p.position - view.cameraPos, fwd);
            // Depth is measured along the view direction, so this drops puffs behind the camera or
            // almost touching it.
            if (depth < 0.05f) continue;
            puffs.push_back({p.position, e->sizeOf(p), p.spin, c, depth});
        }
    }
    if (puffs.empty()) return 0;
    std::sort(puffs.begin(), puffs.end(),
              [](const Puff& a, const Puff& b) { return a.depth > b.depth; });
    verts_.clear();
    for (const Puff& p : puffs) {
        float cs = std::cos(p.spin), sn = std::sin(p.spin);
        // Half the size along each turned axis: the corners run from -1 to 1, so the quad is
        // p.size wide. Turning right and up together keeps it square and facing the camera.
        glm::vec3 r = (view.cameraRight * cs + view.cameraUp * sn) * (p.size * 0.5f);
        glm::vec3 u = (view.cameraUp * cs - view.cameraRight * sn) * (p.size * 0.5f);
        // Light tint can push a colour above 1, which would overflow the byte conversion below.
        glm::vec3 rgb = glm::min(glm::vec3(p.color) * view.lightTint, glm::vec3(1.0f));
        uint8_t col[4] = {static_cast<uint8_t>(rgb.r * 255), static_cast<uint8_t>(rgb.g * 255),
                          static_cast<uint8_t>(rgb.b * 255),
                          static_cast<uint8_t>(std::clamp(p.color.a, 0.0f, 1.0f) * 255)};
        const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& k : corners) {
            glm::vec3 w = p.pos + r * k.x + u * k.y;
            verts_.push_back({{w.x, w.y, w.z}, {k.x, k.y}, {col[0], col[1], col[2], col[3]}});
        }
    }
    glBindVertexArray(geo_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, geo_.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts_.size() * sizeof(Vertex), verts_.data(), GL_STREAM_DRAW);
    if (puffs.size() > iboQuads_) {
        // At least doubles, so a slowly growing count seldom rebuilds the indices: with room for
        // 100 quads, needing 130 makes room for 200.
        iboQuads_ = std::max(puffs.size(), iboQuads_ * 2);
        std::vector<uint32_t> idx;
        idx.reserve(iboQuads_ * 6);
        for (uint32_t q = 0; q < iboQuads_; ++q) {
            // The pattern depends on the quad's number alone, so the buffer serves any smaller
            // count too. Quad 2 uses 8, 9, 10 and 8, 10, 11.
            uint32_t b = q * 4;
            idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 4, idx.data(), GL_STATIC_DRAW);
    }
    program_.Use();
    glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, &view.viewProj[0][0]);
    glUniform3fv(program_.uniform("uCameraPos"), 1, &view.cameraPos[0]);
    glUniform3fv(program_.uniform("uFogColor"), 1, &view.fogColor[0]);
    glUniform2fv(program_.uniform("uFogRange"), 1, &view.fogRange[0]);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a puff of 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Puffs overlap and blend, so they must not hide one another through the depth buffer. Writing
    // is turned back on after the draw because a depth clear also obeys this mask.
    glDepthMask(GL_FALSE);
    // Culling is still off when Draw returns; a later pass that relies on it has to enable it.
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(puffs.size() * 6), GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return static_cast<int>(puffs.size());
}

}  // namespace gh
