#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace gh {

class GameObject;
class SeeThrough;

/// Follows a vehicle from its camera object, in LateUpdate. The chase views hang behind
/// the vehicle's heading and ease after it (heading, height and aim each on their own
/// rate, the same at any frame rate), so bumps and steering wobble do not shake the view;
/// the cab view sits fixed in the cab and only eases its aim. The camera never goes below
/// the ground (when a ground probe is given) nor below the vehicle's base.
class ChaseCamera final : public Component {
public:
    enum class View { FarChase, NearChase, Cab };
    explicit ChaseCamera(View view = View::FarChase);
    /// Sets the offsets and rates of one of the three views.
    void UseView(View view);

    Ref<GameObject> target;
    /// Camera position from the target: x right, y up, z forward. Chase views measure it in
    /// the target's heading (yaw only); the cab view in the target's full rotation.
    glm::vec3 offset{0.0f, 5.5f, -13.0f};
    /// The point looked at, in the same frame as `offset`.
    glm::vec3 lookOffset{0.0f, 1.8f, 3.0f};
    bool inCab = false;
    float headingRate = 3.0f;  ///< 1/s: how fast the view swings round behind the heading
    float heightRate = 4.0f;   ///< 1/s: how fast it follows the target up and down
    float aimRate = 10.0f;     ///< 1/s: how fast the aim follows (cab: pitch and roll)
    /// Largest vertical lag behind the target: a drop never leaves the truck off screen.
    float maxHeightLag = 1.5f;
    /// Least height over the ground under the camera, and over the target's origin.
    float groundClearance = 0.6f;
    float minAboveTarget = 0.5f;
    /// Height of the ground below a point, if any (a ray cast down, or the terrain's height).
    std::function<std::optional<float>(const glm::vec3&)> groundHeight;
    /// A target moving this far in one frame (a respawn) is jumped to, not chased.
    float snapDistance = 25.0f;
    /// Chase views keep the target in sight: when something solid stands between the look
    /// point and the camera, the camera climbs (up to 8 m) where that clears the view, pulls
    /// in along the line to just short of what is left in the way, and eases back once the
    /// way is clear. A thin thing (a trunk, a crown: a SeeThrough) is looked through and
    /// fades while it stands in the way, so driving past a tree does not jolt the view.
    bool keepInSight = true;
    /// Nearest the camera comes to the look point when pulled in, m.
    float nearestPull = 3.0f;

    /// Puts the camera on its resting pose now (on enable, and after a teleport).
    void Snap();

    void OnEnable() override;
    void LateUpdate() override;
    const char* typeName() const override { return "ChaseCamera"; }

private:
    void Place(float dt);
    /// Distance from `look` towards `eye` that is clear of solid things (not the target's
    /// own body, nor anything loose, nor thin things); those thin things in the clear part
    /// go on `seenThrough` when it is given.
    float ClearDistance(const glm::vec3& look, const glm::vec3& eye,
                        std::vector<SeeThrough*>* seenThrough) const;
    struct Sight {
        glm::vec3 look, body;  // the look point, and the target's body low down
    };
    /// Share of the way from the sight's points out to `eye` that is clear (the lesser).
    float ClearShare(const Sight& sight, const glm::vec3& eye) const;
    /// Fades the thin things on the sight's lines from `eye`.
    void FadeWhatStandsBetween(const Sight& sight, const glm::vec3& eye) const;
    glm::vec3 KeepInSight(const Sight& sight, glm::vec3 eye, float dt);

    float heading_ = 0.0f;  // radians about world up, 0 = looking along +Z
    float height_ = 0.0f;   // eased target height
    float lift_ = 0.0f;     // raised over the ground or the truck, let down gently
    float pull_ = 0.0f;     // metres pulled in towards the look point, let out gently
    float raise_ = 0.0f;    // metres climbed where the view cannot stand back
    glm::quat aim_{1, 0, 0, 0};
    glm::vec3 lastTarget_{0.0f};
    bool snap_ = true;
};

}  // namespace gh
