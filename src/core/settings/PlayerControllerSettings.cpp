#include "core/settings/PlayerControllerSettings.h"

#include "engine/assets/Fields.h"

namespace Settings {

using namespace Engine;

namespace {

constexpr Rule kFieldOfView{.min = 1, .max = 170};

void DescribeAngleLimits(Fields& fields, std::string_view name, Vec2& limits) {
    fields(name, limits, {.min = -180, .max = 180});
    fields.Check(limits.x <= limits.y, name, "must give the least angle first");
}

}  // namespace

void CameraShakeSettings::Describe(Fields& fields) {
    fields("strength", strength, kNotNegative);
    fields("tween", tween);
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
    fields("orbitSpeed", orbitSpeed, kNotNegative);
    fields("radius", radius, kNotNegative);
    fields("height", height);
    fields("initialAngle", initialAngle, {.min = -90, .max = 90});
    fields("cameraSmoothness", cameraSmoothness, kPositive);
    fields("focusToSoldierSmoothness", focusToSoldierSmoothness, kNotNegative);
    fields("cameraShakeWeak", cameraShakeWeak);
    fields("cameraShakeMedium", cameraShakeMedium);
    fields("sensitivity1x", sensitivity1x, kPositive);
    fields("sensitivity2x", sensitivity2x, kPositive);
    fields("sensitivity3x", sensitivity3x, kPositive);
    fields("sensitivity1xEditor", sensitivity1xEditor, kPositive);
    fields("sensitivity2xEditor", sensitivity2xEditor, kPositive);
    fields("sensitivity3xEditor", sensitivity3xEditor, kPositive);
    DescribeAngleLimits(fields, "horizontalLimit", horizontalLimit);
    DescribeAngleLimits(fields, "verticalLimit", verticalLimit);
    DescribeAngleLimits(fields, "earlyLevelVerticalLimit", earlyLevelVerticalLimit);
    fields("zoomControls", zoomControls);
    fields("zoomDuration", zoomDuration, kNotNegative);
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
