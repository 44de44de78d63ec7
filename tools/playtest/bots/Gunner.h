#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace Soldiers {
class SoldierBase;
}

namespace UI::WeaponUI {
class WeaponButtonUI;
}

namespace Playtest {

class Driver;

struct Marksmanship {
    float reactionSeconds = 0;  // between two looks at the field
    float tapError = 0;         // reference pixels
    float attention = 1;        // the share of looks that end in firing
    bool careful = true;        // picks the worst threat, lets the gun cool, spares allies and fetches air drops
};

// A bot's two thumbs in battle: one on the guns, one that locks and drags.
class Gunner {
public:
    Gunner(Driver& driver, Marksmanship skill);

    void Act();
    void LiftFingers();

private:
    void Look();
    Soldiers::SoldierBase* ChooseEnemy();
    bool Lock(const Soldiers::SoldierBase& enemy);
    void DragTowards(Engine::Vec3 point);
    void StopDragging();

    void WorkMachineGun();
    void WorkLauncher();
    std::optional<Engine::Vec3> PointUnderFire() const;

    Driver& _driver;
    Marksmanship _skill;
    Engine::RandomStream _random;
    Engine::Deadline _nextLook;

    Engine::Ref<Engine::Object> _dragTarget;  // what cannot be locked by a tap, and is aimed at by hand
    std::optional<Engine::Vec2> _dragFinger;
    bool _wantsToFire = false;
    bool _holdsGun = false;
    bool _lettingGunCool = false;
    Engine::Ref<UI::WeaponUI::WeaponButtonUI> _machineGun;
    Engine::Ref<UI::WeaponUI::WeaponButtonUI> _launcher;
};

}  // namespace Playtest
