#include "engine/physics/wheel_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body_solve.h"

namespace gh::detail {

namespace {

// A held tyre row keeps this share of its own response as give: enough to make the solve
// unique where rows duplicate each other (the two wheels of an axle push the body the same
// way, and share the load evenly), too little to creep.
constexpr double kSoftness = 1e-4;
// Passes of the friction solve, at most: each settles the tyres, moves one to sliding or
// another spin mode, or brings the sliding ones closer.
constexpr int kMaxPasses = 8;
// Sliding tyres have settled when a pass changes their impulses by less than this share of
// their grip.
constexpr double kSettled = 1e-2;

// Brake impulses are computed in double: a brake torque of FLT_MAX must lock the wheel
// without turning into infinity on the way.
struct Spin {
    double omega0 = 0.0;  // after the motor
    double inertia = 1.0;
    double radius = 0.5;
    double brake = 0.0;  // largest spin change the brake (and rolling resistance) can make
    double Free(double tyreImpulse) const { return omega0 - tyreImpulse * radius / inertia; }
    double At(double tyreImpulse) const {
        double free = Free(tyreImpulse);
        double mag = std::max(std::abs(free) - brake, 0.0);
        return free < 0.0 ? -mag : mag;
    }
};

// How the wheel's spin answers the tyre this step: held still by the brake, or turning
// forwards or backwards with the brake slipping (a free wheel is the case of no brake).
enum class Roll { Held, Ahead, Back };

Roll RollOf(const Spin& s, double free) {
    if (std::abs(free) <= s.brake) return Roll::Held;
    return free > 0.0 ? Roll::Ahead : Roll::Back;
}

BodyRow Row(const BodyMass& m, const glm::vec3& r, const glm::vec3& dir, const glm::vec3& drift,
            double& response) {
    BodyRow row;
    row.dir = glm::dvec3(dir);
    row.rxd = glm::dvec3(glm::cross(r, dir));
    row.bias = glm::dot(drift, dir);
    row.a = row.invD = 0.0;
    response = m.invMass + glm::dot(row.rxd, m.invInertia * row.rxd);
    return row;
}

float SlipDenominator(float vForward) {
    return std::max(std::abs(vForward), kMinSlipSpeed);
}

// Total forward tyre impulse that brings the contact's forward slip velocity to zero,
// given the body's current forward velocity at the contact (with `jNow` applied so far).
// The spin answers the tyre through its inertia and the brake's dead zone, which makes the
// slip velocity a monotone, piecewise linear function of the impulse: solve it in pieces.
double ForwardTarget(const Spin& s, double vNow, double k, double jNow) {
    double jMid = jNow - vNow / k;  // wheel held still by the brake
    double free = s.Free(jMid);
    if (std::abs(free) <= s.brake) return jMid;
    double kk = k + s.radius * s.radius / s.inertia;
    double held = free > 0.0 ? s.omega0 - s.brake : s.omega0 + s.brake;
    return (s.radius * held - vNow + k * jNow) / kk;
}

// Suspension: spring explicit, damper implicit over every wheel at once (stable for any
// damper and step, and the same for each wheel of a symmetric body).
void SolveSuspension(SolverBody& body, const BodyMass& mass, WheelState* wheels, int count,
                     float dt, const glm::vec3& gravityStep) {
    BodyRow rows[kMaxWheelsPerBody];
    double response[kMaxWheelsPerBody];
    bool pushes[kMaxWheelsPerBody];
    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        const WheelCollider& p = *w.params;
        pushes[i] = w.grounded;
        if (!w.grounded) continue;
        float sd = std::max(p.suspensionDistance, 1e-3f);
        float xt = std::clamp(p.targetPosition, 0.05f, 1.0f) * sd;
        float x = w.compression;
        float spring = x <= xt ? w.preload * x / xt : w.preload + p.spring * (x - xt);
        rows[i] = Row(mass, w.point - body.com, w.up, gravityStep - w.groundVelocity, response[i]);
        rows[i].a = static_cast<double>(spring) * dt;
        rows[i].invD = static_cast<double>(std::max(p.damper, 0.0f)) * dt;
    }
    const glm::dvec3 v0(body.v), w0(body.w);
    glm::dvec3 v = v0, av = w0;
    double jn[kMaxWheelsPerBody] = {};
    // A suspension never pulls: a wheel whose impulse comes out negative drops out.
    for (int pass = 0; pass <= count; ++pass) {
        BodySystem sys(mass, v0, w0);
        for (int i = 0; i < count; ++i)
            if (pushes[i]) sys.Add(rows[i]);
        if (!sys.Factor()) return;
        sys.Solve(v, av);
        bool dropped = false;
        for (int i = 0; i < count; ++i) {
            jn[i] = pushes[i] ? rows[i].Impulse(v, av) : 0.0;
            if (jn[i] < 0.0) {
                pushes[i] = false;
                dropped = true;
            }
        }
        if (!dropped) break;
    }
    // Bump stop: no further approach, and a gentle push back out.
    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        float sd = std::max(w.params->suspensionDistance, 1e-3f);
        if (!w.grounded || w.rawCompression <= sd) continue;
        jn[i] = std::max(jn[i], 0.0);
        double after = rows[i].Velocity(v, av);
        double push = 0.2 * (w.rawCompression - sd) / dt;
        if (after >= push) continue;
        double extra = (push - after) / response[i];
        v += rows[i].dir * (extra * mass.invMass);
        av += mass.invInertia * rows[i].rxd * extra;
        jn[i] += extra;
    }
    body.v = glm::vec3(v);
    body.w = glm::vec3(av);
    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        w.impulse = w.up * static_cast<float>(jn[i]);
        w.normalForce = static_cast<float>(jn[i] / dt);
    }
}

// One wheel's tyre for the friction solve.
// Set up by SetupTyre; uninitialised before.
struct Tyre {
    BodyRow fwd, side;
    double kf, ks;  // each row's own response
    double maxF, maxS;
    Roll roll;
    bool sliding;  // iterated against the others instead of held in the solve
    double f, s;   // impulses
};

// The grip the tyre can give at its present slip: the peak up to the extremum (a rolling
// tyre holds with whatever force it needs up to that), the curve beyond it.
float GripAt(const WheelFrictionCurve& c, float slip, float sticky) {
    float peak = std::max(c.extremumValue, 0.0f) * std::max(c.stiffness, 0.0f);  // at extremum
    if (std::abs(slip) <= std::max(c.extremumSlip, 1e-4f)) return peak;
    return std::max(c.Evaluate(slip), sticky * peak);
}

void SetupTyre(const SolverBody& body, const BodyMass& mass, const WheelState& w, const Spin& spin,
               float dt, const glm::vec3& gravityStep, Tyre& t) {
    const WheelCollider& p = *w.params;
    glm::vec3 r = w.point - body.com;
    glm::vec3 drift = gravityStep - w.groundVelocity;
    t.fwd = Row(mass, r, w.forward, drift, t.kf);
    t.side = Row(mass, r, w.side, drift, t.ks);
    glm::dvec3 v(body.v), av(body.w);
    float vf = static_cast<float>(t.fwd.Velocity(v, av));
    float vs = static_cast<float>(t.side.Velocity(v, av));
    // Grip from the slip the tyre has (as the last step left it): the motor's push this
    // step is what the grip answers, not a cause of less of it.
    float sf = w.forwardSlip;
    float ss = w.sidewaysSlip;
    float ef = std::max(p.forwardFriction.extremumSlip, 1e-4f);
    float es = std::max(p.sidewaysFriction.extremumSlip, 1e-4f);
    // Combined slip, each direction normalised by its own extremum.
    float n = std::sqrt((sf / ef) * (sf / ef) + (ss / es) * (ss / es));
    float speed = std::sqrt(vf * vf + vs * vs);
    float sticky = std::clamp(2.0f - speed / kStickySpeed, 0.0f, 1.0f);
    float grip = std::max(w.grip, 0.0f);
    t.maxF = grip * GripAt(p.forwardFriction, n * ef, sticky) * w.normalForce * dt;
    t.maxS = grip * GripAt(p.sidewaysFriction, n * es, sticky) * w.normalForce * dt;
    // First guess at the spin mode: as if this wheel alone stopped its contact.
    t.roll = RollOf(spin, spin.Free(-vf / t.kf));
}

// A gripping tyre's rows: zero slip sideways, and forwards ω'r = v_f' where the wheel turns
// (ω' = c − f r / I) or v_f' = 0 where the brake holds it.
void GripRows(const Spin& spin, Tyre& t) {
    t.side.invD = 1.0 / (kSoftness * t.ks);
    t.side.a = 0.0;
    double give = kSoftness * t.kf;
    double target = 0.0;
    if (t.roll != Roll::Held) {
        give += spin.radius * spin.radius / spin.inertia;
        double c = t.roll == Roll::Ahead ? spin.omega0 - spin.brake : spin.omega0 + spin.brake;
        target = c * spin.radius;
    }
    t.fwd.invD = 1.0 / give;
    t.fwd.a = target / give;
}

// (f, s) scaled back onto the tyre's friction ellipse if outside it; false when it was.
bool WithinEllipse(const Tyre& t, double& f, double& s) {
    double uf = t.maxF > 0.0 ? f / t.maxF : (f != 0.0 ? 1e30 : 0.0);
    double us = t.maxS > 0.0 ? s / t.maxS : (s != 0.0 ? 1e30 : 0.0);
    double used = std::sqrt(uf * uf + us * us);
    if (used <= 1.0) return true;
    f = t.maxF > 0.0 ? std::clamp(f / used, -t.maxF, t.maxF) : 0.0;
    s = t.maxS > 0.0 ? std::clamp(s / used, -t.maxS, t.maxS) : 0.0;
    return false;
}

// Tyre friction. Gripping tyres are held at zero slip in one exact solve with the body. A
// tyre whose impulse leaves its friction ellipse slides: from then on its impulse is
// iterated, all sliding tyres at once, each towards zero slip against the exact response of
// the body and the gripping tyres, and scaled back onto its ellipse (keeping the mix of
// forward and sideways it needs). So a symmetric truck pushes symmetrically, and a sliding
// tyre ends up pushing against its own slip.
void SolveFriction(SolverBody& body, const BodyMass& mass, WheelState* wheels, const Spin* spin,
                   int count, float dt, const glm::vec3& gravityStep) {
    Tyre tyre[kMaxWheelsPerBody];
    int index[kMaxWheelsPerBody];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!wheels[i].grounded || wheels[i].normalForce <= 0.0f) continue;
        WheelState& w = wheels[i];
        Tyre& t = tyre[n];
        SetupTyre(body, mass, w, spin[i], dt, gravityStep, t);
        // A tyre that slid in the last step most likely still does, pushing much the same.
        t.sliding = w.sliding;
        t.f = w.gripUsed.x * t.maxF;
        t.s = w.gripUsed.y * t.maxS;
        w.sliding = false;
        w.gripUsed = glm::vec2(0.0f);
        if (t.maxF <= 0.0 && t.maxS <= 0.0) continue;
        index[n++] = i;
    }
    if (n == 0) return;
    const glm::dvec3 v0(body.v), w0(body.w);
    // Per structure (which tyres grip, how their wheels turn): the body with the gripping
    // tyres held, its velocity u0 without the sliding tyres, and how it answers a unit
    // impulse of each sliding row (y) — then a pass costs a few dot products.
    constexpr int kRows = 2 * kMaxWheelsPerBody;
    // Made fresh by each build; the first one starts from this.
    BodySystem sys(mass, v0, w0);
    bool fresh = true;
    Twist u0, u;
    Twist y[kRows];
    const BodyRow* row[kRows];
    double* impulse[kRows];
    double share[kRows];  // the row's own response in the held body, over its share
    int slidingRows = 0;
    bool rebuild = true;
    auto build = [&]() {
        if (!fresh) sys = BodySystem(mass, v0, w0);
        fresh = false;
        slidingRows = 0;
        for (int k = 0; k < n; ++k) {
            Tyre& t = tyre[k];
            if (!t.sliding) {
                GripRows(spin[index[k]], t);
                sys.Add(t.fwd);
                sys.Add(t.side);
                continue;
            }
            row[slidingRows] = &t.fwd;
            impulse[slidingRows++] = &t.f;
            row[slidingRows] = &t.side;
            impulse[slidingRows++] = &t.s;
        }
        if (!sys.Factor()) return false;
        sys.Solve(u0.lin, u0.ang);
        for (int r = 0; r < slidingRows; ++r) y[r] = sys.Solve(row[r]->Direction());
        // Each row takes the share of its correction that its coupling to the other
        // sliding rows leaves it: two wheels of an axle pushing the body the same way
        // split the work instead of each doing all of it.
        for (int r = 0; r < slidingRows; ++r) {
            double sum = 0.0;
            for (int q = 0; q < slidingRows; ++q)
                sum += std::abs(row[r]->Velocity(y[q]) - row[r]->bias);
            share[r] = std::max(sum, 1e-12);
        }
        rebuild = false;
        return true;
    };
    auto velocity = [&]() {
        u = u0;
        for (int r = 0; r < slidingRows; ++r) {
            u.lin += y[r].lin * *impulse[r];
            u.ang += y[r].ang * *impulse[r];
        }
    };
    bool settled = false;
    for (int pass = 0; pass < kMaxPasses && !settled; ++pass) {
        if (rebuild && !build()) return;
        velocity();
        settled = true;
        for (int k = 0; k < n; ++k) {
            Tyre& t = tyre[k];
            if (t.sliding) continue;
            t.f = t.fwd.Impulse(u);
            t.s = t.side.Impulse(u);
            const Spin& sp = spin[index[k]];
            Roll roll = RollOf(sp, sp.Free(t.f));
            if (roll != t.roll) {
                t.roll = roll;
                rebuild = true;
            } else if (!WithinEllipse(t, t.f, t.s)) {
                t.sliding = true;  // starts from its held impulse, scaled onto the ellipse
                rebuild = true;
            }
        }
        if (rebuild) {
            settled = false;
            continue;
        }
        for (int k = 0, r = 0; k < n; ++k) {
            Tyre& t = tyre[k];
            if (!t.sliding) continue;
            double f = ForwardTarget(spin[index[k]], t.fwd.Velocity(u), share[r], t.f);
            double s = t.s - t.side.Velocity(u) / share[r + 1];
            r += 2;
            WithinEllipse(t, f, s);
            if (std::abs(f - t.f) + std::abs(s - t.s) > kSettled * (t.maxF + t.maxS))
                settled = false;
            t.f = f;
            t.s = s;
        }
    }
    velocity();
    for (int k = 0; k < n; ++k) {
        Tyre& t = tyre[k];
        if (!t.sliding) {
            t.f = t.fwd.Impulse(u);
            t.s = t.side.Impulse(u);
        }
        WheelState& w = wheels[index[k]];
        w.tyreForward = t.f;
        w.sliding = t.sliding;
        w.gripUsed =
            glm::vec2(t.maxF > 0.0 ? t.f / t.maxF : 0.0, t.maxS > 0.0 ? t.s / t.maxS : 0.0);
        w.impulse += w.forward * static_cast<float>(t.f) + w.side * static_cast<float>(t.s);
    }
    body.v = glm::vec3(u.lin);
    body.w = glm::vec3(u.ang);
}

}  // namespace

void SolveWheels(SolverBody& body, WheelState* wheels, int count, float dt,
                 const glm::vec3& gravityStep) {
    count = std::min(count, kMaxWheelsPerBody);
    Spin spin[kMaxWheelsPerBody];
    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        const WheelCollider& p = *w.params;
        double inertia = std::max(0.5 * p.mass * p.radius * p.radius, 1e-3);
        spin[i].inertia = inertia;
        spin[i].radius = std::max(p.radius, 0.01f);
        spin[i].omega0 = w.omega + static_cast<double>(p.motorTorque) * dt / inertia;
        w.impulse = glm::vec3(0.0f);
        w.normalForce = 0.0f;
        w.tyreForward = 0.0;
    }
    BodyMass mass;
    if (mass.From(body.invMass, body.invInertiaWorld)) {
        SolveSuspension(body, mass, wheels, count, dt, gravityStep);
        for (int i = 0; i < count; ++i) {
            const WheelState& w = wheels[i];
            double brakeTorque = std::clamp(static_cast<double>(w.params->brakeTorque), 0.0, 1e30);
            double roll = w.grounded ? std::max(w.params->rollingResistance, 0.0f) * w.normalForce *
                                           w.params->radius
                                     : 0.0;
            spin[i].brake = (brakeTorque + roll) * dt / spin[i].inertia;
        }
        SolveFriction(body, mass, wheels, spin, count, dt, gravityStep);
    } else {
        for (int i = 0; i < count; ++i) {
            double brakeTorque =
                std::clamp(static_cast<double>(wheels[i].params->brakeTorque), 0.0, 1e30);
            spin[i].brake = brakeTorque * dt / spin[i].inertia;
        }
    }

    for (int i = 0; i < count; ++i) {
        WheelState& w = wheels[i];
        w.omega = static_cast<float>(spin[i].At(w.tyreForward));
        if (!w.grounded) {
            w.forwardSlip = w.sidewaysSlip = 0.0f;
            w.sliding = false;
            w.gripUsed = glm::vec2(0.0f);
            continue;
        }
        float vf = glm::dot(body.v, w.forward) +
                   glm::dot(body.w, glm::cross(w.point - body.com, w.forward)) +
                   glm::dot(gravityStep - w.groundVelocity, w.forward);
        float vs = glm::dot(body.v, w.side) +
                   glm::dot(body.w, glm::cross(w.point - body.com, w.side)) +
                   glm::dot(gravityStep - w.groundVelocity, w.side);
        float denom = SlipDenominator(vf);
        w.forwardSlip = (w.omega * w.params->radius - vf) / denom;
        w.sidewaysSlip = std::atan2(vs, denom);
    }
}

}  // namespace gh::detail
