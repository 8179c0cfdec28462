#pragma once
#include <memory>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/stream_geometry.h"
#include "engine/render/gl/ui_atlas.h"
#include "engine/ui/ui_draw_list.h"

namespace gh {

class TextureCache;

/// Draws a UI draw list over the frame: one vertex batch, its images from one atlas, split
/// only where a quad's image is too large for the atlas and has a texture of its own.
class UiPass {
public:
    UiPass();
    ~UiPass();
    bool Init();
    struct Result {
        int quads = 0;
        int drawCalls = 0;
    };
    Result Draw(const UiDrawList& list, int width, int height, TextureCache& textures,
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
    struct Placed {
        bool inAtlas;
        glm::vec4 uv;  // where the quad samples, in the texture it is drawn with
    };
    void PlaceImages(const UiDrawList& list);

    /// Without and with the partial fill (bars, dials).
    ShaderProgram programs_[2];
    std::unique_ptr<UiAtlas> atlas_;
    std::vector<Placed> placed_;
    StreamGeometry geo_;
    std::vector<Vertex> verts_;
    std::vector<uint32_t> indices_;
};

}  // namespace gh
