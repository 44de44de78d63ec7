#pragma once

#include <string_view>

#include "battle/health/SoldierHealth.h"
#include "battle/units/SoldierBase.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "support/GameTest.h"

namespace Testing {

// What the fixtures with units in them have in common.
class BattleTest : public GameTest {
protected:
    using GameTest::GameTest;
    using Unit = Soldiers::SoldierBase;

    // Makes the object a bare, flat field with its top at y = 0.
    static Engine::Object& MakeGround(Engine::Object& object) {
        object.tag = Tags::kGround;
        object.layer = Layers::kGround;
        object.Add<Engine::BoxCollider>(Engine::Vec3(400, 4, 400), Engine::Vec3(0, -2, 0));
        return object;
    }

    static void Toughen(Unit& unit) { unit.Health().AddArmor(1'000'000); }
    static bool IsHurt(const Unit& unit) { return unit.Health().CurrentHP() < unit.Health().MaxHP(); }
    static void Kill(Unit& unit, std::string_view by = Tags::kPlayer) { unit.SoldierEvents().Hit(10'000'000, by); }

    // Takes a copy, since each death may change the list.
    template <class List = std::vector<Engine::Ref<Unit>>>
    static void KillAll(List units) {
        for (const auto& unit : units) Kill(*unit);
    }
};

}  // namespace Testing
