#pragma once
// Exact velocity solve of one rigid body under soft point constraints. Internal.
#include <glm/glm.hpp>

namespace gh::detail {

/// A velocity or an impulse of the body: linear part, then angular. Left uninitialised
/// when default-made (solvers keep dozens on the stack every step).
struct Twist {
    glm::dvec3 lin;
    glm::dvec3 ang;
};

/// One constraint row on the body: its impulse is λ = a − invD · (J·u' + bias), where u'
/// is the body's velocity after every row's impulse and J = (dir, r × dir). invD 0 makes λ
/// a fixed impulse a; a large invD holds J·u' + bias near zero. Uninitialised when
/// default-made, like Twist.
struct BodyRow {
    glm::dvec3 dir;
    glm::dvec3 rxd;
    double bias;
    double a;
    double invD;

    double Velocity(const glm::dvec3& v, const glm::dvec3& w) const {
        return glm::dot(dir, v) + glm::dot(rxd, w) + bias;
    }
    double Impulse(const glm::dvec3& v, const glm::dvec3& w) const {
        return a - invD * Velocity(v, w);
    }
    double Velocity(const Twist& u) const { return Velocity(u.lin, u.ang); }
    double Impulse(const Twist& u) const { return Impulse(u.lin, u.ang); }
    /// Jᵀ: the row as an impulse on the body.
    Twist Direction() const { return {dir, rxd}; }
};

/// The body's mass matrix and its inverse, world axes.
struct BodyMass {
    double mass = 0.0;
    glm::dmat3 inertia{0.0};
    double invMass = 0.0;
    glm::dmat3 invInertia{0.0};

    /// From the inverse mass and inverse world inertia; false for an immovable body.
    bool From(float invMass, const glm::mat3& invInertiaWorld);
    /// How the free body answers an impulse.
    Twist Response(const Twist& impulse) const {
        return {impulse.lin * invMass, invInertia * impulse.ang};
    }
};

/// (M + Σ invD JᵀJ) u' = M u + Σ Jᵀ(a − invD·bias): every row's impulse and the body's
/// response solved together, so no row's result depends on the order of the rows. The
/// matrix is factored once; the right-hand side may change between solves (fixed impulses
/// that are being iterated).
class BodySystem {
public:
    /// No rows yet: the body's momentum from its velocity (v, w).
    BodySystem(const BodyMass& mass, const glm::dvec3& v, const glm::dvec3& w);
    /// A row of its own: into the matrix and the right-hand side.
    void Add(const BodyRow& row);
    /// Factors the matrix; false when it is singular.
    bool Factor();
    /// u' for the rows added and the impulses pushed. Needs Factor().
    void Solve(glm::dvec3& v, glm::dvec3& w) const;
    /// H⁻¹ x for any x: how the held body answers an impulse x. Needs Factor().
    Twist Solve(const Twist& x) const;

private:
    const BodyMass* mass_;
    double h_[6][6] = {};  // lower triangle; below the diagonal L after Factor()
    double invDiag_[6] = {};  // 1 / the pivots, after Factor()
    double g_[6] = {};
    bool held_ = false;  // any rows: else H is M and needs no factoring
};

}  // namespace gh::detail
