/*
 * Takes an ally from the ground into the escape helicopter and reports it as escaped. Escape acts
 * only once, JumpToHelicopter detaches the unit from the battlefield and starts the tweens, and
 * their completion calls OnHelicopter. A revive aboard leads to OnHelicopter again by way of the
 * next frame.
 */
#include "battle/units/BlueSoldier.h"

#include "battle/spawning/EscapeHelicopter.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/SoldierGroundCheck.h"
#include "battle/units/SoldierIndicators.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"

namespace Soldiers {

using namespace Engine;

namespace {

constexpr float kBoardingJumpHeight = 0.5f;  // metres
constexpr TweenTiming kBoardingJump{1};
constexpr TweenTiming kStepInside{0.2f};

}  // namespace

void BlueSoldier::OnEnable() {
    Listen(Events::LevelEvents::onLevelCompleted, &BlueSoldier::Dance);
    SoldierCharacter::OnEnable();
    Listen(SoldierEvents().onRevive, &BlueSoldier::ReportIfAboard);
}

void BlueSoldier::ShowNewIndicator() {
    if (auto* indicator = Owner().GetInChildren<NewMemberIndicator>()) indicator->Show();
}

void BlueSoldier::Dance() {
    if (!IsDead()) AnimHandler()->Dance();
}

void BlueSoldier::Escape(Spawner::EscapeHelicopter& escapeHelicopter) {
    // Tested before the base call, which sets the flag; the other way round no unit would ever
    // jump.
    if (Escaped()) return;
    SoldierCharacter::Escape(escapeHelicopter);
    JumpToHelicopter(escapeHelicopter);
}

void BlueSoldier::JumpToHelicopter(Spawner::EscapeHelicopter& helicopter) {
    IsInvulnerable = true;
    // The agent could pull against the tween, and the ground check could find no ground in mid-air
    // and kill the unit, so both go off before the jump.
    Agent().SetEnabled(false);
    SetLayer(Layers::kDefault);
    if (GroundCheck()) GroundCheck()->SetEnabled(false);
    Owner().SetParent(&helicopter.Owner());

    // Both targets are read here, as the sequence is built, not when each step begins.
    Sequence(Owner())
        .Append(Tweens::Jump(Owner(), helicopter.entryPoint->Position(), kBoardingJumpHeight, kBoardingJump))
        .Append(Tweens::Move(Owner(), helicopter.midPoint->Position(), kStepInside))
        .OnComplete(*this, &BlueSoldier::OnHelicopter);
}

void BlueSoldier::OnHelicopter() {
    AnimHandler()->Idle();
    Events::BattleEvents::OnSoldierEscape(*this);
}

// A prop's blast can kill even an ally in the helicopter. Revived there, it has no end point left to reach, so it
// reports again, once the others have registered.
void BlueSoldier::ReportIfAboard() {
    if (Escaped()) After(NextFrame(), &BlueSoldier::OnHelicopter);
}

}  // namespace Soldiers
