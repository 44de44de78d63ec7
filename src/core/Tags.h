#pragma once

#include "engine/scene/Layer.h"

// The object tags that decide sides and hits.
namespace Tags {

inline constexpr const char* kBlueSoldier = "BlueSoldier";
inline constexpr const char* kRedSoldier = "RedSoldier";
inline constexpr const char* kPlayer = "Player";          // the player's projectiles
inline constexpr const char* kProjectile = "Projectile";  // what can set off an explosive prop
inline constexpr const char* kBarricade = "Barricade";
inline constexpr const char* kGround = "Ground";

}  // namespace Tags

namespace Layers {

inline constexpr Engine::Layer kDefault{0};
inline constexpr Engine::Layer kZombie{1};
inline constexpr Engine::Layer kZombieClimb{2};
inline constexpr Engine::Layer kDestructible{3};
inline constexpr Engine::Layer kGround{4};  // solid, and what units stand on
inline constexpr Engine::Layer kWater{5};   // the trigger that makes splashes
inline constexpr Engine::Layer kMarker{6};  // unseen triggers on the lanes, which aim and taps pass through

}  // namespace Layers
