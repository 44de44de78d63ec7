/*
 * Runs one supply box from its fall to its end. It drops at `initialSpeed` until the delayed
 * StartSwing opens the parachute, then at `fallSpeed` while a tween rocks it, until OnUpdate finds
 * the ground. Destruction can come at any point through the health's event; it stops the updates
 * and grants the power-up.
 */
#include "player/powerups/AirDrop.h"

#include "battle/props/PropsHealth.h"
#include "core/managers/PowerupsManager.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "player/powerups/AirDropText.h"

namespace Powerups {

using namespace Engine;

namespace {

const std::string& LabelOf(Enums::PowerupType type, const Settings::PowerupSettings& settings) {
    switch (type) {
        case Enums::PowerupType::LandMines: return settings.landMine;
        case Enums::PowerupType::Missiles: return settings.missileDrop;
        case Enums::PowerupType::SpecialAmmo: return settings.specialAmmo;
        case Enums::PowerupType::DualWeapon: break;
    }
    // Stands outside the switch so that a value beyond the enumerators also gets a label.
    return settings.dualWeapon;
}

}  // namespace

void AirDrop::OnCreate() {
    if (!settings) settings = LoadAsset<Settings::PowerupSettings>(Settings::PowerupSettings::kPath);
}

void AirDrop::OnEnable() {
    if (auto* health = Owner().Get<Props::PropsHealth>()) Listen(health->onDestroy, &AirDrop::DestroyBox);
}

void AirDrop::OnStart() {
    _initRotation = Owner().EulerAngles();
    _origParachuteScale = parachute->LocalScale();
    // Folded away until StartSwing grows it back to the scale saved above.
    parachute->SetLocalScale(kZero);
    After(Seconds(openParachuteDelay), &AirDrop::StartSwing);
}

void AirDrop::OnUpdate() {
    if (_isDestroyed) return;
    Object& box = Owner();
    if (!_grounded) {
        const float currentSpeed = _isParachuteOpen ? fallSpeed : initialSpeed;
        // Tested before the step, so the box still moves once in the frame that finds the ground.
        _grounded = Physics::Linecast(box.Position(), groundPoint->Position(), groundLayer);
        box.SetPosition(box.Position() - kUp * (currentSpeed * Time::Delta()));
    } else if (Tweens::IsTweening(box)) {
        StopSwing();
        GroundHit();
    }
}

void AirDrop::SetPowerupType(Enums::PowerupType type) {
    powerupType = type;
    auto* label = Owner().GetInChildren<AirDropText>();
    if (label && settings) label->SetText(LabelOf(type, *settings));
}

void AirDrop::StartSwing() {
    Tweens::Scale(*parachute, _origParachuteScale, parachuteShow);
    _isParachuteOpen = true;
    Owner().SetEulerAngles({-swingValue, _initRotation.y, _initRotation.z});
    // Starts from the opposite tilt set above. A `swingValue` of 10 rocks between -10 and 10
    // degrees.
    Tweens::Rotate(Owner(), {swingValue, _initRotation.y, _initRotation.z}, swing).Loops(kForever, LoopType::Yoyo);
}

void AirDrop::StopSwing() { Tweens::Kill(Owner()); }

void AirDrop::GroundHit() {
    Tweens::Kill(*parachute);  // it may still be opening
    Tweens::Scale(*parachute, kZero, parachuteHide);
    if (landingEffect) landingEffect->Play();
    if (smokeEffect) smokeEffect->Play();
}

void AirDrop::DestroyBox() {
    _isDestroyed = true;
    StopSwing();
    // Hides only the model. The box itself stays, so that the explosion can play.
    model->SetActive(false);
    if (explosionEffect) explosionEffect->Play();
    if (smokeEffect) smokeEffect->Stop();
    if (auto* manager = Managers::PowerupsManager::Instance()) manager->UsePowerup(powerupType);
}

}  // namespace Powerups
