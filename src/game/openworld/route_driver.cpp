#include "game/openworld/route_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/virtual_axes.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/pointer_handlers.h"
#include "game/vehicle/back_button.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/forward_button.h"

namespace gh {

namespace {

constexpr float kStuckSpeed = 0.8f;  // m/s
constexpr float kStuckSeconds = 2.5f;
constexpr float kReverseSeconds = 1.8f;

float WrapAngle(float a) {
    while (a > 3.14159265f) a -= 6.2831853f;
    while (a < -3.14159265f) a += 6.2831853f;
    return a;
}

}  // namespace

void RouteDriver::Follow(std::vector<glm::vec2> points) {
    route = std::move(points);
    index_ = 0;
    done_ = route.empty();
    stuckFor_ = reverseFor_ = 0.0f;
    // Heading change over the dozen metres after each point gives its bend's radius.
    bend_.assign(route.size(), cruiseMps);
    for (size_t i = 1; i + 6 < route.size(); ++i) {
        const glm::vec2 a = route[i] - route[i - 1], b = route[i + 6] - route[i + 5];
        const float turn = std::abs(WrapAngle(std::atan2(b.y, b.x) - std::atan2(a.y, a.x)));
        if (turn < 1e-3f) continue;
        float span = 0.0f;
        for (size_t k = i; k < i + 6; ++k) span += glm::distance(route[k], route[k + 1]);
        bend_[i] = std::min(cruiseMps, std::sqrt(lateralAccel * span / turn));
    }
}

CarController* RouteDriver::Car() {
    CarController* car = car_.get();
    if (!car || !car->isActiveAndEnabled()) car_ = car = scene().FindObjectOfType<CarController>();
    return car;
}

void RouteDriver::Press(Pedal pedal) {
    if (pedal == held_) return;
    const PointerEvent finger;
    // Let go of what is held, then press the other pedal as a finger would.
    if (held_ == Pedal::Forward)
        if (ForwardButton* b = ForwardButton::instance.get()) b->OnPointerUp(finger);
    if (held_ == Pedal::Backward)
        if (BackButton* b = BackButton::instance.get()) b->OnPointerUp(finger);
    held_ = Pedal::None;
    // A pedal that is hidden (an empty tank shows inert ones) cannot be pressed.
    if (pedal == Pedal::Forward)
        if (ForwardButton* b = ForwardButton::instance.get(); b && b->isActiveAndEnabled()) {
            b->OnPointerDown(finger);
            held_ = pedal;
        }
    if (pedal == Pedal::Backward)
        if (BackButton* b = BackButton::instance.get(); b && b->isActiveAndEnabled()) {
            b->OnPointerDown(finger);
            held_ = pedal;
        }
}

void RouteDriver::Steer(float value) {
    VirtualInput::Primary(engine()).Set("Horizontal", this, value);
}

// The slowest of the speeds the bends ahead allow, each raised by what braking from here
// to there takes off.
float RouteDriver::SpeedLimitAhead(float speed) const {
    float limit = cruiseMps;
    const float horizon = 20.0f + speed * speed / (2.0f * brakeDecel);
    float along = 0.0f;
    size_t i = index_ + 1;
    for (; i < route.size() && along < horizon; ++i) {
        along += glm::distance(route[i - 1], route[i]);
        limit = std::min(limit, std::sqrt(bend_[i] * bend_[i] + 2.0f * brakeDecel * along));
    }
    // And come to a stop at the end of the route.
    if (i == route.size()) limit = std::min(limit, std::sqrt(2.0f * brakeDecel * along) + 1.0f);
    return std::max(limit, 3.0f);
}

bool RouteDriver::PastTheEnd(glm::vec2 pos) const {
    if (route.size() < 2) return true;
    const glm::vec2 end = route.back(), way = end - route[route.size() - 2];
    return glm::dot(pos - end, way) > 0.0f;
}

void RouteDriver::Update() {
    CarController* car = Car();
    if (!car) {
        Press(Pedal::None);
        Steer(0.0f);
        return;
    }
    const float speed = car->CurrentSpeed() / CarController::kMph;
    if (done_ || route.empty()) {
        // Brake to a stop, then let go: held longer, the back pedal would reverse.
        Press(speed > 1.0f ? Pedal::Backward : Pedal::None);
        Steer(0.0f);
        return;
    }
    Transform& t = car->transform();
    const glm::vec3 p3 = t.position();
    const glm::vec2 pos(p3.x, p3.z);

    // Where along the route the truck is: the nearest point a little way ahead.
    size_t best = index_;
    float bestD = glm::distance(pos, route[index_]);
    for (size_t i = index_; i < std::min(route.size(), index_ + 40); ++i) {
        const float d = glm::distance(pos, route[i]);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    index_ = best;
    // At the last point, or past it: a truck that overran the end would otherwise circle
    // back round for it.
    if (index_ + 1 >= route.size() && (bestD < arriveRadius || PastTheEnd(pos))) {
        done_ = true;
        return;
    }

    // Steer for a point ahead, further out the faster the truck goes. Never nearer than
    // the truck can turn: a point inside its turning circle would have it drive round it.
    const float lookahead = std::clamp(6.0f + 0.8f * speed, 12.0f, 24.0f);
    size_t aim = index_;
    for (float along = 0.0f; aim + 1 < route.size() && along < lookahead; ++aim)
        along += glm::distance(route[aim], route[aim + 1]);
    const glm::vec3 local =
        glm::inverse(t.rotation()) * (glm::vec3(route[aim].x, p3.y, route[aim].y) - p3);
    // Pure pursuit: the arc through the aim point, and the wheel angle that drives it.
    // Positive steering turns towards the truck's +x.
    const float angle = std::atan2(local.x, local.z);
    const float arc =
        2.0f * std::sin(angle) / std::max(glm::length(glm::vec2(local.x, local.z)), 1.0f);
    const float maxSteer = glm::radians(std::max(car->tuning().m_MaximumSteerAngle, 1.0f));
    const float steer = std::clamp(std::atan(wheelbase * arc) / maxSteer, -1.0f, 1.0f);

    const float dt = time().deltaTime;
    if (reverseFor_ > 0.0f) {
        reverseFor_ -= dt;
        Steer(-steer);
        Press(Pedal::Backward);
        return;
    }
    Steer(steer);
    // No faster than the bends ahead allow, nor than the turn the wheels are in now does.
    const float turnRadius = wheelbase / std::max(std::tan(std::abs(steer) * maxSteer), 1e-3f);
    const float want = std::min(SpeedLimitAhead(speed), std::sqrt(lateralAccel * turnRadius));
    if (speed < want - 0.5f)
        Press(Pedal::Forward);
    else if (speed > want + 1.0f)
        Press(Pedal::Backward);
    else
        Press(Pedal::None);
    stuckFor_ = (held_ == Pedal::Forward && speed < kStuckSpeed) ? stuckFor_ + dt : 0.0f;
    if (stuckFor_ > kStuckSeconds) {
        stuckFor_ = 0.0f;
        reverseFor_ = kReverseSeconds;
    }
}

void RouteDriver::OnDisable() {
    Press(Pedal::None);
    VirtualInput::Primary(engine()).ClearSource(this);
}

}  // namespace gh
