/*
 * Lets a mine go off once: the first unit to enter the trigger starts the explosion on the same
 * object, and later entries return early.
 */
#include "battle/props/LandMine.h"

#include "battle/props/Explosion.h"
#include "battle/units/SoldierBase.h"

namespace Props {

using namespace Engine;

void LandMine::SetLocalXPosition(float posX) {
    const Vec3 position = Owner().LocalPosition();
    Owner().SetLocalPosition({posX, position.y, position.z});
}

void LandMine::OnTriggerEnter(Collider& other) {
    if (_destroyed || !other.Owner().GetInParent<Soldiers::SoldierBase>()) return;
    if (auto* explosion = Owner().Get<PropsExplosion>()) {
        // Set before StartExplode, so a further entry during the blast finds the mine already
        // spent.
        _destroyed = true;
        explosion->StartExplode();
    }
}

}  // namespace Props
