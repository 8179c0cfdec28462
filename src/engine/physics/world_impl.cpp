/*
 * Keeps a Bullet world in step with the scene's bodies, colliders and wheels. Components register
 * records here, and changes only mark them; Flush later rebuilds what was marked, so many edits
 * cost one rebuild. Each Step flushes, takes over moved transforms, applies forces and wheels,
 * runs Bullet, writes poses back and then handles contacts. Solid colliders on a body become
 * children of its compound, while triggers and colliders without a body get collision objects of
 * their own. Bullet holds raw pointers to the shapes and records, so much of the ordering is about
 * what may be freed when.
 */
#include "engine/physics/world_impl.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_factory.h"
#include "engine/physics/wheel_collider.h"
#include "engine/physics/wheel_solver.h"

namespace gh::detail {

namespace {

// Takes the record out of its list and hands over ownership, or returns null when it is not there.
// Moving it out leaves a null slot, which the erase removes; the others keep their order.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& list, T* rec) {
    for (auto& p : list)
        if (p.get() == rec) {
            std::unique_ptr<T> out = std::move(p);
            std::erase(list, nullptr);
            return out;
        }
    return nullptr;
}

}  // namespace

WorldImpl::WorldImpl(Scene& s) : scene(s) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders sleep and keep their boxes; moved ones are updated one by one.
    world.setForceUpdateAllAabbs(false);
}

// Components can outlive the world, so their record pointers are cleared. Objects leave the Bullet
// world before the records that own them are destroyed.
WorldImpl::~WorldImpl() {
    contacts.Clear();
    for (auto& c : colliders) {
        if (c->comp) c->comp->record_ = nullptr;
        if (c->object) world.removeCollisionObject(c->object.get());
    }
    for (auto& b : bodies) {
        if (b->comp) b->comp->record_ = nullptr;
        if (b->body && b->inWorld) world.removeRigidBody(b->body.get());
    }
    for (auto& w : wheels)
        if (w->comp) w->comp->record_ = nullptr;
}

// The user index tells which record type the user pointer holds, so both must be set together on
// every object. Anything else has no filter.
const FilterInfo* WorldImpl::FilterOf(const btCollisionObject* obj) {
    switch (obj->getUserIndex()) {
        case kStandaloneCollider:
            return &static_cast<ColliderRecord*>(obj->getUserPointer())->filter;
        case kBodyObject:
            return &static_cast<BodyRecord*>(obj->getUserPointer())->filter;
        default:
            return nullptr;
    }
}

ColliderRecord* WorldImpl::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    switch (obj->getUserIndex()) {
        case kStandaloneCollider:
            return static_cast<ColliderRecord*>(obj->getUserPointer());
        case kBodyObject: {
            auto* b = static_cast<BodyRecord*>(obj->getUserPointer());
            if (b->children.empty()) return nullptr;
            // A hit without a usable child index is credited to the first collider; -1 is what the
            // ray callbacks give when Bullet names no child.
            if (childIndex < 0 || childIndex >= static_cast<int>(b->children.size()))
                childIndex = 0;
            return b->children[childIndex];
        }
        default:
            return nullptr;
    }
}

ColliderRecord* WorldImpl::AddCollider(Collider& c) {
    auto rec = std::make_unique<ColliderRecord>();
    rec->world = this;
    rec->comp = &c;
    rec->id = nextId++;
    colliders.push_back(std::move(rec));
    structureDirty = true;
    // Records are allocated one by one, so this pointer stays good when the vector grows.
    return colliders.back().get();
}

// Takes the collider out of the world at once, but the record and its shape live on in the
// graveyard until Flush has rebuilt the owner's compound.
void WorldImpl::RemoveCollider(ColliderRecord* rec) {
    if (rec->object) RemoveStandalone(*rec);
    if (rec->childIndex >= 0) DetachChild(*rec);
    rec->comp = nullptr;
    // A compound may still point at its shape until the owner is rebuilt.
    if (auto owned = TakeFrom(colliders, rec)) graveyard.push_back(std::move(owned));
    structureDirty = true;
}

// The collider stops colliding immediately and comes back with a new shape, filter and owner at
// the next Flush.
void WorldImpl::ColliderChanged(ColliderRecord* rec) {
    if (rec->object) RemoveStandalone(*rec);
    if (rec->childIndex >= 0) DetachChild(*rec);
    rec->needsResolve = true;
    structureDirty = true;
}

BodyRecord* WorldImpl::AddBody(RigidBody& b) {
    auto rec = std::make_unique<BodyRecord>();
    rec->world = this;
    rec->comp = &b;
    rec->id = nextId++;
    bodies.push_back(std::move(rec));
    structureDirty = true;
    // Colliders already in the scene may now belong to this body, so the next Flush compares every
    // owner.
    resolveAll = true;
    return bodies.back().get();
}

// The record is destroyed at the end, so every collider and wheel pointing at it must let go
// first. Its colliders are marked to find another owner, or to stand alone, in the next Flush.
void WorldImpl::RemoveBody(BodyRecord* rec) {
    if (rec->body && rec->inWorld) {
        // Keep what the body was doing, should it come back.
        rec->comp->velocity_ = ToGlm(rec->body->getLinearVelocity());
        rec->comp->angularVelocity_ = ToGlm(rec->body->getAngularVelocity());
        world.removeRigidBody(rec->body.get());
    }
    for (auto& c : colliders) {
        if (c->owner != rec) continue;
        if (c->object) RemoveStandalone(*c);
        c->childIndex = -1;
        c->owner = nullptr;
        c->needsResolve = true;
    }
    for (auto& w : wheels)
        if (w->body == rec) w->body = nullptr;
    rec->comp = nullptr;
    TakeFrom(bodies, rec);
    structureDirty = true;
    resolveAll = true;
}

void WorldImpl::BodyChanged(BodyRecord* rec) {
    rec->dirty = true;
    structureDirty = true;
}

// Cheaper than BodyChanged: the Bullet body stays in the world and only its mass, centre of mass
// and inertia are worked out again.
void WorldImpl::BodyMassChanged(BodyRecord* rec) {
    rec->massDirty = true;
    structureDirty = true;
}

WheelRecord* WorldImpl::AddWheel(WheelCollider& w) {
    auto rec = std::make_unique<WheelRecord>();
    rec->world = this;
    rec->comp = &w;
    wheels.push_back(std::move(rec));
    structureDirty = true;
    return wheels.back().get();
}

void WorldImpl::RemoveWheel(WheelRecord* rec) {
    // The body's list holds a raw pointer, which would dangle once the record is freed below.
    if (rec->body) std::erase(rec->body->wheels, rec);
    rec->comp = nullptr;
    TakeFrom(wheels, rec);
    structureDirty = true;
}

// Null both for a collider without a body and for one whose body has no record at present.
BodyRecord* WorldImpl::OwnerFor(const Collider& c) const {
    RigidBody* rb = c.attachedRigidbody();
    return rb ? rb->record_ : nullptr;
}

// Leaves the compound itself alone. The owner is marked dirty, and the child's shape must stay
// alive until that rebuild.
void WorldImpl::DetachChild(ColliderRecord& rec) {
    if (rec.owner) {
        std::erase(rec.owner->children, &rec);
        rec.owner->dirty = true;
    }
    rec.childIndex = -1;
}

void WorldImpl::RemoveStandalone(ColliderRecord& rec) {
    world.removeCollisionObject(rec.object.get());
    rec.object.reset();
}

void WorldImpl::BuildStandalone(ColliderRecord& rec) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(rec.built.shape.get());
    obj->setUserIndex(kStandaloneCollider);
    obj->setUserPointer(&rec);
    int flags = obj->getCollisionFlags();
    // Overlaps are still found, but nothing is pushed.
    if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rec.owner) {
        // A trigger riding on a body: moved every step, so it must stay awake.
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        obj->setCollisionFlags(flags);
        obj->setActivationState(DISABLE_DEACTIVATION);
    } else {
        obj->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        obj->setActivationState(ISLAND_SLEEPING);
    }
    Transform& t = rec.comp->transform();
    glm::vec3 p = t.position();
    glm::quat q = glm::normalize(t.rotation());
    obj->setWorldTransform(ToBt(p + q * rec.built.offset, q));
    rec.watch.Take(rec.comp->gameObject());
    rec.probe = -1;  // a fresh pose: RebuildProbes takes this one, not an older probe's
    // Bullet's own group test lets everything through, which leaves the choice to the overlap
    // filter set in the constructor and to the cast filters.
    world.addCollisionObject(obj.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    rec.object = std::move(obj);
}

// What Layout works out for a body, used by both RebuildBody and UpdateMass so that the two agree.
struct WorldImpl::BodyLayout {
    std::vector<btTransform> children;  // relative to the centre of mass
    glm::vec3 com{0.0f};
    glm::vec3 inertia{1.0f};
    float mass = 1.0f;
    uint32_t group = 0, mask = 0;
};

// Where each collider sits in the body, the centre of mass and the inertia, from the
// object's current pose.
WorldImpl::BodyLayout WorldImpl::Layout(const BodyRecord& rec, const glm::vec3& pos,
                                        const glm::quat& rot) const {
    const RigidBody& rb = *rec.comp;
    BodyLayout out;
    glm::quat inv = glm::inverse(rot);
    size_t n = rec.children.size();
    std::vector<glm::vec3> relPos(n);
    std::vector<glm::quat> relRot(n);
    float totalVolume = 0.0f;
    glm::vec3 centroid(0.0f);
    for (size_t i = 0; i < n; ++i) {
        const ColliderRecord& c = *rec.children[i];
        const Transform& ct = c.comp->transform();
        glm::quat cr = ct.rotation();
        // World offset turned back into the body's axes. Scale is not divided out, so these are
        // world-sized distances.
        relPos[i] = inv * (ct.position() + cr * c.built.offset - pos);
        relRot[i] = glm::normalize(inv * cr);
        totalVolume += c.built.volume;
        // Weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 put the centre at x = 3.
        centroid += relPos[i] * c.built.volume;
        // The body has a single filter, so it carries the groups and masks of all its colliders
        // together.
        out.group |= c.comp->effectiveGroup();
        out.mask |= c.comp->collisionMask();
    }
    if (n == 0) out.group = 1u << std::clamp(rb.gameObject().layer, 0, 31);  // touches nothing
    out.com =
        rb.comSet_ ? rb.com_ : (totalVolume > 0.0f ? centroid / totalVolume : glm::vec3(0.0f));
    out.mass = rb.mass_ > 0.0f && std::isfinite(rb.mass_) ? rb.mass_ : 1.0f;
    // Bullet puts a body's origin at its centre of mass, so the children are shifted to be
    // relative to it.
    for (size_t i = 0; i < n; ++i) out.children.push_back(ToBt(relPos[i] - out.com, relRot[i]));
    out.inertia = glm::vec3(0.1f * out.mass);  // a 0.5 m ball when there is nothing better
    if (rb.inertiaSet_) {
        out.inertia = rb.inertia_;
    } else if (totalVolume > 0.0f) {
        glm::mat3 sum(0.0f);
        for (size_t i = 0; i < n; ++i) {
            const BuiltShape& s = rec.children[i]->built;
            // Mass is shared out by volume, as if the whole body had one density.
            float mi = out.mass * s.volume / totalVolume;
            glm::mat3 r = glm::mat3_cast(relRot[i]);
            glm::mat3 local(0.0f);
            local[0][0] = s.unitInertia.x * mi;
            local[1][1] = s.unitInertia.y * mi;
            local[2][2] = s.unitInertia.z * mi;
            glm::vec3 d = relPos[i] - out.com;
            // Turns the shape's inertia into body axes, then adds the parallel axis term: 2 kg at
            // 3 m along x adds nothing about x and 18 kg·m² about y and z.
            sum += r * local * glm::transpose(r) +
                   mi * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
        }
        // Products of inertia are dropped: bodies are assumed built along their own axes.
        out.inertia =
            glm::max(glm::vec3(sum[0][0], sum[1][1], sum[2][2]), glm::vec3(1e-4f * out.mass));
    }
    return out;
}

// Makes the Bullet body anew from the object's transform and its current children, keeping its
// motion. A body that was not in the world starts from the velocities stored in the component.
void WorldImpl::RebuildBody(BodyRecord& rec) {
    RigidBody& rb = *rec.comp;
    Transform& t = rb.transform();
    glm::vec3 pos = t.position();
    glm::quat rot = glm::normalize(t.rotation());
    glm::vec3 v = rb.velocity_, w = rb.angularVelocity_;
    glm::vec3 oldCom(0.0f);
    bool had = rec.body && rec.inWorld;
    if (had) {
        v = ToGlm(rec.body->getLinearVelocity());
        w = ToGlm(rec.body->getAngularVelocity());
        oldCom = ToGlm(rec.body->getCenterOfMassPosition());
        world.removeRigidBody(rec.body.get());
        rec.inWorld = false;
    }
    // The old body points at the old compound, so it goes before the compound is replaced.
    rec.body.reset();

    // Written as a negation so that NaN is caught too. Layout applies the same test and puts in
    // the 1 kg.
    if (!(rb.mass_ > 0.0f) || !std::isfinite(rb.mass_))
        Log::Warn(rb.gameObject().path() + ": RigidBody mass must be positive; using 1 kg");
    BodyLayout layout = Layout(rec, pos, rot);
    rec.com = layout.com;
    rb.inertia_ = layout.inertia;
    size_t n = rec.children.size();
    rec.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
        // Child i of the compound must be entry i of rec.children, as ColliderOf looks colliders
        // up by that index.
        rec.compound->addChildShape(layout.children[i], rec.children[i]->built.shape.get());
        rec.children[i]->childIndex = static_cast<int>(i);
    }
    bool kinematic = rb.kinematic_;
    // Mass and inertia are zero for a kinematic body, which Bullet moves by its pose and never by
    // forces.
    btRigidBody::btRigidBodyConstructionInfo ci(
        kinematic ? 0.0f : layout.mass, nullptr, rec.compound.get(),
        kinematic ? btVector3(0, 0, 0) : ToBt(layout.inertia));
    ci.m_startWorldTransform = ToBt(pos + rot * layout.com, rot);
    // Bullet multiplies velocity by (1 - damping)^dt, which makes this exp(-drag * dt) at any step
    // length. Drag 1 gives a damping of 0.632, and half a second leaves 0.607 of the speed.
    ci.m_linearDamping = 1.0f - std::exp(-std::max(rb.drag_, 0.0f));
    ci.m_angularDamping = 1.0f - std::exp(-std::max(rb.angularDrag_, 0.0f));
    rec.body = std::make_unique<btRigidBody>(ci);
    btRigidBody& body = *rec.body;
    body.setUserIndex(kBodyObject);
    body.setUserPointer(&rec);
    if (kinematic) {
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else if (!rb.canSleep_ || !rec.wheels.empty()) {
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // Must be set before the body is added, since adding gives world gravity to a body without
    // this flag.
    if (!rb.useGravity_) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rec.filter = FilterInfo{&rec, layout.group, layout.mask, false};
    world.addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (!rb.useGravity_) body.setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        glm::vec3 newCom = pos + rot * layout.com;
        // The velocity belongs to the centre of mass, so a new centre needs the velocity of that
        // point: spinning at 2 rad/s about z, a shift of 1 m along x adds 2 m/s along y.
        if (had) v += glm::cross(w, newCom - oldCom);
        body.setLinearVelocity(ToBt(v));
        body.setAngularVelocity(ToBt(w));
    }
    rec.watch.Take(rb.gameObject());
    rec.HoldPose(pos, rot);
    rec.inWorld = true;
    rec.dirty = false;
    rec.massDirty = false;
}

// Works in place, so it suits only changes that keep the same children and shapes. A body not yet
// in the world is skipped, as RebuildBody does all of this anyway.
void WorldImpl::UpdateMass(BodyRecord& rec) {
    rec.massDirty = false;
    if (!rec.body || !rec.inWorld) return;
    RigidBody& rb = *rec.comp;
    btRigidBody& body = *rec.body;
    glm::quat rot = glm::normalize(ToGlm(body.getWorldTransform().getRotation()));
    // The object's origin is found from Bullet's pose with the old centre of mass, so rec.com must
    // not be replaced before this.
    glm::vec3 pos = ToGlm(body.getWorldTransform().getOrigin()) - rot * rec.com;
    BodyLayout layout = Layout(rec, pos, rot);
    glm::vec3 oldCom = ToGlm(body.getCenterOfMassPosition());
    glm::vec3 newCom = pos + rot * layout.com;
    // Passing false puts off the bounds, which are then worked out once after the loop instead of
    // once per child.
    for (size_t i = 0; i < layout.children.size(); ++i)
        rec.compound->updateChildTransform(static_cast<int>(i), layout.children[i], false);
    rec.compound->recalculateLocalAabb();
    rec.com = layout.com;
    rb.inertia_ = layout.inertia;
    btTransform bt = ToBt(newCom, rot);
    body.setWorldTransform(bt);
    rec.watch.Take(rb.gameObject());
    // Both transforms move together, so the shifted centre is not taken for motion.
    body.setInterpolationWorldTransform(bt);
    if (!rb.kinematic_) {
        body.setMassProps(layout.mass, ToBt(layout.inertia));
        body.updateInertiaTensor();
        glm::vec3 w = ToGlm(body.getAngularVelocity());
        body.setLinearVelocity(body.getLinearVelocity() + ToBt(glm::cross(w, newCom - oldCom)));
    }
    world.updateSingleAabb(&body);
}

// Brings the Bullet world up to date with the marked changes. The order matters: colliders choose
// their owners and fill the children lists, wheels fill theirs, bodies are rebuilt from both, and
// only then are old shapes and records freed.
void WorldImpl::Flush() {
    if (!structureDirty) return;
    structureDirty = false;
    if (resolveAll) {
        resolveAll = false;
        // Only colliders whose owner really changed are taken out, so adding one body does not
        // rebuild the whole scene.
        for (auto& c : colliders)
            if (!c->needsResolve && OwnerFor(*c->comp) != c->owner) {
                if (c->object) RemoveStandalone(*c);
                if (c->childIndex >= 0) DetachChild(*c);
                c->needsResolve = true;
            }
    }
    // Shapes replaced here may still be children of a compound until it is rebuilt below.
    std::vector<BuiltShape> retired;
    for (auto& cp : colliders) {
        ColliderRecord& c = *cp;
        if (!c.needsResolve) continue;
        c.needsResolve = false;
        // Whoever set needsResolve on a collider in the world has also detached it, so it cannot
        // end up in the children list twice.
        retired.push_back(std::move(c.built));
        c.built = BuildShape(*c.comp);
        c.trigger = c.comp->isTrigger();
        c.owner = OwnerFor(*c.comp);
        c.filter =
            FilterInfo{c.owner, c.comp->effectiveGroup(), c.comp->collisionMask(), c.trigger};
        // The record stays listed without an object or a child index, so it touches nothing until
        // it changes.
        if (!c.built.shape) continue;
        if (c.owner && !c.built.convex) {
            Log::Warn(c.comp->gameObject().path() + ": " + c.comp->typeName() +
                      " on a moving body is ignored (bodies need convex shapes)");
            continue;
        }
        // The no-response flag belongs to a whole collision object, so a trigger cannot be a child
        // of a solid compound and gets its own object.
        if (c.owner && !c.trigger) {
            c.owner->children.push_back(&c);
            c.owner->dirty = true;
        } else {
            BuildStandalone(c);
        }
    }
    // Filled again from scratch, and before the bodies are rebuilt, because RebuildBody asks
    // whether there are wheels.
    for (auto& b : bodies) b->wheels.clear();
    for (auto& w : wheels) {
        RigidBody* rb = w->comp->attachedRigidbody();
        w->body = rb ? rb->record_ : nullptr;
        if (!w->body) continue;
        // With a limit of 16, the 17th wheel in list order is left without a body.
        if (static_cast<int>(w->body->wheels.size()) >= kMaxWheelsPerBody) {
            Log::Warn(w->comp->gameObject().path() + ": too many wheels on one body");
            w->body = nullptr;
            continue;
        }
        w->body->wheels.push_back(w.get());
    }
    for (auto& b : bodies) {
        // A full rebuild covers the mass as well and clears both marks.
        if (b->dirty) {
            RebuildBody(*b);
        } else if (b->massDirty) {
            UpdateMass(*b);
        }
        // Runs for unchanged bodies too, since wheels can come and go without marking the body.
        // The state is forced because Bullet's plain setter will not leave DISABLE_DEACTIVATION.
        if (b->body && !b->comp->kinematic_) {
            bool awake = !b->comp->canSleep_ || !b->wheels.empty();
            if (awake)
                b->body->forceActivationState(DISABLE_DEACTIVATION);
            else if (b->body->getActivationState() == DISABLE_DEACTIVATION)
                b->body->forceActivationState(ACTIVE_TAG);
        }
    }
    RebuildProbes();
    // Safe only here: no compound refers to the removed colliders' shapes any more.
    graveyard.clear();
}

// Takes over transforms moved from outside since the last look. Flush must have run first, because
// probes hold raw pointers to records and objects and are renewed only there.
void WorldImpl::SyncFromTransforms() {
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        GameObject& go = b.comp->gameObject();
        if (!b.inWorld || !b.watch.Changed(go)) continue;
        b.watch.Take(go);
        Transform& t = go.transform();
        glm::vec3 p = t.position();
        glm::quat q = glm::normalize(t.rotation());
        btTransform bt = ToBt(p + q * b.com, q);
        b.HoldPose(p, q);
        // A kinematic body gets its velocity from the last pose to this one; a dynamic one
        // is teleported.
        b.body->setWorldTransform(bt);
        if (!b.comp->kinematic_) {
            b.body->setInterpolationWorldTransform(bt);
            // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
            b.body->activate(true);
            world.updateSingleAabb(b.body.get());
        }
    }
    // Hundreds of static colliders are polled every step: the loop touches only the probe
    // and its object, and asks for objects a few probes ahead while comparing this one.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < probes.size(); ++i) {
        if (i + kAhead < probes.size()) __builtin_prefetch(probes[i + kAhead].object);
        Probe& probe = probes[i];
        const GameObject& go = *probe.object;
        if (!probe.watch.Changed(go)) continue;
        probe.watch.Take(go);
        ColliderRecord& c = *probe.rec;
        const Transform& t = go.transform();
        glm::vec3 p = t.position();
        glm::quat q = glm::normalize(t.rotation());
        c.object->setWorldTransform(ToBt(p + q * c.built.offset, q));
        // The world does not refresh the boxes of inactive objects by itself, so a moved one needs
        // this to be found at its new place.
        world.updateSingleAabb(c.object.get());
    }
}

void WorldImpl::RebuildProbes() {
    std::vector<Probe> next;
    next.reserve(probes.size() + 8);
    for (auto& cp : colliders) {
        ColliderRecord& c = *cp;
        // A stationary collider never moves; a trigger riding on a body is polled too.
        if (!c.object || (c.comp->stationary() && !c.owner)) continue;
        // The index may be stale: a collider left out of an earlier list keeps its old number, and
        // that slot may now belong to another. A kept probe hands on its watch, which is newer
        // than the record's.
        bool kept =
            c.probe >= 0 && c.probe < static_cast<int>(probes.size()) && probes[c.probe].rec == &c;
        next.push_back({&c, &c.comp->gameObject(),
                        kept ? std::move(probes[c.probe].watch) : std::move(c.watch)});
        c.probe = static_cast<int>(next.size()) - 1;
    }
    probes = std::move(next);
}

// Forces act over the step and impulses at once: 10 N for 0.02 s adds 0.2 N·s.
void WorldImpl::ApplyPendingForces(float dt) {
    for (auto& bp : bodies) {
        RigidBody& rb = *bp->comp;
        glm::vec3 j = rb.pendingImpulse_ + rb.pendingForce_ * dt;
        glm::vec3 aj = rb.pendingAngularImpulse_ + rb.pendingTorque_ * dt;
        // Cleared before the checks below, so forces on a kinematic body do not pile up and burst
        // out when it turns dynamic.
        rb.pendingImpulse_ = rb.pendingForce_ = glm::vec3(0.0f);
        rb.pendingAngularImpulse_ = rb.pendingTorque_ = glm::vec3(0.0f);
        if (!bp->inWorld || rb.kinematic_) continue;
        // Waking the body for nothing would keep it from ever sleeping.
        if (j == glm::vec3(0.0f) && aj == glm::vec3(0.0f)) continue;
        bp->body->activate(true);
        bp->body->applyCentralImpulse(ToBt(j));
        bp->body->applyTorqueImpulse(ToBt(aj));
    }
}

void WorldImpl::WriteBack(float dt) {
    for (auto& bp : bodies) {
        BodyRecord& b = *bp;
        if (!b.inWorld || b.comp->kinematic_ || !b.body->isActive()) {
            b.HoldPose(b.position, b.rotation);
            continue;
        }
        const btTransform& bt = b.body->getWorldTransform();
        glm::quat q = glm::normalize(ToGlm(bt.getRotation()));
        // Undoes the centre of mass offset that RebuildBody and SyncFromTransforms add.
        glm::vec3 p = ToGlm(bt.getOrigin()) - q * b.com;
        Transform& t = b.comp->transform();
        t.setPosition(p);
        t.setRotation(q);
        // Remembers our own write, or the next SyncFromTransforms would take it for a teleport.
        b.watch.Take(b.comp->gameObject());
        b.StepPose(t.position(), t.rotation());
    }
    UpdateWheelPoses(dt);
}

void WorldImpl::Step(float dt) {
    Flush();
    SyncFromTransforms();
    ApplyPendingForces(dt);
    StepWheels(dt);
    for (auto& bp : bodies)
        if (bp->inWorld) {
            // Taken after forces and wheels have acted, so these are the velocities Bullet starts
            // the step with.
            bp->preStepVelocity = ToGlm(bp->body->getLinearVelocity());
            bp->preStepAngular = ToGlm(bp->body->getAngularVelocity());
        }
    if (solverSeconds) {
        auto start = std::chrono::steady_clock::now();
        // With 0 substeps Bullet makes one step of exactly dt, with no clock of its own and no
        // interpolation.
        world.stepSimulation(dt, 0);
        *solverSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else {
        world.stepSimulation(dt, 0);
    }
    WriteBack(dt);
    // Collected after WriteBack, so the transforms already hold the new poses.
    contacts.Collect(*this);
    contacts.Dispatch();
}

}  // namespace gh::detail
