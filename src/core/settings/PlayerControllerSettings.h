#pragma once

#include <string>
#include <string_view>

#include "core/settings/SettingsBase.h"
#include "core/utilities/TweenSetup.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace Settings {

struct CameraShakeSettings {
    float strength = 1;  // largest offset, metres
    Utilities::Tween::TweenSetup tween;
    int vibrato = 5;        // shakes during the tween
    float randomness = 90;  // degrees

    void Describe(Engine::Fields& fields);
};

// The aim of the first-person gun. Limits are (least, greatest) in degrees.
struct FPSWeaponSettings {
    float sensitivity = 3;  // degrees per pixel per second
    Engine::Vec2 horizontalLimit{-80, 80};
    Engine::Vec2 verticalLimit{-20, 80};
    float rotationSpeed = 10;     // share of the remaining turn, per second
    float cameraFollowSpeed = 8;  // the same, for the camera

    void Describe(Engine::Fields& fields);
};

// The player's viewpoint: its orbit, aim, zoom, shakes and target lock.
struct PlayerControllerSettings : Core::SettingsBase {
    static constexpr std::string_view kPath = "DevSettings/PlayerController";

    enum class OrbitDirection { Clockwise, CounterClockwise };
    enum class CameraShakeIntensity { Disabled, Weak, Medium, Strong };
    enum class TargetLocking { Manual, Automatic, Disabled };
    enum class ZoomControlType { Both, Button, Pinch };
    enum class Zoom { x1, x2, x3 };

    bool airplaneView = false;
    OrbitDirection orbitDirection = OrbitDirection::CounterClockwise;
    bool randomOrbitDirection = false;
    int startAtLevel = 15;        // the first level with a random direction
    float orbitSpeed = 1.5f;      // degrees per second of game time
    float radius = 30;            // metres from the rig's centre to the camera
    float height = 30;            // metres
    float initialAngle = 50;      // degrees downwards
    float cameraSmoothness = 10;  // share of the remaining turn, per second
    float focusToSoldierSmoothness = 3;
    CameraShakeSettings cameraShakeWeak;
    CameraShakeSettings cameraShakeMedium;

    // Degrees per pixel per second, for each zoom step.
    float sensitivity1x = 1.8f;
    float sensitivity2x = 1.3f;
    float sensitivity3x = 1.9f;
    float sensitivity1xEditor = 1.8f;
    float sensitivity2xEditor = 1.3f;
    float sensitivity3xEditor = 1.9f;

    // (least, greatest) in degrees.
    Engine::Vec2 horizontalLimit{-30, 30};
    Engine::Vec2 verticalLimit{-30, 30};
    Engine::Vec2 earlyLevelVerticalLimit{-30, 15};  // at levels 1 and 2

    ZoomControlType zoomControls = ZoomControlType::Both;
    float zoomDuration = 10;       // seconds
    Zoom startingZoom = Zoom::x1;  // before the level starts
    Zoom defaultZoom = Zoom::x2;   // once it has started

    // Vertical fields of view, in degrees.
    float zoomX1 = 60;
    float zoomX2 = 25;
    float zoomX3 = 5;
    float zoomDefaultSliding = 20;
    float zoomX1Sliding = 45;  // the slider's widest
    float zoomX2Sliding = 20;  // and its narrowest

    Engine::Vec3 bulletSpawnerPosition{0, 0, 8.5f};  // x and y in fractions of the view, z in metres from the camera
    std::string soldierUnderFireSound;
    float soldierUnderFireCooldown = 3;  // seconds
    TargetLocking targetLocking = TargetLocking::Manual;
    FPSWeaponSettings fpsWeaponSettings;

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
