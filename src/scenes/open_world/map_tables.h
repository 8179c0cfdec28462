#pragma once
#include <glm/glm.hpp>
#include <span>
#include <string_view>

namespace gh::ow {

/// The open world's ground plan as data: where roads run, where places stand. Positions are
/// world metres in the ground plane: x east, y of the vector is world z (north).
constexpr float kHalfSize = 768.0f;  ///< the terrain spans [-kHalfSize, kHalfSize] both ways
constexpr float kCellSize = 4.0f;    ///< terrain sample spacing
constexpr float kWaterLevel = -1.2f;
/// Seconds of driving a full tank lasts: from any gas station to the warehouse, on to any
/// drop-off and to the station nearest it, at a steady 25 mph.
constexpr float kTankSeconds = 260.0f;

/// The lake: an ellipse; its floor lies below kWaterLevel inside.
struct LakeDesc {
    glm::vec2 centre{400.0f, 320.0f};
    glm::vec2 radii{130.0f, 110.0f};
};
constexpr LakeDesc kLake{};

/// A flat area: the town, the building site, yards. Rectangles by half size; the ground
/// blends back to the hills over `falloff` metres.
struct PadDesc {
    std::string_view name;
    glm::vec2 centre;
    glm::vec2 halfSize;
    float falloff = 30.0f;
};

enum class RoadKind { Street, Dirt, Gravel };

/// A road from node `a` to node `b`, bending through `via` (may be empty).
struct RoadDesc {
    std::string_view a;
    std::string_view b;
    RoadKind kind;
    std::span<const glm::vec2> via;
};

enum class NodeKind {
    Junction,
    Place,       ///< a yard at the end of a spur: pick-ups and drop-offs stand here
    GasStation,  ///< the road runs under the station's canopy
    Marker,      ///< a spot on a street (quick-delivery start places)
};

struct NodeDesc {
    std::string_view name;
    glm::vec2 p;
    NodeKind kind = NodeKind::Junction;
};

/// A spot part way along a road, by the fraction of the road's length from `a`.
struct RoadSpot {
    std::string_view name;
    std::string_view a;
    std::string_view b;
    float fraction;
};

/// One apartment block of the building site: its plot centre and where the drop-off
/// stands in front of it.
struct BlockDesc {
    glm::vec2 plot;
    glm::vec2 dropOff;
};

std::span<const NodeDesc> Nodes();
std::span<const RoadDesc> Roads();
std::span<const PadDesc> Pads();
/// Log-hazard zones, the rating zone and other spots along roads.
std::span<const RoadSpot> Spots();
/// The nine blocks in building order.
std::span<const BlockDesc> Blocks();

/// Places of the activities, by node name.
struct PlaceNames {
    static constexpr std::string_view kWarehouse = "Warehouse";
    static constexpr std::string_view kTruckStart = "TruckStart";
    static constexpr std::string_view kBrickYard = "BrickYard";
    static constexpr std::string_view kQuickStart = "QuickStart";
    static constexpr std::string_view kDowntown = "Downtown";
};
/// Where the cargo drop-off stands for mission 1 (index 0), then spawn1..spawn12 (1..12).
std::span<const std::string_view> MissionPlaces();
/// spawnBox .. spawnBox5: the quick-delivery start marker's places.
std::span<const std::string_view> QuickStartPlaces();
/// The drop-offs of quick-delivery routes 1..5.
std::span<const std::string_view> QuickEndPlaces();
/// Log-hazard zones (names of Spots()).
std::span<const std::string_view> LogZones();
constexpr std::string_view kRateZone = "RateZone";

/// The node of this name; a missing name is a bug in the tables.
const NodeDesc& Node(std::string_view name);
const RoadSpot& Spot(std::string_view name);

/// Half widths of the road kinds, metres.
float RoadHalfWidth(RoadKind kind);

}  // namespace gh::ow
