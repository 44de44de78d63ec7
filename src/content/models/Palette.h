/*
 * Holds the colours as compile-time constants, so they are ready before any model is built.
 * `Modelling` brings them in by their short names, and the builders paint shapes with them, often
 * shaded or blended. `AllScenery` darkens its fixed shapes to 0.86, so those come out duller than
 * the values here.
 */
#pragma once

#include "engine/math/Color.h"

// The colours of every model. Saturated blue and red belong to the two sides, and bright yellow and orange to what is
// worth shooting; scenery keeps to the quieter ones.
namespace Content::Palette {

using Engine::Color;

// The sides.
inline constexpr Color kAlly = Color::Hex(0x1F7BFF);
inline constexpr Color kAllyLight = Color::Hex(0x58B0FF);
inline constexpr Color kAllyDark = Color::Hex(0x1C4DB8);
// Also caps the mine, so a change here shows on more than soldiers.
inline constexpr Color kEnemy = Color::Hex(0xF02E2E);
inline constexpr Color kEnemyLight = Color::Hex(0xFF6450);
inline constexpr Color kEnemyDark = Color::Hex(0xA81C28);
inline constexpr Color kZombie = Color::Hex(0x3ED183);
inline constexpr Color kZombieDark = Color::Hex(0x22935E);

// Bodies.
inline constexpr Color kSkin = Color::Hex(0xFFCFA0);
inline constexpr Color kBone = Color::Hex(0xF7F1DC);
// Draws the flame on every fire sign, where it has to stand out against `kHazard`.
inline constexpr Color kInk = Color::Hex(0x20222C);

// Machines.
inline constexpr Color kRubber = Color::Hex(0x33353F);
inline constexpr Color kGunmetal = Color::Hex(0x4A5162);
inline constexpr Color kSteel = Color::Hex(0x8E99AB);
inline constexpr Color kSilver = Color::Hex(0xD3DCE8);
inline constexpr Color kGlass = Color::Hex(0xA8E4F5);
inline constexpr Color kOlive = Color::Hex(0x74843F);
inline constexpr Color kRust = Color::Hex(0xA9613C);
// `BurstShell` is built in this, and shards and scorched plinths are blended with it.
inline constexpr Color kCharred = Color::Hex(0x38343A);

// Signals.
inline constexpr Color kHazard = Color::Hex(0xFFD21F);
// The body colour of both gas tanks, the explosive barrel and the explosive crate, which is how a
// player can tell that they belong together.
inline constexpr Color kFlame = Color::Hex(0xFF7A1A);
inline constexpr Color kGold = Color::Hex(0xF5B52E);
inline constexpr Color kEnergy = Color::Hex(0x5CFFF0);
inline constexpr Color kLamp = Color::Hex(0xFFF3B8);
// Shared by the air-drop box and every other gore of its parachute.
inline constexpr Color kSupply = Color::Hex(0x35C759);

// Building materials.
inline constexpr Color kWood = Color::Hex(0xB5824F);
inline constexpr Color kWoodLight = Color::Hex(0xD9AE74);
inline constexpr Color kWoodDark = Color::Hex(0x7D5638);
inline constexpr Color kCanvas = Color::Hex(0xDCC896);
// Serves for markings as well as walls: the stars, the tanks' belts, the helipad's letter and half
// of the parachute. Check those before tuning it for a building.
inline constexpr Color kPlaster = Color::Hex(0xF6EEDC);
inline constexpr Color kLimewash = Color::Hex(0xFFEBC2);
inline constexpr Color kTile = Color::Hex(0xC9764F);
inline constexpr Color kBarn = Color::Hex(0xB05A48);
inline constexpr Color kSlate = Color::Hex(0x66748A);
inline constexpr Color kWindow = Color::Hex(0x45597A);
inline constexpr Color kAdobe = Color::Hex(0xEBC796);
inline constexpr Color kConcrete = Color::Hex(0xBDBDB8);
inline constexpr Color kTeal = Color::Hex(0x4A9E9B);
inline constexpr Color kOchre = Color::Hex(0xDDA04A);

// Nature.
inline constexpr Color kLeaf = Color::Hex(0x62AE48);
inline constexpr Color kLeafLight = Color::Hex(0x9CC952);
inline constexpr Color kLeafDark = Color::Hex(0x3A8759);
inline constexpr Color kCactus = Color::Hex(0x5FA468);
inline constexpr Color kBlossom = Color::Hex(0xF59CB5);
inline constexpr Color kHay = Color::Hex(0xEBCB68);
inline constexpr Color kStone = Color::Hex(0xA2A6AD);
inline constexpr Color kSandstone = Color::Hex(0xCF9163);
inline constexpr Color kSnow = Color::Hex(0xE8F0FA);
inline constexpr Color kIce = Color::Hex(0xBFE0F0);

}  // namespace Content::Palette
