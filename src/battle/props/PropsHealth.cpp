/*
 * Counts a prop's hit points down from maxHP and, once they are used up, sinks its hit collider
 * and starts the explosion components on its object. The health bar is filled at the start and
 * gets the same damage as the prop.
 */
#include "battle/props/PropsHealth.h"

#include "battle/health/SoldierHealthBar.h"
#include "battle/props/Barricade.h"
#include "battle/props/Explosion.h"
#include "battle/vehicles/VehicleExplode.h"
#include "engine/tween/Tween.h"

namespace Props {

using namespace Engine;

namespace {

constexpr float kSunkenHeight = -5;
constexpr float kSinkSeconds = 0.2f;

}  // namespace

void PropsHealth::OnCreate() { _hpBar = Owner().GetInChildren<Soldiers::SoldierHealthBar>(); }

void PropsHealth::OnStart() {
    _currentHP = maxHP;
    if (_hpBar) _hpBar->SetData(maxHP, 0);
}

void PropsHealth::Hit(int damage) {
    if (_isDestroyed) return;
    _currentHP -= damage;
    // With 5 points left, a hit of 8 leaves -3 and explodes here; the bar still receives the full
    // 8, and onDestroy is raised after the explosion has started.
    if (_currentHP <= 0) Explode();
    if (_hpBar) _hpBar->Hit(damage);
    onDestroy.Raise();
}

void PropsHealth::Explode() {
    _isDestroyed = true;
    if (hitCollision) {
        // The child is switched off only when the move has ended, so it stays active for the 0.2
        // seconds of sinking.
        Tweens::LocalMoveY(*hitCollision, kSunkenHeight, kSinkSeconds).OnComplete(*this, [this] {
            hitCollision->SetActive(false);
        });
    }
    if (auto* vehicle = Owner().Get<Soldiers::Vehicles::VehicleExplode>()) vehicle->StartExplode();
    if (auto* barricade = Owner().Get<Barricade>()) barricade->StartExplode();
    if (auto* explosion = Owner().Get<Explosion>()) explosion->StartExplode();
}

}  // namespace Props
