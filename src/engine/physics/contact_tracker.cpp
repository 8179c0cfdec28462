#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world_impl.h"

namespace gh::detail {

namespace {

glm::vec3 PointVelocity(const BodyRecord* b, const glm::vec3& p) {
    if (!b || !b->body) return glm::vec3(0.0f);
    glm::vec3 com = ToGlm(b->body->getCenterOfMassPosition());
    return b->preStepVelocity + glm::cross(b->preStepAngular, p - com);
}

// The components of `obj` that want `bit`, as handles: a callback may destroy or add any.
std::vector<Ref<Component>> Receivers(GameObject& obj, uint32_t bit) {
    std::vector<Ref<Component>> out;
    for (auto& c : obj.components())
        if ((c->callbackBits() & bit) && c->isActiveAndEnabled()) out.emplace_back(c.get());
    return out;
}

// The collider's object, then its body's object when that is another one.
template <class Fn>
void ForEachReceiver(Collider& receiver, uint32_t bit, Fn&& fn) {
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    if (RigidBody* rb = receiver.attachedRigidbody())
        if (&rb->gameObject() != objects[0]) objects[1] = &rb->gameObject();
    std::vector<Ref<Component>> all = Receivers(*objects[0], bit);
    if (objects[1]) {
        auto more = Receivers(*objects[1], bit);
        all.insert(all.end(), more.begin(), more.end());
    }
    for (auto& ref : all)
        if (Component* c = ref.get())
            if (c->isActiveAndEnabled()) fn(*c);
}

}  // namespace

void ContactTracker::AddPoint(WorldImpl& world, ColliderRecord* ra, ColliderRecord* rb,
                              const glm::vec3& pa, const glm::vec3& pb, const glm::vec3& normalOnB,
                              float distance, float impulse) {
    (void)world;
    if (!ra || !rb || ra == rb || !ra->comp || !rb->comp) return;
    // A pair of a destroyed or deactivated object is gone: it neither enters nor stays.
    if (!ra->comp->isActiveAndEnabled() || !rb->comp->isActiveAndEnabled()) return;
    if (ra->owner && ra->owner == rb->owner) return;
    glm::vec3 n = normalOnB;
    if (ra->id > rb->id) {
        std::swap(ra, rb);
        n = -n;
    }
    Pair p;
    p.idA = ra->id;
    p.idB = rb->id;
    p.trigger = ra->trigger || rb->trigger;
    if (!p.trigger) {
        // Both groups must admit the pair; a compound's other children may have passed
        // the broadphase for it.
        uint32_t ga = ra->comp->effectiveGroup(), gb = rb->comp->effectiveGroup();
        if (!(ga & rb->comp->collisionMask()) || !(gb & ra->comp->collisionMask())) return;
    }
    glm::vec3 point = 0.5f * (pa + pb);
    // Same key seen already this step: keep the deepest point.
    for (auto it = current_.rbegin(); it != current_.rend() && it != current_.rbegin() + 8; ++it)
        if (it->idA == p.idA && it->idB == p.idB) {
            if (distance < it->depth) {
                it->depth = distance;
                it->point = point;
                it->normal = n;
            }
            it->impulse += impulse;
            return;
        }
    p.a = Ref<Collider>(ra->comp);
    p.b = Ref<Collider>(rb->comp);
    p.point = point;
    p.normal = n;
    p.depth = distance;
    p.impulse = impulse;
    p.relVel = PointVelocity(ra->owner, point) - PointVelocity(rb->owner, point);
    current_.push_back(std::move(p));
}

void ContactTracker::Collect(WorldImpl& world) {
    current_.clear();
    btDispatcher& d = world.dispatcher;
    int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int k = 0; k < points; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            ColliderRecord* ra = world.ColliderOf(o0, pt.m_index0);
            ColliderRecord* rb = world.ColliderOf(o1, pt.m_index1);
            AddPoint(world, ra, rb, ToGlm(pt.getPositionWorldOnA()),
                     ToGlm(pt.getPositionWorldOnB()), ToGlm(pt.m_normalWorldOnB), pt.getDistance(),
                     pt.getAppliedImpulse());
        }
    }
    std::sort(current_.begin(), current_.end());
    // Several manifolds (compound children) can give one pair: merge them.
    auto last = std::unique(current_.begin(), current_.end(),
                            [](const Pair& x, const Pair& y) { return x.sameKey(y); });
    current_.erase(last, current_.end());
}

bool ContactTracker::Live(const Ref<Collider>& ref, uint64_t id) {
    Collider* c = ref.get();
    return c && c->isActiveAndEnabled() && c->record_ && c->record_->id == id;
}

// Objects are freed only after the step, so both colliders stay valid for the whole
// dispatch even when a handler destroys one of them.
void ContactTracker::SendTrigger(Collider& receiver, Collider& other, bool enter) {
    uint32_t bit = enter ? kCbTriggerEnter : kCbTriggerExit;
    ForEachReceiver(receiver, bit, [&](Component& c) {
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerExit(other);
    });
}

void ContactTracker::SendCollision(const Pair& p, Collider& self, Collider& other, bool toA) {
    ForEachReceiver(self, kCbCollisionEnter, [&](Component& c) {
        Collision col;
        col.gameObject = &other.gameObject();
        col.collider = &other;
        col.rigidbody = other.attachedRigidbody();
        col.thisCollider = &self;
        col.point = p.point;
        col.normal = toA ? p.normal : -p.normal;
        col.relativeVelocity = toA ? p.relVel : -p.relVel;
        col.impulse = p.impulse;
        c.OnCollisionEnter(col);
    });
}

void ContactTracker::Dispatch() {
    std::vector<const Pair*> exits, enters, begins;
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            if (previous_[i].trigger) exits.push_back(&previous_[i]);
            ++i;
        } else if (i == previous_.size() || current_[j] < previous_[i]) {
            (current_[j].trigger ? enters : begins).push_back(&current_[j]);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // Game code below may enable, disable or destroy colliders: a pair whose side left
    // before its turn is skipped. The lists point into previous_/current_, which stay put
    // until the swap at the end.
    for (const Pair* p : exits) {
        if (!Live(p->a, p->idA) || !Live(p->b, p->idB)) continue;
        Collider &a = *p->a.get(), &b = *p->b.get();
        SendTrigger(a, b, false);
        SendTrigger(b, a, false);
    }
    for (const Pair* p : enters) {
        if (!Live(p->a, p->idA) || !Live(p->b, p->idB)) continue;
        Collider &a = *p->a.get(), &b = *p->b.get();
        SendTrigger(a, b, true);
        SendTrigger(b, a, true);
    }
    for (const Pair* p : begins) {
        if (!Live(p->a, p->idA) || !Live(p->b, p->idB)) continue;
        Collider &a = *p->a.get(), &b = *p->b.get();
        SendCollision(*p, a, b, true);
        SendCollision(*p, b, a, false);
    }
    previous_.swap(current_);
    current_.clear();
}

void ContactTracker::Clear() {
    current_.clear();
    previous_.clear();
}

}  // namespace gh::detail
