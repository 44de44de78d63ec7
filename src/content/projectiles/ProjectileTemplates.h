#pragma once

namespace Engine {
class Object;
}

namespace Weapons {
class Projectiles;
}

namespace Content {

// Registers "Projectiles/..." for every gun:
// - the player's MachineGun1..5 and Missile1..5, and each with "Special" appended;
// - the units' Bullet, HeavyBullet, SniperBullet, Pellet, Laser, Plasma, Fireball, Shell, Rocket and Grenade, each with
//   "Blue" or "Red" appended. These play the sound of their own shot.
void RegisterProjectiles();

// Gives a BulletSpawner's object its muzzle flashes: one for each machine gun, and then the launchers'.
void AddMuzzleFlashes(Engine::Object& spawner);

// Makes the object the missile of an air strike.
Weapons::Projectiles& BuildDroppedMissile(Engine::Object& missile);

}  // namespace Content
