/*
 * Furnishes the places on the map with buildings, piles and stations. BuildPlaces walks the node
 * table and gives each place a yard chosen by its name, apart from the warehouse, and each gas
 * station a canopy, pumps, a sign and a shop, turned to suit the roads that meet there. Visible
 * geometry goes into the caller's ChunkedMeshes, while collision is made separately as plain boxes
 * under one PlaceSolids object, so a change to a shape usually has to be made in both. The caller
 * must emit the batch afterwards for the geometry to appear.
 */
#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "game/content/palette.h"
#include "game/content/structures.h"
#include "game/vehicle/knockable.h"
#include "game/vehicle/see_through.h"
#include "scenes/open_world/geometry.h"
#include "scenes/open_world/map_noise.h"
#include "scenes/open_world/town_build.h"

namespace gh::ow {

namespace {

enum class Yard { Farm, Harbour, Quarry, Sawmill, Depot, Village, Cabin, Chapel, Mast, Bricks };

// Names are compared exactly, including case. An unlisted name gets a Cabin yard without any
// error, so a new place needs an entry here to look like anything else.
Yard YardOf(std::string_view name) {
    if (name == "Farm" || name == "Dairy" || name == "HillFarm" || name == "Ranch" ||
        name == "Orchard")
        return Yard::Farm;
    if (name == "Harbour" || name == "Pier") return Yard::Harbour;
    if (name == "Quarry" || name == "Mine") return Yard::Quarry;
    if (name == "Sawmill" || name == "Mill") return Yard::Sawmill;
    if (name == "Depot" || name == "FuelDepot") return Yard::Depot;
    if (name == "Village") return Yard::Village;
    if (name == "Chapel") return Yard::Chapel;
    if (name == "RadioMast") return Yard::Mast;
    if (name == "BrickYard") return Yard::Bricks;
    return Yard::Cabin;
}

// Bundles what the yard and station code shares. It holds references only, so the scene, world,
// batch and solids object must outlive it.
struct Builder {
    Scene& scene;
    const WorldModel& world;
    ChunkedMeshes& meshes;
    // The default is never used by BuildPlaces: solids is a reference without a default and comes
    // after this field, so the braces have to give a material to get that far.
    MaterialPtr material = VertexColourMaterial();
    GameObject& solids;
    /// Signs a truck can knock over: a batch of their own, apart from the yards' buildings.
    MaterialPtr signs = VertexColourMaterial();

    // The mesh builder returned may already hold other geometry and will be used again, so whoever
    // sets a transform on it must put the identity back.
    MeshBuilder& At(const glm::vec3& p) { return meshes.At(p, material); }

    // A model standing at `pos` facing `heading`, with a box collider of its footprint.
    void Model(const MeshPtr& mesh, glm::vec2 pos, float heading, glm::vec3 solid) {
        const glm::vec3 base = world.terrain.Ground(pos);
        MeshBuilder& b = At(base);
        b.setTransform(Placed(base, heading));
        b.Append(*mesh);
        // Cylinder and Pile add their shapes in world coordinates, perhaps to this same builder,
        // and would be shifted and turned if the transform stayed.
        b.setTransform(glm::mat4(1.0f));
        // A width of zero asks for a model without a collider. The box is placed by its centre,
        // hence half its height above the ground.
        if (solid.x > 0.0f)
            AddSolidBox(scene, solids, "Solid", base + glm::vec3(0, 0.5f * solid.y, 0), solid,
                        heading);
    }
    void House(glm::vec2 pos, float heading, float w, float d, int floors, glm::vec4 wall,
               glm::vec4 roof, bool gabled = true) {
        BuildingDesc desc;
        desc.width = w;
        desc.depth = d;
        desc.floors = floors;
        desc.wall = wall;
        desc.roof = roof;
        desc.gabled = gabled;
        // The collider is as high as the floors together; nothing is added for the roof.
        Model(MakeBuilding(desc), pos, heading, {w, floors * desc.floorHeight, d});
    }
    void Cylinder(glm::vec2 pos, float r, float h, glm::vec4 colour, glm::vec4 cap) {
        const glm::vec3 base = world.terrain.Ground(pos);
        At(base).AddCylinder(base + glm::vec3(0, 0.5f * h, 0), r, h, 12, colour, cap);
        // The square box is 1.6 radii wide, a compromise for a round shape: its sides lie 0.8
        // radii from the centre, just inside the wall, and its corners about 1.13 radii, just
        // outside. A radius of 2.6 gives a box 4.16 wide.
        AddSolidBox(scene, solids, "Solid", base + glm::vec3(0, 0.5f * h, 0),
                    {1.6f * r, h, 1.6f * r});
    }
    void Pile(glm::vec2 pos, float r, glm::vec4 colour) {
        const glm::vec3 base = world.terrain.Ground(pos);
        // Sunk by 0.3 so that no gap shows under the edge on uneven ground.
        At(base).AddCone(base - glm::vec3(0, 0.3f, 0), r, 0.8f * r, 9, colour);
        // Covers only the lower, inner part of the cone. A radius of 6 makes a cone 4.8 high with
        // a box 7.2 wide and 3 high.
        AddSolidBox(scene, solids, "Solid", base + glm::vec3(0, 0.25f * r, 0),
                    {1.2f * r, 0.5f * r, 1.2f * r});
    }
    void Logs(glm::vec2 pos, float heading) {
        const glm::vec3 base = world.terrain.Ground(pos);
        MeshBuilder& b = At(base);
        // The extra matrix lays the cylinders down: their upright axis turns to run along the
        // heading, and local z becomes downward. That is why the log heights below are given as
        // negative z.
        b.setTransform(Placed(base, heading) * glm::mat4(glm::mat3(1, 0, 0, 0, 0, 1, 0, -1, 0)));
        // Stacks rows of three, two and one. Each row shifts by half a spacing, so the x positions
        // are -0.9, 0 and 0.9, then -0.45 and 0.45, then 0. The top log's upper edge is at 2.5,
        // close to the 2.4 of the collider.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3 - row; ++k)
                b.AddCylinder({(k - 1 + 0.5f * row) * 0.9f, 0.0f, -(0.45f + 0.8f * row)}, 0.45f,
                              8.0f, 8, palette::kTrunk, palette::kWood);
        b.setTransform(glm::mat4(1.0f));
        AddSolidBox(scene, solids, "Solid", base + glm::vec3(0, 1.2f, 0), {3.0f, 2.4f, 8.0f},
                    heading);
    }
};

// The yard's buildings stand behind its centre, seen from the road that leads in.
void BuildYard(Builder& b, const NodeDesc& node, glm::vec2 out) {
    // Expects a unit vector from the centre towards the road. For (0, 1), back is (0, -1) and side
    // is (1, 0), and all offsets below are distances along these two, so a yard turns as a whole
    // with its road.
    const glm::vec2 back = -out, side(out.y, -out.x);
    const float facing = WorldModel::HeadingOf(out);
    const glm::vec2 c = node.p;
    switch (YardOf(node.name)) {
        case Yard::Farm:
            b.House(c + back * 23.0f, facing, 16, 11, 2, palette::kBrick, palette::kRoofGrey);
            b.Cylinder(c + back * 21.0f + side * 14.0f, 2.6f, 11.0f, palette::kConcrete,
                       palette::kRoofRed);
            b.House(c + back * 10.0f - side * 17.0f, facing + 90.0f, 9, 7, 1, palette::kPlaster,
                    palette::kRoofRed);
            break;
        case Yard::Harbour:
            b.House(c + back * 23.0f, facing, 14, 10, 1, palette::kWood, palette::kRoofGrey);
            // The boxes are 3 wide and 3.4 apart, which leaves gaps of 0.4.
            for (int k = 0; k < 3; ++k)
                b.Model(MakeBuilding({3, 3, 1, 2.6f, palette::kPaintBlue, palette::kPaintBlue,
                                      palette::kPaintBlue, false, false}),
                        c + side * (12.0f + 3.4f * k) + back * 6.0f, facing, {3, 2.6f, 3});
            break;
        case Yard::Quarry:
            b.House(c + back * 23.0f, facing, 12, 8, 1, palette::kSteel, palette::kRoofGrey, false);
            b.Pile(c + side * 19.0f + back * 8.0f, 6.0f, palette::kRock);
            b.Pile(c - side * 18.0f + back * 6.0f, 5.0f, palette::kGravel);
            break;
        case Yard::Sawmill:
            b.House(c + back * 23.0f, facing, 18, 10, 1, palette::kWood, palette::kRoofRed);
            b.Logs(c + side * 14.0f, facing);
            b.Logs(c - side * 14.0f, facing);
            break;
        case Yard::Depot:
            b.Cylinder(c + back * 24.0f + side * 8.0f, 4.5f, 7.0f, palette::kPaintWhite,
                       palette::kSteel);
            b.Cylinder(c + back * 24.0f - side * 8.0f, 4.5f, 7.0f, palette::kPaintWhite,
                       palette::kSteel);
            b.House(c - side * 17.0f, facing - 90.0f, 8, 6, 1, palette::kPaintRed,
                    palette::kRoofGrey, false);
            break;
        case Yard::Village:
            // Three houses 10 wide at a spacing of 13, so 3 stays free between them; the middle
            // one has its own wall colour.
            for (int k = -1; k <= 1; ++k)
                b.House(c + back * 23.0f + side * (k * 13.0f), facing, 10, 8, 2,
                        k == 0 ? palette::kPlaster : palette::Rgb(226, 206, 150),
                        palette::kRoofRed);
            break;
        case Yard::Chapel:
            b.House(c + back * 23.0f, facing, 9, 16, 2, palette::kPaintWhite, palette::kRoofGrey);
            // Five floors of 3 make the 15 given as the collider's height, so the two must change
            // together.
            b.Model(MakeBuilding({4, 4, 5, 3.0f, palette::kPaintWhite, palette::kWindow,
                                  palette::kRoofGrey, true, false}),
                    c + back * 21.0f + side * 8.0f, facing, {4, 15, 4});
            break;
        // The braces are needed because C++ does not let a later case label jump past the
        // initialisation of base and m.
        case Yard::Mast: {
            b.House(c + back * 22.0f + side * 8.0f, facing, 6, 5, 1, palette::kConcrete,
                    palette::kRoofGrey, false);
            const glm::vec3 base = b.world.terrain.Ground(c + back * 24.0f - side * 10.0f);
            MeshBuilder& m = b.At(base);
            // Eight boxes of 5 stack to 40, narrowing from 1.6 at the foot to 0.76 at the top,
            // with red at the bottom and then alternating. The collider below is one straight box
            // of the full height and the foot's width.
            for (int k = 0; k < 8; ++k)
                m.AddBox(base + glm::vec3(0, 2.5f + 5.0f * k, 0),
                         glm::vec3(1.6f - 0.12f * k, 5.0f, 1.6f - 0.12f * k),
                         k % 2 ? palette::kPaintWhite : palette::kPaintRed);
            AddSolidBox(b.scene, b.solids, "Solid", base + glm::vec3(0, 20, 0), {1.6f, 40, 1.6f});
            break;
        }
        case Yard::Bricks:
            b.House(c + back * 23.0f, facing, 14, 9, 1, palette::kBrick, palette::kRoofGrey, false);
            for (int k = 0; k < 4; ++k) {
                // The four positions along the side are -12, -4, 4 and 12. Skipping the inner two
                // leaves an opening of 21.6 between the outer stacks.
                const glm::vec2 p = c + side * (-12.0f + 8.0f * k) + back * 4.0f;
                if (k == 1 || k == 2) continue;  // the way through to the pick-up
                b.Model(MakeBuilding({2.4f, 2.4f, 1, 1.6f, palette::kBrick, palette::kBrick,
                                      palette::kWood, false, false}),
                        p, facing, {2.4f, 1.6f, 2.4f});
            }
            break;
        case Yard::Cabin:
            b.House(c + back * 23.0f, facing, 10, 7, 1, palette::kWood, palette::kRoofGrey);
            break;
    }
}

// A drive-through station: a canopy over the road on red pillars, pumps at the kerb,
// a shop beside it and a tall sign.
void BuildStation(Builder& b, const NodeDesc& node, glm::vec2 along, float half) {
    const glm::vec2 side(along.y, -along.x);
    const float heading = WorldModel::HeadingOf(along);
    const glm::vec3 base = b.world.terrain.Ground(node.p);
    MeshBuilder& m = b.At(base);
    // From here to the reset, x runs across the road and z along it, with the origin on the ground
    // at the node.
    m.setTransform(Placed(base, heading));
    // The pillars stand 2.6 outside the road's edge, so a wider road moves the pumps, sign and
    // shop outwards too.
    const float x = half + 2.6f, top = 7.2f;
    for (float sx : {-x, x})
        for (float sz : {-6.0f, 6.0f})
            m.AddBox({sx, 0.5f * top, sz}, {0.5f, top, 0.5f}, palette::kPaintRed);
    m.AddBox({0, top + 0.35f, 0}, {2 * x + 3.0f, 0.7f, 16.0f}, palette::kPaintWhite);
    // A band 0.1 wider than the white slab in both directions, so its faces stand 0.05 proud and
    // do not flicker against the slab's. The blue strips on the pumps are oversized for the same
    // reason.
    m.AddBox({0, top + 0.35f, 0}, {2 * x + 3.1f, 0.3f, 16.1f}, palette::kPaintRed);
    for (float sx : {-x - 1.2f, x + 1.2f}) {
        m.AddBox({sx, 0.15f, 0}, {1.2f, 0.3f, 7.0f}, palette::kConcrete);
        for (float sz : {-2.0f, 2.0f}) {
            m.AddBox({sx, 0.95f, sz}, {0.7f, 1.3f, 0.5f}, palette::kPaintWhite);
            m.AddBox({sx, 1.3f, sz}, {0.72f, 0.3f, 0.52f}, palette::kMarkerBlue);
        }
    }
    // The post and the shop below are placed in map coordinates, and this builder may be used
    // again for other geometry.
    m.setTransform(glm::mat4(1.0f));
    // The tall sign on its post: a truck that hits the post knocks it over.
    const glm::vec2 post = node.p + side * (x + 9.0f) + along * 10.0f;
    const glm::vec3 foot = b.world.terrain.Ground(post);
    const glm::mat4 at = Placed({foot.x, base.y, foot.z}, heading);
    GameObject& sign = AddLoosePiece(
        b.scene, b.meshes, b.solids, "StationSign", foot + glm::vec3(0, 5.0f, 0),
        {0.5f, 10.0f, 0.5f}, b.signs,
        [at](MeshBuilder& s) {
            // The transform already set by the caller is kept as the outermost one and restored at
            // the end, so the sign can be drawn in whatever frame the caller chose.
            const glm::mat4 outer = s.transform();
            s.setTransform(outer * at);
            s.AddCylinder({0, 5.0f, 0}, 0.25f, 10.0f, 8, palette::kSteel, palette::kSteel);
            s.AddCylinder({0, 10.5f, 0}, 1.8f, 0.4f, 16, palette::kPaintRed, palette::kPaintRed);
            // Read from right to left: the disc is tipped upright about its own centre, then
            // lifted to 10.5, then placed at the post. Tipping it after the lift would swing it
            // away from the post.
            s.setTransform(outer * at * Placed({0, 10.5f, 0}, 0.0f) *
                           glm::mat4(glm::mat3(1, 0, 0, 0, 0, 1, 0, -1, 0)));
            s.AddCylinder({0, 0, 0}, 1.8f, 0.45f, 16, palette::kPaintRed, palette::kPaintWhite);
            s.setTransform(outer);
        },
        heading);
    sign.AddComponent<Knockable>().mass = 300.0f;
    sign.AddComponent<SeeThrough>();
    // The pillars get colliders of their own, each standing on the ground at its own spot. The
    // canopy, kerbs and pumps are drawn but are not solid.
    for (float sx : {-x, x})
        for (float sz : {-6.0f, 6.0f}) {
            const glm::vec2 p = node.p + side * sx + along * sz;
            AddSolidBox(b.scene, b.solids, "Pillar", b.world.terrain.Ground(p, 0.5f * top),
                        {0.5f, top, 0.5f}, heading);
        }
    // On the same side as the sign but 14 further back along the road, so the two stay apart.
    b.House(node.p + side * (x + 10.0f) - along * 4.0f, heading - 90.0f, 9, 7, 1,
            palette::kPaintWhite, palette::kPaintRed, false);
}

}  // namespace

void BuildPlaces(Scene& scene, const WorldModel& world, ChunkedMeshes& meshes) {
    GameObject& solids = scene.CreateObject("PlaceSolids");
    Builder b{scene, world, meshes, VertexColourMaterial(), solids};
    const auto nodes = Nodes();
    // The index doubles as the node number for the road network, which numbers its nodes in the
    // same table order.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const NodeDesc& node = nodes[i];
        // The warehouse gets no yard from this function.
        if (node.kind == NodeKind::Place && node.name != PlaceNames::kWarehouse)
            BuildYard(b, node, world.roads.ExitDirection(static_cast<int>(i)));
        // Stations are sized for a dirt road whatever kind of road actually runs through the node.
        if (node.kind == NodeKind::GasStation)
            BuildStation(b, node, world.roads.ThroughDirection(static_cast<int>(i)),
                         RoadHalfWidth(RoadKind::Dirt));
    }
}

}  // namespace gh::ow
