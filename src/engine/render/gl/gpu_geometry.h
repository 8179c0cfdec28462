#pragma once
#include <cstdint>
#include <vector>

namespace gh {

class Mesh;

/// One vertex as the GPU reads it (36 bytes).
struct GpuVertex {
    float pos[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

/// A mesh's vertices and indices in upload form.
struct GpuGeometry {
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    /// Normal and colour are meant per face and read from each triangle's last vertex (the
    /// provoking vertex of flat interpolation); only positions and UVs are shared.
    bool flat = false;
};

/// Packs `mesh` for upload. A flat-shaded mesh (each triangle's corners carry one normal and
/// one colour) is welded: its triangles share corners, and each is turned (keeping its winding)
/// so its last corner holds its own normal and colour. A software vertex stage then shades
/// about one vertex per triangle instead of three. `keepUvs` false lets corners whose UVs differ
/// merge too (the mesh is drawn without a texture). Any other mesh is packed as it is.
GpuGeometry PackForGpu(const Mesh& mesh, bool keepUvs);

}  // namespace gh
