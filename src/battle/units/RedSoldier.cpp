/*
 * Kills an enemy once, lets its body fade, then announces it and switches its object off.
 */
#include "battle/units/RedSoldier.h"

#include "battle/health/SoldierHealth.h"
#include "core/events/BattleEvents.h"
#include "core/settings/SoldierStats.h"

namespace Soldiers {

void RedSoldier::Die() {
    constexpr float kSecondsAfterFade = 0.5f;

    // The base class has its own guard, but that would not stop a second fade and timer here.
    if (IsDead()) return;
    SoldierCharacter::Die();
    Health().FadeOut();
    After(Engine::Seconds(Stats().fadeDelay + Stats().fadeDuration + kSecondsAfterFade),
          &RedSoldier::DisableUnitObject);
}

void RedSoldier::DisableUnitObject() {
    Events::BattleEvents::OnSoldierDisable(*this);
    Owner().SetActive(false);
}

}  // namespace Soldiers
