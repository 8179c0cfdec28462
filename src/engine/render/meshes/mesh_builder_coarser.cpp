// How a builder remakes its mesh with fewer sides, for far away.
#include <algorithm>

#include "engine/render/meshes/lod_chain.h"
#include "engine/render/meshes/mesh_builder.h"

namespace gh {

namespace {

float Scale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// Fewer sides change the outline and, as much again, the facets' shading: the error counted.
float SidesError(float radius, int sides) {
    return 2.0f * PolygonError(radius, sides);
}

// The fewest sides, not under `least` nor over `sides`, whose error is at most `error`.
int SidesFor(float radius, int sides, int least, float error) {
    int n = std::min(sides, least);
    while (n < sides && SidesError(radius, n) > error) ++n;
    return std::max(n, std::min(sides, least));
}

}  // namespace

MeshPtr MeshBuilder::Coarsen(const Mesh& fine, float error, float& made) const {
    MeshBuilder out;
    made = 0.0f;
    Mesh& m = *out.mesh_;
    auto copy = [&](const Part& p) {
        auto base = static_cast<uint32_t>(m.positions.size());
        for (uint32_t v = p.firstVertex; v < p.lastVertex; ++v) {
            m.positions.push_back(fine.positions[v]);
            m.normals.push_back(fine.normals[v]);
            m.colors.push_back(fine.colors.empty() ? glm::vec4(1.0f) : fine.colors[v]);
            m.uvs.push_back(fine.uvs.empty() ? glm::vec2(0.0f) : fine.uvs[v]);
        }
        for (uint32_t i = p.firstIndex; i < p.lastIndex; ++i)
            m.indices.push_back(fine.indices[i] - p.firstVertex + base);
    };
    for (const Part& p : parts_) {
        const float scale = Scale(p.xf), r = p.radius * scale;
        out.setTransform(p.xf);
        switch (p.kind) {
            case Part::Kind::Copy:
                copy(p);
                break;
            case Part::Kind::Cylinder:
            case Part::Kind::Cone: {
                int n = SidesFor(r, p.segments, 3, error);
                if (n == p.segments) {
                    copy(p);
                    break;
                }
                made = std::max(made, SidesError(r, n));
                if (p.kind == Part::Kind::Cylinder)
                    out.AddCylinder(p.at, p.radius, p.height, n, p.color, p.capColor, p.caps);
                else
                    out.AddCone(p.at, p.radius, p.height, n, p.color);
                break;
            }
            case Part::Kind::Sphere: {
                int n = SidesFor(r, p.segments, 3, error);
                // Rings split a half circle: twice as many make the same polygon.
                int rings = (SidesFor(r, 2 * p.rings, 4, error) + 1) / 2;
                if (n == p.segments && rings == p.rings) {
                    copy(p);
                    break;
                }
                made = std::max({made, SidesError(r, n), SidesError(r, 2 * rings)});
                out.AddSphere(p.at, p.radius, rings, n, p.color);
                break;
            }
            case Part::Kind::Mesh: {
                // The coarsest of the appended mesh's stand-ins that keeps within the error.
                const Mesh* pick = nullptr;
                float pickError = p.coarserError * scale;
                if (pickError <= error) {
                    pick = p.coarser.get();
                    while (pick->coarser && pick->coarserError * scale <= error) {
                        pickError = pick->coarserError * scale;
                        pick = pick->coarser.get();
                    }
                }
                if (!pick) {
                    copy(p);
                    break;
                }
                made = std::max(made, pickError);
                out.Append(*pick, p.color);
                break;
            }
        }
    }
    return out.Build(false);
}

}  // namespace gh
