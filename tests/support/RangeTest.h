/*
 * Lets a test fire single projectiles at units and props and read what came of it. Fire takes a
 * projectile from the pool of its kind, aims it and initializes it with the shared gun stats, so
 * changes to the gun must come before the shot. Hits on units placed by Stand add up in damageTo,
 * and the feedback events that the game raises collect in feedback, in order.
 */
#pragma once

#include <map>

#include "battle/ai/SoldierShoot.h"
#include "core/events/UIEvents.h"
#include "core/settings/WeaponStats.h"
#include "engine/scene/World.h"
#include "player/projectiles/BulletPool.h"
#include "player/projectiles/Projectiles.h"
#include "support/BattleTest.h"

namespace Testing {

// A firing range: bare ground, on which a test stands real units and props and shoots at them.
class RangeTest : public BattleTest {
protected:
    struct Shot {
        const char* kind = "MachineGun1";
        const char* side = Tags::kPlayer;
        int damage = 1;
        float radius = 0.5f;
        Engine::Object* target = nullptr;
    };

    RangeTest() {
        SetLevel(2);  // past the tutorial
        // Both sides get the same speed, on which the waiting time in FireDownOn depends.
        gun.blueBulletInfo.Speed = gun.redBulletInfo.Speed = 60;
        Hear(Events::UIEvents::onShowShotFeedback, [this](Enums::ShotFeedbackType type) { feedback.push_back(type); });
    }

    // It has had its first frame, and holds its fire. `damageTo` counts what it is dealt.
    Unit& Stand(const char* kind, Engine::Vec3 position) {
        Unit& unit = *Engine::Instantiate(Engine::Templates::Get(kind), position).Get<Unit>();
        game.Frame();
        if (auto* own = unit.Owner().Get<Soldiers::Base::SoldierShoot>()) own->SetEnabled(false);
        // Sums the damage that the hit event reports, not the health lost. A unit that was never
        // hit has no entry, so reading it with [] gives 0 while at() throws.
        Hear(unit.SoldierEvents().onHit, [this, &unit](int damage, std::string_view) { damageTo[&unit] += damage; });
        return unit;
    }

    Engine::Object& Place(const std::string& prop, Engine::Vec3 position) {
        Engine::Object& object = Engine::Instantiate(Engine::Templates::Get("Props/" + prop), position);
        game.Frame();
        return object;
    }

    Weapons::BulletPool& PoolOf(const std::string& kind) {
        // The reference is to the map's own entry, so filling it below keeps the pool for later
        // shots of that kind.
        Engine::Ref<Weapons::BulletPool>& pool = _pools[kind];
        if (!pool) {
            pool = Engine::World::CreateObject(kind).Add<Weapons::BulletPool>(
                Engine::Templates::Get("Projectiles/" + kind));
        }
        return *pool;
    }

    Weapons::Projectiles& Fire(Engine::Vec3 from, Engine::Vec3 towards, const Shot& shot) {
        // The two points must differ, since their difference is the direction of flight.
        Weapons::Projectiles& projectile = *PoolOf(shot.kind).Launch(from, Engine::LookRotation(towards - from));
        projectile.Initialize(shot.damage, shot.radius, shot.side, gun, shot.target);
        return projectile;
    }

    // From straight above; returns soon after it has landed.
    Weapons::Projectiles& FireDownOn(Engine::Vec3 point, const Shot& shot) {
        // At speed 60 the 12 units take 0.2 seconds, so the wait of 0.35 leaves a margin for the
        // landing to take effect.
        Weapons::Projectiles& projectile = Fire(point + Engine::kUp * 12.0f, point, shot);
        game.Wait(0.35f);
        return projectile;
    }

    Engine::Object& ground = MakeGround(Engine::World::CreateObject("Ground"));
    Settings::WeaponStats gun;
    std::map<const Unit*, int> damageTo;
    std::vector<Enums::ShotFeedbackType> feedback;

private:
    std::map<std::string, Engine::Ref<Weapons::BulletPool>> _pools;
};

}  // namespace Testing
