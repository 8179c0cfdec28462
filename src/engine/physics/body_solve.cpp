/*
 * Finds a rigid body's velocity under soft constraint rows by solving one symmetric 6x6 system,
 * linear part first, then angular. The constructor loads mass and momentum, Add folds in each row,
 * Factor decomposes the matrix in place, and Solve substitutes through the factors. Rows must
 * therefore all be added before Factor, and Factor must succeed before Solve.
 */
#include "engine/physics/body_solve.h"

#include <cmath>

namespace gh::detail {

bool BodyMass::From(float invMass, const glm::mat3& invInertiaWorld) {
    // Written as a negation so that NaN is refused along with zero.
    if (!(invMass > 0.0f)) return false;
    glm::dmat3 inv(invInertiaWorld);
    double det = glm::determinant(inv);
    if (!(det > 0.0) || !std::isfinite(det)) return false;
    mass = 1.0 / invMass;
    inertia = glm::inverse(inv);
    this->invMass = invMass;
    invInertia = inv;
    return true;
}

// Only a pointer to the mass is kept, so `m` must outlive this system.
BodySystem::BodySystem(const BodyMass& m, const glm::dvec3& v, const glm::dvec3& w) : mass_(&m) {
    glm::dvec3 iw = m.inertia * w;
    for (int i = 0; i < 3; ++i) {
        h_[i][i] = m.mass;
        // glm indexes column first, so [j][i] is row i, column j; only the lower triangle is
        // filled.
        for (int j = 0; j <= i; ++j) h_[3 + i][3 + j] = m.inertia[j][i];
        g_[i] = m.mass * v[i];
        g_[3 + i] = iw[i];
    }
}

void BodySystem::Add(const BodyRow& row) {
    held_ = true;
    const double j[6] = {row.dir.x, row.dir.y, row.dir.z, row.rxd.x, row.rxd.y, row.rxd.z};
    // The part of the row's impulse that does not depend on the new velocity; the dependent part,
    // invD * JᵀJ, goes into the matrix.
    double rhs = row.a - row.invD * row.bias;
    for (int i = 0; i < 6; ++i) {
        g_[i] += j[i] * rhs;
        double s = row.invD * j[i];
        for (int k = 0; k <= i; ++k) h_[i][k] += s * j[k];
    }
}

bool BodySystem::Factor() {
    if (!held_) return true;
    // H = L D Lᵀ with a unit L: no square roots on the way, one division per pivot. Below
    // the diagonal h_ keeps L; invDiag_ keeps 1/D.
    double w[6][6];  // L[i][p]·D[p], reused by the rows below
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < i; ++k) {
            double s = h_[i][k];
            for (int p = 0; p < k; ++p) s -= w[i][p] * h_[k][p];
            w[i][k] = s;
            h_[i][k] = s * invDiag_[k];
        }
        double d = h_[i][i];
        for (int p = 0; p < i; ++p) d -= w[i][p] * h_[i][p];
        // Also catches NaN. The factors are then only partly written and must not be used.
        if (!(d > 0.0)) return false;
        invDiag_[i] = 1.0 / d;
    }
    return true;
}

void BodySystem::Solve(glm::dvec3& v, glm::dvec3& w) const {
    Twist u = Solve(Twist{glm::dvec3(g_[0], g_[1], g_[2]), glm::dvec3(g_[3], g_[4], g_[5])});
    v = u.lin;
    w = u.ang;
}

Twist BodySystem::Solve(const Twist& x) const {
    // Without rows Factor leaves h_ untouched, so the inverse mass answers directly.
    if (!held_) return mass_->Response(x);
    double y[6] = {x.lin.x, x.lin.y, x.lin.z, x.ang.x, x.ang.y, x.ang.z};
    for (int i = 1; i < 6; ++i) {
        double s = y[i];
        for (int p = 0; p < i; ++p) s -= h_[i][p] * y[p];
        y[i] = s;
    }
    for (int i = 0; i < 6; ++i) y[i] *= invDiag_[i];
    for (int i = 4; i >= 0; --i) {
        double s = y[i];
        // Reads L by column, as its transpose, for the back substitution.
        for (int p = i + 1; p < 6; ++p) s -= h_[p][i] * y[p];
        y[i] = s;
    }
    return {glm::dvec3(y[0], y[1], y[2]), glm::dvec3(y[3], y[4], y[5])};
}

}  // namespace gh::detail
