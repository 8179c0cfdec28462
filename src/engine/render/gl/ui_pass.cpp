/*
 * Turns a UI draw list into one vertex and index batch and draws it in as few calls as the order
 * of the quads allows. Draw first has PlaceImages find each command a spot in the atlas, then
 * builds four vertices per visible quad and groups neighbours that share texture and program into
 * runs. The GL state is set and the batch uploaded once, and each run becomes one draw call. Atlas
 * uploads are finished before the first draw, so no call samples a place that later moves.
 */
#include "engine/render/gl/ui_pass.h"

#include <cmath>
#include <cstddef>

#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"

namespace gh {

UiPass::UiPass() = default;
UiPass::~UiPass() = default;

bool UiPass::Init() {
    for (int fill = 0; fill < 2; ++fill)
        if (!programs_[fill].Build("ui", shaders::kUiVertex, shaders::kUiFragment,
                                   fill ? "#define FILL 1\n" : "#define FILL 0\n"))
            return false;
    atlas_ = std::make_unique<UiAtlas>();
    geo_.Create();
    // Create leaves the vertex array and buffer bound, which these attribute calls rely on.
    auto attr = [](GLuint i, int n, size_t off) {
        StreamGeometry::FloatAttribute(i, n, sizeof(Vertex), off);
    };
    attr(0, 2, offsetof(Vertex, pos));
    attr(1, 2, offsetof(Vertex, uv));
    attr(2, 4, offsetof(Vertex, color));
    attr(3, 2, offsetof(Vertex, local));
    attr(4, 2, offsetof(Vertex, half));
    attr(5, 4, offsetof(Vertex, params));
    glBindVertexArray(0);
    return true;
}

namespace {

// PlaceImages and Draw both ask this, so a quad that is skipped takes up no atlas space either.
bool Drawn(const UiDrawCmd& c) {
    if (c.color.a <= 0.0f || c.max.x <= c.min.x || c.max.y <= c.min.y) return false;
    return c.fill == FillMethod::None || c.fillAmount > 0.0f;
}

// A fill of 1 or more covers the whole quad, so it goes through the plain program and can share a
// run with unfilled quads.
bool FilledInPart(const UiDrawCmd& c) {
    return c.fill != FillMethod::None && c.fillAmount < 1.0f;
}

// Coordinates past an image's edge clamp there; inside the atlas they would read its
// neighbours, so such quads keep the image's own texture.
bool InsideImage(const glm::vec4& uv) {
    return glm::all(glm::greaterThanEqual(uv, glm::vec4(0.0f))) &&
           glm::all(glm::lessThanEqual(uv, glm::vec4(1.0f)));
}

}  // namespace

void UiPass::PlaceImages(const UiDrawList& list) {
    // Placing may start the atlas over, which moves what this frame placed before: then
    // the frame places again, into the fresh atlas.
    atlas_->BeginFrame();
    // Two attempts are enough: after a restart all entries bear this frame's stamp, so the atlas
    // cannot start over again before the next BeginFrame.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generation = atlas_->generation();
        placed_.clear();
        for (const UiDrawCmd& c : list.cmds) {
            // The fallback keeps the command's own coordinates, for drawing with the image's own
            // texture.
            Placed p{false, c.uv};
            glm::vec4 at;
            // A null image needs no range check: its place is a single point, so Map sends any
            // coordinate there.
            if (Drawn(c) && (!c.image || InsideImage(c.uv)) && atlas_->Place(c.image, at))
                p = {true, UiAtlas::Map(at, c.uv)};
            // Commands that are not drawn get an entry too, because Draw looks placements up by
            // command index.
            placed_.push_back(p);
        }
        if (atlas_->generation() == generation) break;
    }
}

UiPass::Result UiPass::Draw(const UiDrawList& list, int width, int height, TextureCache& textures,
                            GLuint sampler, int64_t frame) {
    if (list.cmds.empty() || width <= 0 || height <= 0) return {};
    PlaceImages(list);
    verts_.clear();
    indices_.clear();
    struct Run {
        GLuint texture;
        bool fill;
        size_t first;
        size_t count;
    };
    std::vector<Run> runs;
    int quads = 0;
    for (size_t n = 0; n < list.cmds.size(); ++n) {
        const UiDrawCmd& c = list.cmds[n];
        if (!Drawn(c)) continue;
        const glm::vec4 texUv = placed_[n].uv;
        glm::vec2 half = (c.max - c.min) * 0.5f, centre = (c.min + c.max) * 0.5f;
        // A radius over half the shorter side is cut down: 30 on a 100 x 40 quad becomes 20.
        float r = std::min(c.cornerRadius, std::min(half.x, half.y));
        float a = glm::radians(c.rotationDeg);
        // Clockwise on screen, where y points down.
        float cs = std::cos(a), sn = std::sin(a);
        const glm::vec2 local[4] = {
            {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        const glm::vec2 uv[4] = {
            {texUv.x, texUv.y}, {texUv.z, texUv.y}, {texUv.z, texUv.w}, {texUv.x, texUv.w}};
        auto base = static_cast<uint32_t>(verts_.size());
        for (int i = 0; i < 4; ++i) {
            glm::vec2 p = centre + local[i] - c.pivot;
            // A quarter turn takes the offset (1, 0) from the pivot to (0, 1), from right to down.
            // `local` below stays unrotated.
            if (a != 0.0f) p = glm::vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs);
            p += c.pivot;
            Vertex v{};
            v.pos[0] = p.x;
            v.pos[1] = p.y;
            v.uv[0] = uv[i].x;
            v.uv[1] = uv[i].y;
            for (int k = 0; k < 4; ++k) v.color[k] = c.color[k];
            v.local[0] = local[i].x;
            v.local[1] = local[i].y;
            v.half[0] = half.x;
            v.half[1] = half.y;
            v.params[0] = r;
            v.params[1] = static_cast<float>(c.fill);
            v.params[2] = c.fill == FillMethod::None ? 1.0f : c.fillAmount;
            // Origin in the low two bits, direction in the third: origin 2 clockwise gives 2 + 4 =
            // 6.
            v.params[3] = static_cast<float>((c.fillOrigin & 3) + (c.fillClockwise ? 4 : 0));
            verts_.push_back(v);
        }
        size_t first = indices_.size();
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        const GLuint texture =
            placed_[n].inAtlas ? atlas_->texture() : textures.Get(c.image, false, frame);
        const bool fill = FilledInPart(c);
        // Only neighbours merge, since blended quads must keep the list's order. Two atlas quads,
        // one with its own texture and one more atlas quad make three runs of 12, 6 and 6 indices.
        if (runs.empty() || runs.back().texture != texture || runs.back().fill != fill)
            runs.push_back({texture, fill, first, 0});
        runs.back().count += 6;
        ++quads;
    }
    if (runs.empty()) return {};
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 x 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms are kept per program, so both get them before the runs switch between the two.
    for (ShaderProgram& p : programs_) {
        p.Use();
        glUniform2f(p.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
        glUniform1i(p.uniform("uTexture"), 0);
    }
    glBindVertexArray(geo_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, geo_.vbo);
    glBufferData(GL_ARRAY_BUFFER, verts_.size() * sizeof(Vertex), verts_.data(), GL_STREAM_DRAW);
    // The index buffer was bound along with the vertex array above. Sizes and offsets use 4 bytes
    // per index.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * 4, indices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler);
    const ShaderProgram* current = nullptr;
    for (const Run& run : runs) {
        if (current != &programs_[run.fill]) {
            current = &programs_[run.fill];
            current->Use();
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                       (void*)(run.first * 4));
    }
    // Unbinding keeps later index buffer binds out of this array. Blending and depth writes are
    // put back; the depth test and face culling are left off.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return {quads, static_cast<int>(runs.size())};
}

}  // namespace gh
