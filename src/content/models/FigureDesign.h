#pragma once

#include "content/models/Figures.h"
#include "engine/mesh/Shape.h"

namespace Content::Models {

// A figure as it is drawn: every limb in its place in the model. Joints are those of the right-hand side.
struct FigureDesign {
    Engine::Vec3 hip;
    Engine::Vec3 neck;
    Engine::Vec3 shoulder;
    Engine::Shape torso;
    Engine::Shape head;
    Engine::Shape leftArm;
    Engine::Shape rightArm;
    Engine::Shape rightLeg;
    Engine::Vec3 muzzle;
    Limb weaponLimb = kRightArm;
    bool armsCastShadows = true;

    [[nodiscard]] FigureDesign Scaled(float factor) const;

    // Gives it an arm on each side, mirror images of each other.
    void SetArms(const Engine::Shape& right);
};

enum class Army { Allied, Enemy };
enum class Role { Regular, Sniper, Shotgun, Grenade, Mg, Rpg };

FigureDesign SoldierDesign(Army army, Role role);

FigureDesign WalkerDesign();
FigureDesign RunnerDesign();
FigureDesign BruteDesign();

FigureDesign TinRobotDesign();
FigureDesign BlasterCyborgDesign();
FigureDesign ShieldCyborgDesign();
FigureDesign SkeletonDesign(Army army);
FigureDesign QuadraBotDesign();
FigureDesign LongLegsBotDesign();
FigureDesign HeavyBotDesign();
FigureDesign JetpackDesign();
FigureDesign RobotLegsDesign();
FigureDesign DragonDesign();

}  // namespace Content::Models
