#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/render/material.h"

namespace gh {

class BrakeLights;
class GameObject;
class Mudguards;
class Scene;
class WheelDust;

/// Handles to a dressed truck's visible parts.
struct TruckVisual {
    GameObject* root = nullptr;
    GameObject* body = nullptr;  ///< "Body": the paint, trim and lamp renderers
    GameObject* dashboard = nullptr;  ///< "Dashboard" in the cab, beside its "CabSteeringWheel"
    /// Setting this one material's colour repaints the whole truck (the garage's picker).
    MaterialPtr paint;
    MaterialPtr lamp;                     ///< the brake lamps' own material
    std::array<GameObject*, 4> wheels{};  ///< "WheelMesh0".."WheelMesh3"
    std::array<GameObject*, 4> guards{};  ///< "Mudguard0".."Mudguard3"
    GameObject* engineSound = nullptr;    ///< null on a model without a drive model
    BrakeLights* brakeLights = nullptr;
    Mudguards* mudguards = nullptr;
    /// Says where the ground is dusty through its `dusty` (the scene sets it; empty: nowhere).
    WheelDust* dust = nullptr;
    /// The load deck in the truck's frame: cargo rests at this height between these z.
    float deckHeight = 0.0f;
    float deckFront = 0.0f;
    float deckRear = 0.0f;
    /// The driver's eye in the truck's frame (the cab view sits here).
    glm::vec3 driverEye{0.0f};
};

/// Gives truck `number` (1..14) its model under `root`. On a truck built by BuildTruck the
/// model lives on the drive model's objects: the wheels are drawn on "WheelMesh0".."3",
/// which the drive model moves to the wheel poses, the lamps light with its brake, the
/// front guards turn with its steering, the engine note follows its revs, and the wheels'
/// smoke, skid marks and skid sound are hooked up. On a bare root (a showroom model) the
/// wheel objects are made at their resting places and nothing moves.
TruckVisual DressTruck(Scene& scene, GameObject& root, int number);

/// Repaints a dressed truck.
void PaintTruck(const TruckVisual& truck, const glm::vec4& color);

/// The material every truck's unpainted parts share (vertex colours, no tint).
MaterialPtr TruckTrimMaterial();

}  // namespace gh
