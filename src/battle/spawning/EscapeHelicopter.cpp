/*
 * Makes the helicopter leave when the escape event is raised: first the climb, then the flight
 * along x, each measured from where it is and not from a fixed point.
 */
#include "battle/spawning/EscapeHelicopter.h"

#include "core/events/BattleEvents.h"
#include "engine/tween/Tween.h"

namespace Soldiers::Spawner {

using namespace Engine;

void EscapeHelicopter::FlyAway() {
    Sequence(Owner())
        .Append(Tweens::LocalMoveY(Owner(), upPositionY, goUp).Relative())
        .Append(Tweens::LocalMoveX(Owner(), flyPositionX, flyAway).Relative());
}

void EscapeHelicopter::OnEnable() { Listen(Events::BattleEvents::onEscapeSequence, &EscapeHelicopter::FlyAway); }

}  // namespace Soldiers::Spawner
