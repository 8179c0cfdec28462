#pragma once
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_geometry.h"
#include "engine/ui/ui_draw_list.h"

namespace gh {

class TextureCache;

/// Draws a UI draw list over the frame: one vertex batch, split only where the image changes.
class UiPass {
public:
    bool Init();
    /// Returns the number of quads drawn.
    int Draw(const UiDrawList& list, int width, int height, TextureCache& textures,
             GLuint sampler, int64_t frame);

private:
    struct Vertex {
        float pos[2];
        float uv[2];
        float color[4];
        float local[2];
        float half[2];
        float params[4];
    };
    ShaderProgram program_;
    StreamGeometry geo_;
    std::vector<Vertex> verts_;
    std::vector<uint32_t> indices_;
};

}  // namespace gh
