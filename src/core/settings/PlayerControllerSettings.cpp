#include "core/settings/PlayerControllerSettings.h"

#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Settings {

using namespace Engine;

namespace {

// Where the view may stand and how it may turn, so that the field stays in sight: the fog closes some 210 m from the
// camera, and a tap finds an enemy within 150 m. The good bot wins levels 2, 7 and 14 at each end of these, and loses
// every level with a view of 170 degrees or an orbit of 600 m.
constexpr Rule kFieldOfView{.min = 5, .max = 90};     // degrees, vertical
constexpr Rule kSensitivity{.min = 0.25, .max = 10};  // degrees per pixel per second
constexpr float kLongestShake = 5;                    // seconds of game time, its delay included

void DescribeAngleLimits(Fields& fields, std::string_view name, Vec2& limits) {
    fields(name, limits, {.min = -180, .max = 180});
    fields.Check(limits.x <= limits.y, name, "must give the least angle first");
}

}  // namespace

void CameraShakeSettings::Describe(Fields& fields) {
    fields("strength", strength, {.min = 0, .max = 10});
    fields("tween", tween);
    fields.Check(tween.delay + tween.duration <= kLongestShake, "tween",
                 Format("must end within {0} s, or the view would shake on for the rest of the level", kLongestShake));
    fields("vibrato", vibrato, {.min = 0, .max = 100});
    fields("randomness", randomness, {.min = 0, .max = 180});
}

void FPSWeaponSettings::Describe(Fields& fields) {
    fields("sensitivity", sensitivity, kPositive);
    DescribeAngleLimits(fields, "horizontalLimit", horizontalLimit);
    DescribeAngleLimits(fields, "verticalLimit", verticalLimit);
    fields("rotationSpeed", rotationSpeed, kPositive);
    fields("cameraFollowSpeed", cameraFollowSpeed, kPositive);
}

void PlayerControllerSettings::Describe(Fields& fields) {
    fields("airplaneView", airplaneView);
    fields("orbitDirection", orbitDirection);
    fields("randomOrbitDirection", randomOrbitDirection);
    fields("startAtLevel", startAtLevel, kNotNegative);
    fields("orbitSpeed", orbitSpeed, {.min = 0, .max = 10});
    fields("radius", radius, {.min = 20, .max = 100});            // past it the far lanes lie in the fog
    fields("height", height, {.min = 30, .max = 100});            // lower, the view skims the ground
    fields("initialAngle", initialAngle, {.min = 0, .max = 90});  // from level to straight down
    fields("cameraSmoothness", cameraSmoothness, {.min = 1});     // below it a drag hardly turns the view
    fields("focusToSoldierSmoothness", focusToSoldierSmoothness, kNotNegative);
    fields("cameraShakeWeak", cameraShakeWeak);
    fields("cameraShakeMedium", cameraShakeMedium);
    fields("sensitivity1x", sensitivity1x, kSensitivity);
    fields("sensitivity2x", sensitivity2x, kSensitivity);
    fields("sensitivity3x", sensitivity3x, kSensitivity);
    fields("sensitivity1xEditor", sensitivity1xEditor, kPositive);
    fields("sensitivity2xEditor", sensitivity2xEditor, kPositive);
    fields("sensitivity3xEditor", sensitivity3xEditor, kPositive);
    DescribeAngleLimits(fields, "horizontalLimit", horizontalLimit);
    DescribeAngleLimits(fields, "verticalLimit", verticalLimit);
    DescribeAngleLimits(fields, "earlyLevelVerticalLimit", earlyLevelVerticalLimit);
    fields("zoomControls", zoomControls);
    fields("zoomDuration", zoomDuration, {.min = 0, .max = 10});
    fields("startingZoom", startingZoom);
    fields("defaultZoom", defaultZoom);
    fields("zoomX1", zoomX1, kFieldOfView);
    fields("zoomX2", zoomX2, kFieldOfView);
    fields("zoomX3", zoomX3, kFieldOfView);
    fields("zoomDefaultSliding", zoomDefaultSliding, kFieldOfView);
    fields("zoomX1Sliding", zoomX1Sliding, kFieldOfView);
    fields("zoomX2Sliding", zoomX2Sliding, kFieldOfView);
    fields("bulletSpawnerPosition", bulletSpawnerPosition);
    fields("soldierUnderFireSound", soldierUnderFireSound);
    fields("soldierUnderFireCooldown", soldierUnderFireCooldown, kNotNegative);
    fields("targetLocking", targetLocking);
    fields("fpsWeaponSettings", fpsWeaponSettings);
}

}  // namespace Settings
