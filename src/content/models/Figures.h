#pragma once

#include <array>
#include <cstddef>

#include "content/models/Part.h"

namespace Content::Models {

enum class FigureKind {
    AllyRegular,
    AllySniper,
    AllyShotgun,
    AllyGrenade,
    AllyMg,
    AllyRpg,
    EnemyRegular,
    EnemySniper,
    EnemyShotgun,
    EnemyGrenade,
    EnemyMg,
    EnemyRpg,
    EnemyRobot,
    EnemySkeleton,
    ZombieWalker,
    ZombieRunner,
    ZombieBrute,
    Cyborg1,
    Cyborg2,
    Skeleton,
    QuadraBot,
    LongLegsBot,
    HeavyBot,
    Jetpack,
    RobotLegs,
    Dragon,
};
constexpr std::size_t kFigureKindCount = static_cast<std::size_t>(FigureKind::Dragon) + 1;

// The rig that every figure shares. The head and the arms hang from the torso, the rest from the model.
enum Limb : std::size_t { kTorso, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg, kLimbCount };

// Somebody on foot. At rest, with no limb turned, it stands with its weapon level and aimed along +z. Each limb pivots
// on its joint and is named "Torso", "Head", "LeftArm", "RightArm", "LeftLeg" or "RightLeg".
struct Figure {
    std::array<Part, kLimbCount> limbs;
    Limb weaponLimb = kRightArm;
    bool armsCastShadows = true;  // not on those who come in crowds, to spare triangles
    Engine::Vec3 muzzle{0};
    float height = 0;
    float radius = 0;  // of the body, without its weapon
};

const Figure& GetFigure(FigureKind kind);

// The objects of a figure that has just been added, for the builder to finish.
struct FigureObjects {
    std::array<Engine::Object*, kLimbCount> limbs{};
    Engine::Object* muzzle = nullptr;  // "Muzzle", under the limb that holds the weapon
};

// Hangs the six limbs under `model`.
FigureObjects AddFigure(Engine::Object& model, const Figure& figure);

}  // namespace Content::Models
