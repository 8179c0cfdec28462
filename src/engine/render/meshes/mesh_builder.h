#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace gh {

/// Accumulates flat-shaded, vertex-coloured triangles into one mesh. A transform applies to
/// everything added after it is set, so a model is a few boxes and cylinders placed in turn
/// and drawn as one mesh. The builder remembers its round parts (and appended meshes that have
/// coarser stand-ins), so Build can hang coarser stand-ins with fewer sides under the mesh.
class MeshBuilder {
public:
    /// Applies to geometry added from now on.
    void setTransform(const glm::mat4& m) { xf_ = m; }
    const glm::mat4& transform() const { return xf_; }

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec4& color);
    /// A colour at each corner, blended across the face (ground that must not read as tiles).
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec4& colorA, const glm::vec4& colorB, const glm::vec4& colorC);
    /// a b c d counter-clockwise seen from the front.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec4& color);
    /// With a colour at each corner, in the same order.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec4& colorA, const glm::vec4& colorB, const glm::vec4& colorC,
                 const glm::vec4& colorD);
    /// With texture coordinates (the UV of each corner).
    void AddQuadUv(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                   const glm::vec3& d, const glm::vec4& color, const glm::vec2& uvA,
                   const glm::vec2& uvC);
    /// A sheet through a grid of points, `columns` to a row, row after row, with a colour at
    /// each. Every point is one vertex shared by the cells round it (drawn once, where quads
    /// would draw it up to six times), lit by the mean of their normals, so the sheet shades
    /// smoothly. The cells face +Y (the winding is turned if the grid runs the other way).
    void AddSheet(const std::vector<glm::vec3>& points, const std::vector<glm::vec4>& colors,
                  int columns);
    /// The same sheet with a coarser form for far away that keeps only `farColumns` (in
    /// order, the first and last among them). `lost` is how wide, in metres, the widest
    /// detail between them is; the form's error is that or how far its surface strays from
    /// the dropped points, whichever is more.
    void AddSheet(const std::vector<glm::vec3>& points, const std::vector<glm::vec4>& colors,
                  int columns, const std::vector<int>& farColumns, float lost);
    /// Box faces, to leave out the ones nothing can see (set into a wall, on the ground).
    enum BoxFace : unsigned {
        kPosX = 1,
        kNegX = 2,
        kPosY = 4,
        kNegY = 8,
        kPosZ = 16,
        kNegZ = 32,
        kAllFaces = 63
    };
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec4& color,
                unsigned faces = kAllFaces);
    /// Axis along local Y, centred on `center`; `segments` sides; caps unless `caps` is false
    /// (an end hidden in something else).
    void AddCylinder(const glm::vec3& center, float radius, float height, int segments,
                     const glm::vec4& color, const glm::vec4& capColor, bool caps = true);
    /// Cone along +Y from a base centred on `base`.
    void AddCone(const glm::vec3& base, float radius, float height, int segments,
                 const glm::vec4& color);
    void AddSphere(const glm::vec3& center, float radius, int rings, int segments,
                   const glm::vec4& color);
    /// Appends another mesh under the current transform (vertex colours times `tint`).
    void Append(const Mesh& mesh, const glm::vec4& tint = glm::vec4(1.0f));

    bool empty() const { return mesh_->positions.empty(); }
    /// The mesh so far, with coarser stand-ins (see Mesh::coarser) where round parts can lose
    /// sides far away, unless `coarser` is false; the builder starts afresh.
    MeshPtr Build(bool coarser = true);

private:
    /// One top-level call, and its share of the mesh.
    struct Part {
        enum class Kind : uint8_t { Copy, Cylinder, Cone, Sphere, Mesh } kind = Kind::Copy;
        uint32_t firstVertex = 0, lastVertex = 0, firstIndex = 0, lastIndex = 0;
        glm::mat4 xf{1.0f};
        glm::vec3 at{0.0f};
        float radius = 0.0f, height = 0.0f;
        int rings = 0, segments = 0;
        bool caps = true;
        glm::vec4 color{1.0f}, capColor{1.0f};
        std::shared_ptr<const Mesh> coarser;  ///< an appended mesh's stand-ins
        float coarserError = 0.0f;
    };
    /// Counts nested calls so that only the outermost one makes a part.
    class PartScope {
    public:
        PartScope(MeshBuilder& b, Part::Kind kind);
        ~PartScope();
        Part* part() { return part_; }

    private:
        MeshBuilder& b_;
        Part* part_ = nullptr;
    };
    void Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec4& c, const glm::vec2& uv);
    /// The shape of a round part, for rebuilding it with fewer sides.
    void Remember(Part* p, const glm::vec3& at, float radius, float height, int rings, int segments,
                  bool caps, const glm::vec4& color, const glm::vec4& capColor) const;
    /// `fine` rebuilt with every part as coarse as `error` allows; `made` gets the error.
    MeshPtr Coarsen(const Mesh& fine, float error, float& made) const;

    MeshPtr mesh_ = std::make_shared<Mesh>();
    glm::mat4 xf_{1.0f};
    std::vector<Part> parts_;
    int depth_ = 0;
};

}  // namespace gh
