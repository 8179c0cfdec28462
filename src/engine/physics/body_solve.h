#pragma once
// Exact velocity solve of one rigid body under soft point constraints. Internal.
#include <glm/glm.hpp>

namespace gh::detail {

/// One constraint row on the body: its impulse is λ = a − invD · (J·u' + bias), where u'
/// is the body's velocity after every row's impulse and J = (dir, r × dir). invD 0 makes λ
/// a fixed impulse a; a large invD holds J·u' + bias near zero.
struct BodyRow {
    glm::dvec3 dir{0.0};
    glm::dvec3 rxd{0.0};
    double bias = 0.0;
    double a = 0.0;
    double invD = 0.0;

    double Velocity(const glm::dvec3& v, const glm::dvec3& w) const {
        return glm::dot(dir, v) + glm::dot(rxd, w) + bias;
    }
    double Impulse(const glm::dvec3& v, const glm::dvec3& w) const {
        return a - invD * Velocity(v, w);
    }
};

/// The body's mass matrix, world axes.
struct BodyMass {
    double mass = 0.0;
    glm::dmat3 inertia{0.0};

    /// From the inverse mass and inverse world inertia; false for an immovable body.
    bool From(float invMass, const glm::mat3& invInertiaWorld);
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
    /// A fixed impulse along a row's direction: the right-hand side only.
    void Push(const BodyRow& row, double impulse);
    /// Factors the matrix; false when it is singular.
    bool Factor();
    /// u' for the rows added and the impulses pushed. Needs Factor().
    void Solve(glm::dvec3& v, glm::dvec3& w) const;

    /// Right-hand side as it stands, to restore after pushes that were only for one solve.
    struct Rhs {
        double g[6];
    };
    Rhs rhs() const;
    void setRhs(const Rhs& r);

private:
    double h_[6][6] = {};  // lower triangle; L after Factor()
    double g_[6] = {};
};

}  // namespace gh::detail
