#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "scenes/open_world/map_tables.h"

namespace gh::ow {

/// The roads of the map as smooth centrelines sampled about every two metres, and the
/// graph they form: shortest road distances and paths between nodes.
class RoadNetwork {
public:
    static constexpr float kStep = 2.0f;  ///< spacing of the centreline samples

    struct Road {
        int a = 0, b = 0;  ///< node indices
        RoadKind kind = RoadKind::Dirt;
        std::vector<glm::vec2> points;  ///< centreline from node a to node b
        std::vector<float> along;       ///< distance from node a of each point
        glm::vec2 lo{0.0f}, hi{0.0f};   ///< bounds of the points
        float length() const { return along.empty() ? 0.0f : along.back(); }
        float halfWidth() const { return RoadHalfWidth(kind); }
    };

    RoadNetwork();

    const std::vector<Road>& roads() const { return roads_; }
    /// Index of a node of the tables; -1 when there is none.
    int nodeIndex(std::string_view name) const;
    glm::vec2 nodePosition(int node) const;

    /// Shortest distance along roads between two nodes (infinity when not connected).
    float Distance(std::string_view from, std::string_view to) const;
    /// The centreline points of the shortest drive between two nodes, in driving order.
    std::vector<glm::vec2> Path(std::string_view from, std::string_view to) const;

    /// The road running from node `a` to node `b` (either direction); -1 when none does.
    int roadBetween(std::string_view a, std::string_view b) const;
    /// Point and unit direction (from a to b) at `fraction` of road `road`'s length.
    glm::vec2 PointAt(int road, float fraction, glm::vec2* direction = nullptr) const;
    /// Where a spot of the tables lies, with the direction of its road.
    glm::vec2 SpotPosition(const RoadSpot& spot, glm::vec2* direction = nullptr) const;
    /// Unit direction in which the first road at `node` leaves it (a yard's way out).
    glm::vec2 ExitDirection(int node) const;
    /// Direction of travel through a node two roads meet at (the first road's way in to the
    /// second road's way out); a node at a road's end gives its exit direction.
    glm::vec2 ThroughDirection(int node) const;
    /// Distance from `p` to the nearest centreline of any road.
    float DistanceToRoad(glm::vec2 p) const;
    /// The first `length` metres of the road leaving `node` most nearly along `dir`, from the
    /// node out; empty when no road leaves that way.
    std::vector<glm::vec2> RoadAhead(int node, glm::vec2 dir, float length) const;

private:
    // Per node: the shortest distances to every node and the road used to arrive there.
    void ShortestFrom(int from, std::vector<float>& dist, std::vector<int>& via) const;

    std::vector<Road> roads_;
    std::vector<std::vector<int>> roadsAt_;  // roads touching each node
};

}  // namespace gh::ow
