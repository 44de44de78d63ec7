/*
 * Hands the shared settings to the rig's components on creation, then steers the rig by events.
 * Units announced by onCameraFollowTroops join followTargets and leave it on death, and each
 * update moves the rig towards a point above the first of them. Other events set the camera blend
 * at the level's start and put out the spot light when an enemy or indicator is tapped.
 */
#include "player/rig/PlayerMain.h"

#include "battle/units/BlueSoldier.h"
#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/base/TypeName.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Light.h"
#include "player/rig/EnemyCamera.h"
#include "player/rig/PlayerBulletSpawnerPositioner.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/PlayerHover.h"

namespace Player {

using namespace Engine;

template <class RigComponent>
void PlayerMain::InitComponent() {
    // A missing component is logged and the others are still set up.
    if (auto* component = Owner().Get<RigComponent>()) {
        component->Init(settings);
    } else {
        CustomLogger::LogError(*this, Format("The rig has no {0}", SimpleTypeName(typeid(RigComponent))));
    }
}

void PlayerMain::OnCreate() {
    _spotLight = Owner().GetInChildren<Light>();
    InitComponent<Components::PlayerCameraController>();
    InitComponent<Components::PlayerHover>();
    InitComponent<Components::PlayerBulletSpawnerPositioner>();
}

void PlayerMain::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, &PlayerMain::SetCameraBlend);
    Listen(Events::LevelEvents::onCameraFollowTroops, &PlayerMain::AddToFollowList);
    Listen(Events::BattleEvents::onSoldierDieEvent, &PlayerMain::RemoveFromFollowList);
    Listen(Events::UIEvents::onTapEnemy, &PlayerMain::SwitchLight);
    Listen(Events::UIEvents::onTapIndicator, &PlayerMain::SwitchLight);
}

void PlayerMain::OnStart() {
    if (!airplane || !spinningCam) return;
    const bool pastTutorial = Managers::Data::DataManager::Instance()->Progress().LevelCount() > 1;
    airplane->SetActive(pastTutorial);
    spinningCam->SetActive(pastTutorial);
}

void PlayerMain::OnUpdate() {
    // Refs that have become null go first, since front() is dereferenced below. With the front one
    // gone, the next in the list takes the lead.
    std::erase(followTargets, nullptr);
    if (followTargets.empty() || !settings) return;
    const Vec3 followPosition = Flat(followTargets.front()->Owner().Position()) + kUp * settings->height;
    // The step is capped: at a speed of 2 and a frame of 0.02 seconds the rig moves at most 0.04
    // metres, so a change of leader brings a glide, not a jump.
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), followPosition, cameraFollowSpeed * Time::Delta()));
}

void PlayerMain::SetCameraBlend() {
    const Camera* camera = Camera::Main();
    if (auto* brain = camera ? camera->Owner().Get<CameraBrain>() : nullptr) {
        brain->defaultBlend = {BlendStyle::HardOut, cameraBlendTime};
    }
}

void PlayerMain::AddToFollowList(Soldiers::SoldierBase& unit) {
    // An exact type match: a class derived from BlueSoldier is turned away too.
    if (typeid(unit) != typeid(Soldiers::BlueSoldier)) return;
    if (std::ranges::find(followTargets, Ref(unit)) == followTargets.end()) followTargets.emplace_back(unit);
}

void PlayerMain::RemoveFromFollowList(Soldiers::SoldierBase& unit) { std::erase(followTargets, &unit); }

void PlayerMain::SwitchLight() {
    // A rig that carries an EnemyCamera keeps its light on.
    if (_spotLight && !Owner().Get<EnemyCamera>()) _spotLight->SetEnabled(false);
}

}  // namespace Player
