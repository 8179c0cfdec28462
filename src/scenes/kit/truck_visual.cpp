/*
 * Puts a truck's model into a scene and ties it to the drive model if the root has one. DressTruck
 * first creates the drawn objects from the shared meshes and collects raw handles to them in a
 * TruckVisual. It then looks for a CarController: without one it stops there, with one it adds
 * lamps, guards, instruments, sounds, particles and body lean. The wheels are found by name, so
 * the drive model's objects must be under the root before dressing. Paint and brake-lamp materials
 * are made per truck, while the trim material is shared by all of them.
 */
#include "scenes/kit/truck_visual.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/content/clip_library.h"
#include "game/vehicle/engine_sound.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/palette.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "game/vehicle/accessory_body_lean.h"
#include "game/vehicle/accessory_brake_lights.h"
#include "game/vehicle/accessory_cab_instruments.h"
#include "game/vehicle/accessory_exhaust_smoke.h"
#include "game/vehicle/accessory_wheel_dust.h"
#include "game/vehicle/accessory_mudguards.h"
#include "game/vehicle/accessory_truck_engine_sound.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/truck_table.h"
#include "game/vehicle/wheel_effects.h"
#include "scenes/kit/truck_model.h"

namespace gh {
namespace {

// Creates a child of the parent that draws one mesh; the position is in the parent's frame, and
// the default leaves the child on the parent's origin.
GameObject& Part(Scene& scene, GameObject& parent, const std::string& name, MeshPtr mesh,
                 MaterialPtr material, const glm::vec3& at = glm::vec3(0.0f)) {
    GameObject& o = scene.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

GameObject& WheelObject(Scene& scene, GameObject& root, const TruckSpec& truckSpec, int i) {
    const std::string name = "WheelMesh" + std::to_string(i);
    // A wheel object that already exists is returned with its pose untouched, since the drive
    // model moves it. Only a newly made one is placed at the resting position from the truck's
    // table entry.
    if (GameObject* o = root.FindChild(name)) return *o;
    GameObject& o = scene.CreateObject(name, &root);
    o.transform().localPosition = truckSpec.wheelPosition(i);
    return o;
}

// Smoke, skid marks and the skid sound of the drive model's wheel effects.
void HookWheelEffects(Scene& scene, GameObject& root, float tyreWidth) {
    GameObject& smokeObject = scene.CreateObject("TyreSmoke", &root);
    auto& smoke = smokeObject.AddComponent<ParticleEmitter>();
    smoke.maxParticles = 240;
    smoke.lifetime = 1.4f;
    smoke.startSize = 0.45f;
    smoke.endSize = 2.0f;
    smoke.startColor = {0.82f, 0.76f, 0.66f, 0.5f};  // dust off gravel, not white smoke
    smoke.endColor = {0.78f, 0.74f, 0.68f, 0.0f};
    GameObject& skidObject = scene.CreateObject("SkidSound", &root);
    auto& skid = skidObject.AddComponent<AudioSource>();
    skid.clip = ClipLibrary::Get(scene.engine(), ClipLibrary::kSkid);
    skid.loop = true;
    skid.playOnAwake = false;
    skid.volume = 0.6f;
    // The callbacks below outlive this function, so they capture Refs and test them at each call
    // instead of keeping references to the components.
    const Ref<ParticleEmitter> smokeRef = &smoke;
    const Ref<AudioSource> skidRef = &skid;
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = root.FindChild("Wheel" + std::to_string(i));
        WheelEffects* fx = wheel ? wheel->GetComponent<WheelEffects>() : nullptr;
        // A wheel that is missing or has no WheelEffects gets no trail and no callbacks; the
        // others are still hooked up.
        if (!fx) continue;
        auto& trail =
            scene.CreateObject("SkidMark" + std::to_string(i), &root).AddComponent<TrailRenderer>();
        trail.width = tyreWidth * 0.85f;
        const Ref<TrailRenderer> trailRef = &trail;
        // The counter n lives inside each wheel's own callback, which is why the lambda is
        // mutable. Calls 1, 3 and 5 emit a particle and calls 2 and 4 do not, but each call adds a
        // trail point, so the skid mark keeps its full detail.
        fx->onSmokePuff = [smokeRef, trailRef, n = 0](const glm::vec3& p) mutable {
            if (TrailRenderer* t = trailRef.get()) t->AddPoint(p);
            // Every other step's puff: the dust still reads as a cloud.
            if (ParticleEmitter* e = smokeRef.get(); e && (n++ % 2 == 0)) e->EmitAt(p, 1);
        };
        fx->onTrailEnd = [trailRef] {
            if (TrailRenderer* t = trailRef.get()) t->EndTrail();
        };
        fx->onSkidSound = [skidRef](bool playing) {
            AudioSource* s = skidRef.get();
            if (!s) return;
            // Play is called only when the source is silent, so repeated reports of a continuing
            // skid don't start the loop again.
            if (playing && !s->isPlaying()) s->Play();
            if (!playing) s->Stop();
        };
    }
}

// Dust off the wheels on dirt and gravel, and the exhaust's puffs with the revs.
WheelDust& HookDustAndExhaust(Scene& scene, GameObject& root, CarController& car,
                              const glm::vec3& exhaustAt) {
    GameObject& dustObject = scene.CreateObject("WheelDust", &root);
    auto& cloud = dustObject.AddComponent<ParticleEmitter>();
    cloud.maxParticles = 90;
    cloud.lifetime = 2.2f;
    cloud.startSize = 0.9f;
    cloud.endSize = 3.4f;
    cloud.startColor = {0.88f, 0.80f, 0.68f, 0.6f};  // paler than the gravel it rises from
    cloud.endColor = {0.90f, 0.86f, 0.78f, 0.0f};
    cloud.startVelocity = {0.0f, 0.7f, 0.0f};
    cloud.acceleration = {0.0f, 0.15f, 0.0f};
    auto& dust = dustObject.AddComponent<WheelDust>();
    // The dust reads the car and the wheel colliders directly. Its `dusty` test is not set here;
    // the scene does that through the returned component.
    dust.car = &car;
    dust.emitter = &cloud;
    for (int i = 0; i < 4; ++i)
        if (GameObject* wheel = root.FindChild("Wheel" + std::to_string(i)))
            dust.wheels[i] = wheel->GetComponent<WheelCollider>();

    GameObject& pipe = scene.CreateObject("Exhaust", &root);
    // The exhaust point comes from the model, so the smoke leaves the stack top or the tailpipe,
    // whichever this truck has.
    pipe.transform().localPosition = exhaustAt;
    auto& smoke = pipe.AddComponent<ParticleEmitter>();
    smoke.maxParticles = 40;
    smoke.lifetime = 1.3f;
    smoke.startSize = 0.2f;
    smoke.endSize = 1.3f;
    smoke.endColor = {0.6f, 0.6f, 0.62f, 0.0f};
    smoke.startVelocity = {0.0f, 0.9f, 0.0f};
    smoke.velocityJitter = 0.25f;
    auto& exhaust = pipe.AddComponent<ExhaustSmoke>();
    exhaust.car = &car;
    exhaust.emitter = &smoke;
    return dust;
}

}  // namespace

MaterialPtr TruckTrimMaterial() {
    // Made on the first call and kept for the whole run. Since all trucks share it, changing its
    // colour would tint the trim of each one.
    static const MaterialPtr trim = MakeMaterial(glm::vec4(1.0f));
    return trim;
}

void PaintTruck(const TruckVisual& truck, const glm::vec4& color) {
    // Colours whichever material the handle holds now. After WearSharedPaint that is the shared
    // paint, so the change shows wherever that paint is worn.
    if (truck.paint) truck.paint->color = color;
}

TruckVisual DressTruck(Scene& scene, GameObject& root, int number) {
    const TruckSpec& truckSpec = TruckByNumber(number);
    const auto model = TruckModel(number);
    TruckVisual v;
    v.root = &root;
    // Each dressing makes its own paint and lamp materials, so repainting or braking one truck
    // leaves the others alone.
    v.paint = MakeMaterial(glm::vec4(truckSpec.colour, 1.0f));
    v.lamp = MakeMaterial(palette::kLampOff);
    v.deckHeight = model->deckHeight;
    v.deckFront = model->deckFront;
    v.deckRear = model->deckRear;
    v.driverEye = model->driverEye;

    GameObject& body = Part(scene, root, "Body", model->paint, v.paint);
    Part(scene, body, "Trim", model->trim, TruckTrimMaterial());
    Part(scene, body, "BrakeLamps", model->lamps, v.lamp)
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
    v.body = &body;
    // The inside of the cab, for the cab view: it casts nothing anyone sees.
    const CabInterior& cab = model->cab;
    GameObject& dash = Part(scene, body, "Dashboard", cab.dashboard, TruckTrimMaterial());
    // One unlit material serves the dials of all trucks, so scene lighting does not darken them.
    static const MaterialPtr backlit = [] {
        MaterialPtr m = MakeMaterial(glm::vec4(1.0f));
        m->unlit = true;
        return m;
    }();
    GameObject& dials = Part(scene, body, "Dials", cab.dials, backlit);
    GameObject& wheelOnDash = Part(scene, body, "CabSteeringWheel", cab.steeringWheel,
                                   TruckTrimMaterial(), cab.wheelHub);
    // With +Z forward, a negative turn about X carries the wheel's top towards -Z, which is
    // towards the driver.
    wheelOnDash.transform().localRotation =
        glm::angleAxis(-cab.wheelTilt, glm::vec3(1.0f, 0.0f, 0.0f));
    GameObject& needle =
        Part(scene, body, "SpeedNeedle", cab.needle, TruckTrimMaterial(), cab.speedDial);
    for (GameObject* o : {&dash, &dials, &wheelOnDash, &needle})
        o->GetComponent<MeshRenderer>()->castShadows = false;
    v.dashboard = &dash;

    for (int i = 0; i < 4; ++i) {
        GameObject& wheel = WheelObject(scene, root, truckSpec, i);
        GameObject& tyre = Part(scene, wheel, "Tyre", model->wheel, TruckTrimMaterial());
        // Hubs face outwards: the left wheels (negative x) are turned round.
        if (truckSpec.wheelPosition(i).x < 0.0f)
            tyre.transform().localRotation = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        v.wheels[i] = &wheel;
        // Guards hang from the root and not from the wheel objects, so they don't spin with the
        // wheels. Indices 0 and 1 are the front pair; 2 and 3 get the guard with the mud flap.
        v.guards[i] = &Part(scene, root, "Mudguard" + std::to_string(i),
                            i < 2 ? model->frontGuard : model->rearGuard, TruckTrimMaterial(),
                            truckSpec.wheelPosition(i));
    }

    CarController* car = root.GetComponent<CarController>();
    // On a showroom model brakeLights, mudguards, engineSound and dust stay null, so callers must
    // check them before use.
    if (!car) return v;
    auto& lights = body.AddComponent<BrakeLights>();
    lights.car = car;
    lights.lamp = v.lamp;
    v.brakeLights = &lights;
    auto& guards = body.AddComponent<Mudguards>();
    guards.car = car;
    // The last value marks the front wheels, whose guards turn with the steering.
    for (int i = 0; i < 4; ++i) guards.guards[i] = {v.guards[i], v.wheels[i], i < 2};
    v.mudguards = &guards;
    auto& instruments = body.AddComponent<CabInstruments>();
    instruments.car = car;
    instruments.truck = &root;
    instruments.steeringWheel = &wheelOnDash;
    instruments.needle = &needle;
    // These are the same four objects that had their shadows switched off above; a new cab part
    // belongs in both lists.
    instruments.inside = {&dash, &dials, &wheelOnDash, &needle};
    instruments.wheelTilt = cab.wheelTilt;
    instruments.fullLockDegrees = truckSpec.maxSteerAngle;

    GameObject& engine = scene.CreateObject("Engine", &root);
    engine.transform().localPosition = {0.0f, model->deckHeight, truckSpec.frontAxleZ};
    engine.AddComponent<EngineSound>();
    engine.AddComponent<TruckEngineSound>().car = car;
    v.engineSound = &engine;
    // The tyre width is taken from the radius: a 0.5 m wheel gives 0.39, and the skid trail at 85
    // percent of that is about 0.33 wide.
    HookWheelEffects(scene, root, truckSpec.wheelRadius * 0.78f);
    v.dust = &HookDustAndExhaust(scene, root, *car, model->exhaust);
    if (auto* rb = root.GetComponent<RigidBody>()) {
        auto& lean = body.AddComponent<BodyLean>();
        lean.body = rb;
        lean.shell = &body;
        // The lean turns about a point one wheel radius above the ground, level with the wheel
        // centres. Wheels and guards hang from the root, so they do not lean with the shell.
        lean.pivot = {0.0f, truckSpec.wheelRadius, 0.0f};
    }
    return v;
}

}  // namespace gh
