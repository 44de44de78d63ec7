/*
 * Sets the rig's height and its camera holder's distance and tilt from the settings, then turns
 * the holder about the vertical through the rig frame by frame. The placement is done on
 * validation, unless overridden, and again at start, where the orbit's sense is chosen and a
 * marching column rules the orbit out.
 */
#include "player/rig/PlayerHover.h"

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "core/data/DataManager.h"
#include "engine/base/Random.h"

namespace Player::Components {

using namespace Engine;

float ChooseOrbitDirection(const Settings::PlayerControllerSettings& settings) {
    const int level = Managers::Data::DataManager::Instance()->Progress().LevelCount();
    if (settings.randomOrbitDirection && level >= settings.startAtLevel) return Random().Chance(0.5f) ? -1 : 1;
    return settings.orbitDirection == Settings::PlayerControllerSettings::OrbitDirection::Clockwise ? 1 : -1;
}

void PlayerHover::OnValidate() {
    if (settings && cameraHolder && !overridePosition) SetPosition();
}

void PlayerHover::OnStart() {
    if (!settings || !cameraHolder) return;
    SetPosition();
    SetDirection(ChooseOrbitDirection(*settings));
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    _orbits = !battle || !battle->AlliesMarch();
}

void PlayerHover::OnUpdate() {
    // _orbits can turn true only in OnStart after its null checks, so settings and cameraHolder
    // were both present by then.
    if (!Initialized() || !_orbits) return;
    cameraHolder->RotateAround(Owner().Position(), kUp, settings->orbitSpeed * direction * Time::Delta());
}

void PlayerHover::SetPosition() {
    Owner().SetLocalPosition(Flat(Owner().LocalPosition()) + kUp * settings->height);

    const Vec3 place = cameraHolder->LocalPosition();
    const Vec3 angles = cameraHolder->LocalEulerAngles();
    cameraHolder->SetLocalPosition({place.x, place.y, -settings->radius});
    cameraHolder->SetLocalEulerAngles({settings->initialAngle, angles.y, angles.z});
}

}  // namespace Player::Components
