#include "engine/physics/wheel_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace gh::detail {

namespace {

constexpr int kIterations = 4;

// Brake impulses are computed in double: a brake torque of FLT_MAX must lock the wheel
// without turning into infinity on the way.
struct Spin {
    double omega0 = 0.0;  // after the motor
    double inertia = 1.0;
    double radius = 0.5;
    double brake = 0.0;  // largest spin change the brake (and rolling resistance) can make
    double At(double tyreImpulse) const {
        double free = omega0 - tyreImpulse * radius / inertia;
        double mag = std::max(std::abs(free) - brake, 0.0);
        return free < 0.0 ? -mag : mag;
    }
};

// Total forward tyre impulse that brings the contact's forward slip velocity to zero,
// given the body's current forward velocity at the contact (with `jNow` applied so far).
// The spin answers the tyre through its inertia and the brake's dead zone, which makes the
// slip velocity a monotone, piecewise linear function of the impulse: solve it in pieces.
double ForwardTarget(const Spin& s, double vNow, double k, double jNow) {
    double jMid = jNow - vNow / k;  // wheel held still by the brake
    double free = s.omega0 - jMid * s.radius / s.inertia;
    if (std::abs(free) <= s.brake) return jMid;
    double kk = k + s.radius * s.radius / s.inertia;
    double held = free > 0.0 ? s.omega0 - s.brake : s.omega0 + s.brake;
    return (s.radius * held - vNow + k * jNow) / kk;
}

float SlipDenominator(float vForward) {
    return std::max(std::abs(vForward), kMinSlipSpeed);
}

}  // namespace

// One friction direction of one wheel: its Jacobian against the body, precomputed because
// the solver loop runs it many times.
// Left uninitialised until Setup: the solver keeps a few dozen on the stack every step.
struct Row {
    glm::vec3 dir;
    glm::vec3 rxd;   // (point - com) × dir
    glm::vec3 irxd;  // inverse inertia × rxd
    float k;         // inverse effective mass
    float bias;      // gravity × dt and ground motion along dir
    float Velocity(const SolverBody& b) const {
        return glm::dot(b.v, dir) + glm::dot(b.w, rxd) + bias;
    }
    void Setup(const SolverBody& b, const glm::vec3& r, const glm::vec3& d,
               const glm::vec3& drift) {
        dir = d;
        rxd = glm::cross(r, d);
        irxd = b.invInertiaWorld * rxd;
        k = b.invMass + glm::dot(rxd, irxd);
        bias = glm::dot(drift, d);
    }
};

void SolveWheels(SolverBody& body, WheelState* wheels, int count, float dt,
                 const glm::vec3& gravityStep) {
    count = std::min(count, kMaxWheelsPerBody);
    Spin spin[kMaxWheelsPerBody];
    Row fwd[kMaxWheelsPerBody], side[kMaxWheelsPerBody];
    double jf[kMaxWheelsPerBody] = {}, js[kMaxWheelsPerBody] = {};
    double maxF[kMaxWheelsPerBody] = {}, maxS[kMaxWheelsPerBody] = {};

    // Suspension: spring explicit, damper implicit (stable for any damper and step).
    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        const WheelCollider& p = *w.params;
        double inertia = std::max(0.5 * p.mass * p.radius * p.radius, 1e-3);
        spin[i].inertia = inertia;
        spin[i].radius = std::max(p.radius, 0.01f);
        spin[i].omega0 = w.omega + static_cast<double>(p.motorTorque) * dt / inertia;
        w.impulse = glm::vec3(0.0f);
        w.normalForce = 0.0f;
        if (!w.grounded) continue;
        float sd = std::max(p.suspensionDistance, 1e-3f);
        float xt = std::clamp(p.targetPosition, 0.05f, 1.0f) * sd;
        float x = w.compression;
        float spring = x <= xt ? w.preload * x / xt : w.preload + p.spring * (x - xt);
        Row n;
        n.Setup(body, w.point - body.com, w.up, -w.groundVelocity);
        float vn = n.Velocity(body);
        float cdt = std::max(p.damper, 0.0f) * dt;
        float jn = spring * dt - cdt * vn / (1.0f + cdt * n.k);
        jn = std::max(jn, 0.0f);
        if (w.rawCompression > sd) {
            // Bump stop: no further approach, and a gentle push back out.
            float after = vn + n.k * jn;
            float push = 0.2f * (w.rawCompression - sd) / dt;
            if (after < push) jn += (push - after) / n.k;
        }
        body.v += w.up * (jn * body.invMass);
        body.w += n.irxd * jn;
        w.impulse += w.up * jn;
        w.normalForce = jn / dt;
    }

    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        const WheelCollider& p = *w.params;
        double brakeTorque = std::clamp(static_cast<double>(p.brakeTorque), 0.0, 1e30);
        double roll =
            w.grounded ? std::max(p.rollingResistance, 0.0f) * w.normalForce * p.radius : 0.0;
        spin[i].brake = (brakeTorque + roll) * dt / spin[i].inertia;
        if (!w.grounded || w.normalForce <= 0.0f) continue;
        glm::vec3 r = w.point - body.com;
        glm::vec3 drift = gravityStep - w.groundVelocity;
        fwd[i].Setup(body, r, w.forward, drift);
        side[i].Setup(body, r, w.side, drift);
        float vf = fwd[i].Velocity(body), vs = side[i].Velocity(body);
        float denom = SlipDenominator(vf);
        float sf = static_cast<float>((spin[i].At(0.0) * spin[i].radius - vf) / denom);
        float ss = std::atan2(vs, denom);
        // Combined slip, each direction normalised by its own extremum.
        float ef = std::max(p.forwardFriction.extremumSlip, 1e-4f);
        float es = std::max(p.sidewaysFriction.extremumSlip, 1e-4f);
        float n = std::sqrt((sf / ef) * (sf / ef) + (ss / es) * (ss / es));
        float muF = p.forwardFriction.Evaluate(n * ef);
        float muS = p.sidewaysFriction.Evaluate(n * es);
        float speed = std::sqrt(vf * vf + vs * vs);
        float sticky = std::clamp(2.0f - speed / kStickySpeed, 0.0f, 1.0f);
        muF = std::max(muF, sticky * p.forwardFriction.Evaluate(ef));
        muS = std::max(muS, sticky * p.sidewaysFriction.Evaluate(es));
        maxF[i] = static_cast<double>(muF) * w.normalForce * dt;
        maxS[i] = static_cast<double>(muS) * w.normalForce * dt;
    }

    for (int it = 0; it < kIterations; ++it) {
        for (int i = 0; i < count; ++i) {
            if (maxF[i] <= 0.0 && maxS[i] <= 0.0) continue;
            double tf = ForwardTarget(spin[i], fwd[i].Velocity(body), fwd[i].k, jf[i]);
            double ts = js[i] - side[i].Velocity(body) / side[i].k;
            // Friction ellipse, rolling direction first: keeping the wheel turning with the
            // ground costs little, and a driven or braked wheel that uses up the grip has
            // none left to hold the line.
            tf = std::clamp(tf, -maxF[i], maxF[i]);
            double used = maxF[i] > 0.0 ? tf / maxF[i] : 0.0;
            double sideMax = maxS[i] * std::sqrt(std::max(1.0 - used * used, 0.0));
            ts = std::clamp(ts, -sideMax, sideMax);
            float df = static_cast<float>(tf - jf[i]), ds = static_cast<float>(ts - js[i]);
            body.v += (fwd[i].dir * df + side[i].dir * ds) * body.invMass;
            body.w += fwd[i].irxd * df + side[i].irxd * ds;
            jf[i] = tf;
            js[i] = ts;
        }
    }

    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        w.omega = static_cast<float>(spin[i].At(jf[i]));
        w.impulse += w.forward * static_cast<float>(jf[i]) + w.side * static_cast<float>(js[i]);
        if (!w.grounded) {
            w.forwardSlip = w.sidewaysSlip = 0.0f;
            continue;
        }
        if (maxF[i] <= 0.0 && maxS[i] <= 0.0) {
            glm::vec3 r = w.point - body.com, drift = gravityStep - w.groundVelocity;
            fwd[i].Setup(body, r, w.forward, drift);
            side[i].Setup(body, r, w.side, drift);
        }
        float vf = fwd[i].Velocity(body), vs = side[i].Velocity(body);
        float denom = SlipDenominator(vf);
        w.forwardSlip = (w.omega * w.params->radius - vf) / denom;
        w.sidewaysSlip = std::atan2(vs, denom);
    }
}

}  // namespace gh::detail
