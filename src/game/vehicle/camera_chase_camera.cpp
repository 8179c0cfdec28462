#include "game/vehicle/camera_chase_camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicle/camera_math.h"
#include "game/vehicle/see_through.h"

namespace gh {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kSightOverGround = 0.5f;  // m: the sight line's lens clear of the ground
constexpr float kMostSightLift = 3.0f;    // m: ground further above it is a roof, not a rise
float WrapAngle(float a) {
    a = std::fmod(a + kPi, 2.0f * kPi);
    return (a < 0.0f ? a + 2.0f * kPi : a) - kPi;
}
}  // namespace

ChaseCamera::ChaseCamera(View view) {
    UseView(view);
}

void ChaseCamera::UseView(View view) {
    struct Settings {
        glm::vec3 offset, lookOffset;
        bool inCab;
        float headingRate, heightRate, aimRate;
    };
    // Far and near hang behind and above; the cab sits in a typical driver's seat and looks
    // down the road a little ahead. The nearer the view, the quicker it follows.
    static const Settings kViews[] = {
        {{0.0f, 5.5f, -13.0f}, {0.0f, 1.8f, 3.0f}, false, 3.0f, 3.0f, 10.0f},
        {{0.0f, 3.4f, -7.5f}, {0.0f, 1.6f, 2.5f}, false, 4.5f, 4.5f, 12.0f},
        {{-0.45f, 2.3f, 1.4f}, {-0.45f, 2.0f, 20.0f}, true, 3.0f, 3.0f, 14.0f},
    };
    const Settings& v = kViews[static_cast<int>(view)];
    offset = v.offset;
    lookOffset = v.lookOffset;
    inCab = v.inCab;
    headingRate = v.headingRate;
    heightRate = v.heightRate;
    aimRate = v.aimRate;
    snap_ = true;
}

void ChaseCamera::OnEnable() {
    snap_ = true;
}

void ChaseCamera::Snap() {
    snap_ = true;
    Place(0.0f);
}

void ChaseCamera::LateUpdate() {
    Place(time().deltaTime);
}

float ChaseCamera::ClearDistance(const glm::vec3& look, const glm::vec3& eye,
                                 std::vector<SeeThrough*>* seenThrough) const {
    const glm::vec3 line = eye - look;
    const float length = glm::length(line);
    if (length < 1e-3f) return length;
    PhysicsWorld& world = PhysicsWorld::Of(scene());
    const glm::vec3 dir = line / length;
    constexpr float kRadius = 0.25f;  // the lens and a little room round it
    constexpr int kTries = 8;
    // Loose bodies (the truck, its load, a knocked-over prop) are looked past: the cast goes
    // through them. Thin things are looked past too, and fade instead.
    float from = 0.0f;
    float clear = length;
    for (int tries = 0; tries < kTries && from < length; ++tries) {
        RaycastHit hit;
        if (!world.SphereCast(look + dir * from, kRadius, dir, length - from, hit,
                              kAllCollisionGroups, false, false))
            break;
        SeeThrough* thin = hit.collider ? SeeThrough::Of(*hit.collider) : nullptr;
        if (!thin) {
            clear = from + hit.distance;
            break;
        }
        if (seenThrough) seenThrough->push_back(thin);
        from += hit.distance + 1.2f;  // past the trunk
    }
    // Crowns have a shape for this line alone.
    if (seenThrough)
        for (float at = 0.0f; at < clear;) {
            RaycastHit hit;
            if (!world.SphereCast(look + dir * at, kRadius, dir, clear - at, hit,
                                  SeeThrough::kSightGroup, true))
                break;
            if (SeeThrough* thin = hit.collider ? SeeThrough::Of(*hit.collider) : nullptr)
                seenThrough->push_back(thin);
            at += hit.distance + 2.0f;
            if (seenThrough->size() > 16) break;
        }
    return clear;
}

float ChaseCamera::ClearShare(const Sight& sight, const glm::vec3& eye) const {
    float share = 1.0f;
    for (const glm::vec3& from : {sight.look, sight.body}) {
        const float length = glm::distance(from, eye);
        const float s = length > 1e-3f ? ClearDistance(from, eye, nullptr) / length : 1.0f;
        share = std::min(share, s);
    }
    return share;
}

void ChaseCamera::FadeWhatStandsBetween(const Sight& sight, const glm::vec3& eye) const {
    std::vector<SeeThrough*> thin;
    for (const glm::vec3& from : {sight.look, sight.body}) ClearDistance(from, eye, &thin);
    for (SeeThrough* t : thin) t->InTheWay();
}

glm::vec3 ChaseCamera::KeepInSight(const Sight& sight, glm::vec3 eye, float dt) {
    // Where the view cannot stand back, it climbs and looks down on the truck rather than
    // pressing up against it: the first of a few places, higher and then nearer and high,
    // with clear lines, else the one that sees furthest.
    struct Place {
        float raise, pull;  // m up; share of the way in towards the look point
    };
    static constexpr Place kPlaces[] = {{0.0f, 0.0f}, {4.0f, 0.0f}, {8.0f, 0.0f}, {7.0f, 0.6f}};
    Place want = kPlaces[0];
    float furthest = -1.0f;
    for (const Place& p : kPlaces) {
        glm::vec3 e = eye + glm::vec3(0.0f, p.raise, 0.0f);
        e += (sight.look - e) * p.pull;
        const float share = ClearShare(sight, e);
        if (share >= 1.0f) {
            want = p;
            break;
        }
        if (share > furthest) furthest = share, want = p;
    }
    const float up = want.raise > raise_ ? 4.0f * heightRate : heightRate;
    raise_ += (want.raise - raise_) * EaseFactor(up, dt);
    eye.y += raise_;

    const float length = glm::distance(sight.look, eye);
    const float clear =
        ClearShare(sight, eye + (sight.look - eye) * want.pull) * (1.0f - want.pull) * length +
        want.pull * length;
    const float need =
        std::clamp(std::max(clear < length ? length - clear + 0.3f : 0.0f, want.pull * length),
                   0.0f, std::max(length - nearestPull, 0.0f));
    // In at once, so the view never stays blocked; out gently, so it does not pump.
    pull_ = std::max(need, pull_ - pull_ * EaseFactor(heightRate, dt));
    pull_ = std::min(pull_, std::max(length - nearestPull, 0.0f));
    eye += (sight.look - eye) * (pull_ / std::max(length, 1e-3f));
    FadeWhatStandsBetween(sight, eye);
    return eye;
}

void ChaseCamera::Place(float dt) {
    GameObject* t = target.get();
    if (!t) return;
    // Where the target is drawn this frame, between its physics steps: the view moves as
    // evenly as the truck on screen.
    glm::vec3 pos;
    glm::quat rot;
    RigidBody::GetDrawnPose(*t, pos, rot);
    if (glm::distance(pos, lastTarget_) > snapDistance) snap_ = true;
    lastTarget_ = pos;

    // Heading from the target's forward laid flat; pointing straight up or down keeps the last.
    const glm::vec3 f = rot * glm::vec3(0, 0, 1);
    const float heading = (f.x * f.x + f.z * f.z > 1e-6f) ? std::atan2(f.x, f.z) : heading_;
    if (snap_) {
        heading_ = heading;
        height_ = pos.y;
        lift_ = 0.0f;
        pull_ = 0.0f;
        raise_ = 0.0f;
    } else {
        heading_ =
            WrapAngle(heading_ + WrapAngle(heading - heading_) * EaseFactor(headingRate, dt));
        height_ += (pos.y - height_) * EaseFactor(heightRate, dt);
        height_ = std::clamp(height_, pos.y - maxHeightLag, pos.y + maxHeightLag);
    }

    glm::vec3 eye, look, up;
    if (inCab) {
        eye = pos + rot * offset;
        look = pos + rot * lookOffset;
        up = rot * glm::vec3(0, 1, 0);
    } else {
        const glm::quat yaw = glm::angleAxis(heading_, glm::vec3(0, 1, 0));
        const glm::vec3 base(pos.x, height_, pos.z);
        eye = base + yaw * offset;
        look = base + yaw * lookOffset;
        up = {0, 1, 0};
        // Lifted at once when the ground or the truck would come through the lens, let
        // down gently once it passes, so a bump behind the truck makes no jolt downwards.
        float floor = pos.y + minAboveTarget;
        if (groundHeight)
            if (std::optional<float> g = groundHeight(eye))
                floor = std::max(floor, *g + groundClearance);
        const float need = std::max(0.0f, floor - eye.y);
        lift_ = std::max(need, lift_ - lift_ * EaseFactor(heightRate, dt));
        eye.y += lift_;
        // The line to the look point, and one to the body low down, both kept clear. The
        // look point lags the truck's height, so up a slope it can lie under the rise ahead:
        // its line starts above the ground there, or the rise would read as in the way and
        // the view would dive onto the cab.
        if (keepInSight) {
            glm::vec3 sightLook = look;
            if (groundHeight)
                if (std::optional<float> g = groundHeight(look))
                    if (*g < look.y + kMostSightLift)
                        sightLook.y = std::max(look.y, *g + kSightOverGround);
            eye = KeepInSight({sightLook, pos + glm::vec3(0.0f, 1.0f, 0.0f)}, eye, dt);
        }
    }

    const glm::quat aim = LookRotation(look - eye, up, aim_);
    aim_ = snap_ ? aim : glm::normalize(glm::slerp(aim_, aim, EaseFactor(aimRate, dt)));
    transform().setPosition(eye);
    transform().setRotation(aim_);
    snap_ = false;
}

}  // namespace gh
