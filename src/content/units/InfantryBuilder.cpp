/*
 * Assembles a foot unit on an empty root object from its InfantryKind and its side. The first
 * build loads the stats and makes the state machine, which stay in the builder for later builds to
 * share. A build then adds the model, the unit's components, senses with a weapon unless the kind
 * is a Target, a way to fall and the markers. Order matters: the root's tag is copied by the hit
 * capsule, and the model must be the root's first child because the falling-apart death looks for
 * it there.
 */
#include "content/units/InfantryBuilder.h"

#include "battle/ai/AllyHitAwareness.h"
#include "battle/ai/Detectors.h"
#include "battle/ai/SoldierShoot.h"
#include "battle/ai/ZombieAttack.h"
#include "battle/health/DismembermentDeath.h"
#include "battle/health/SoldierHealth.h"
#include "battle/health/SoldierRenderer.h"
#include "battle/units/AnimationHandler.h"
#include "battle/units/BlueSoldier.h"
#include "battle/units/RedSoldier.h"
#include "battle/units/SoldierGroundCheck.h"
#include "content/effects/Effects.h"
#include "content/effects/Emitters.h"
#include "content/units/DeathTumble.h"
#include "content/units/EnemyLevels.h"
#include "content/units/UnitMarkers.h"
#include "core/settings/SoldierStats.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

namespace Content {

using namespace Engine;
using namespace Soldiers;

namespace {

// Metres.
constexpr float kPatrolDistance = 1.3f;
constexpr float kHitMargin = 0.12f;  // a near miss from far above should count
constexpr float kAimHeight = 0.9f;
constexpr float kZombieSight = 20;
constexpr float kMarkerClearance = 0.45f;

// A limb's box is drawn in a little, so that a body lies on the ground and not on the corners of thin air.
constexpr float kLimbBoxShare = 0.8f;

// The blast that scatters loose parts.
constexpr float kBurstForce = 130;
constexpr float kBurstLift = 0.8f;  // metres

// A sentry is never sent anywhere, so nothing else would start its ground check. One that is put on a raised floor
// falls with it; a crew, whose seats have no floor, is left alone.
class PerchCheck : public SoldierGroundCheck {
    // The layers must be set before the sphere test that uses them. Init runs when the unit's
    // centre is above 2 m and ground lies within the check's radius. A sentry standing lower, or
    // seated with nothing under it, does not start the check.
    void OnStart() override {
        constexpr float kLowestPerch = 2;  // metres
        layers = Layers::kGround;
        if (GetCenter().y > kLowestPerch && Physics::CheckSphere(GetCenter(), radius, layers)) Init();
    }
};

// The box shrinks about the limb's own centre, so a limb 0.5 m long gets a box of 0.4 m. The body
// is left free to move: loose parts want that, while the ragdoll makes it kinematic afterwards.
Rigidbody& AddLimbBody(Object& object, const Models::Part& limb) {
    object.Add<BoxCollider>(limb.size * kLimbBoxShare, limb.center);
    return object.Add<Rigidbody>();
}

}  // namespace

void InfantryBuilder::operator()(Object& root) {
    // The graph doubles as the sign that Prepare has run.
    if (!_graph) Prepare();
    root.tag = IsBlue() ? Tags::kBlueSoldier : Tags::kRedSoldier;
    if (IsZombie()) root.layer = Layers::kZombie;

    const Models::FigureObjects figure = AddModel(root);
    AddUnit(root);
    if (_kind.duty != InfantryKind::Duty::Target) {
        AddSenses(root);
        if (IsZombie()) {
            AddClaws(root);
        } else {
            AddGun(root, *figure.muzzle);
        }
    }
    if (_kind.fallsApart) {
        AddLooseParts(root);
    } else {
        AddRagdoll(figure);
    }
    AddMarkers(root);
}

// The period is the inverse of the fire rate of this side's bullet: a rate of 4 gives a clip of
// 0.25 s. Without stats or a weapon the kind's own blow period stands, which is 1 s unless its row
// sets one.
void InfantryBuilder::Prepare() {
    _stats = LoadAsset<Settings::SoldierStats>(std::string("troops/") + _kind.stats);

    // The clip's event fires the gun, so the clip lasts from one shot to the next.
    FigureMotion motion{Figure(), _kind.gait, _kind.attack, _kind.blow.period};
    if (_stats && _stats->weapon) {
        motion.attackPeriod = 1 / (IsBlue() ? _stats->weapon->blueBulletInfo : _stats->weapon->redBulletInfo).FireRate;
    }
    // The zombie test comes first because a zombie on Field duty also counts as walking. A Target
    // gets the sentry graph, as it does not walk either.
    _graph = IsZombie() ? MakeZombieGraph(motion) : Walks() ? MakeSoldierGraph(motion) : MakeSentryGraph(motion);
}

Models::FigureObjects InfantryBuilder::AddModel(Object& root) const {
    Object& model = root.AddChild("Model");
    model.Add<Animator>().graph = _graph;
    model.Add<AnimationHandler>();
    if (IsZombie()) model.Add<Zombie::ZombieLayerSwitcher>();
    return Models::AddFigure(model.AddChild(Clips::kBody), Figure());
}

void InfantryBuilder::AddUnit(Object& root) const {
    auto& agent = root.Add<NavAgent>();
    agent.radius = Figure().radius + kHitMargin;
    // A passenger's agent starts switched off, since its vehicle carries it. Sentries and targets
    // start with theirs off too.
    agent.SetEnabled(_kind.duty == InfantryKind::Duty::Field);

    // Both branches of the conditional need a common type, and BlueSoldier and RedSoldier have
    // none until one is cast to their base.
    SoldierCharacter& unit =
        IsBlue() ? static_cast<SoldierCharacter&>(root.Add<BlueSoldier>()) : root.Add<RedSoldier>();
    unit.stats = _stats;
    unit.patrolDistance = kPatrolDistance;
    unit.hitCollision = AddHitCollision(root);

    root.Add<SoldierEvents>();
    root.Add<SoldierHealth>();
    if (Walks()) root.Add<SoldierGroundCheck>().layers = Layers::kGround;
    if (_kind.duty == InfantryKind::Duty::Sentry) root.Add<PerchCheck>();
    if (!IsBlue() && _kind.duty != InfantryKind::Duty::Target) AddEnemyLevels(root);
}

Object& InfantryBuilder::AddHitCollision(Object& root) const {
    Object& hit = root.AddChild("HitCollision");
    hit.tag = root.tag;
    // The capsule stands on the root's origin and takes in the lift of a hovering or flying gait.
    // A figure of 1.8 m lifted by 1 m gets a capsule 2.8 m high with its centre at 1.4 m, so a hit
    // in the gap below the feet counts as well.
    const float height = Figure().height + Clips::Lift(_kind.gait);
    hit.Add<CapsuleCollider>(Figure().radius + kHitMargin, height, kUp * (height / 2)).SetTrigger(true);
    return hit;
}

void InfantryBuilder::AddSenses(Object& root) const {
    const char* enemy = IsBlue() ? Tags::kRedSoldier : Tags::kBlueSoldier;

    // Sight and alerts only start chases, which a sentry never makes.
    if (Walks()) {
        Object& sight = root.AddChild("Sight");
        sight.Add<SensorSphere>().tags = {enemy};
        sight.Add<Base::VisualDetector>();
    }
    root.Add<Base::AllyHitAwareness>().groundLayer = Layers::kGround;

    Object& reach = root.AddChild("Reach");
    auto& sphere = reach.Add<SensorSphere>(_kind.blow.reach);  // a gun sets its own range
    sphere.tags = {enemy};
    // Red gunners also take barricades as targets; zombies and the blue side do not.
    if (!IsBlue() && !IsZombie()) sphere.tags.emplace_back(Tags::kBarricade);
    reach.Add<Base::EnemyDetector>();
}

void InfantryBuilder::AddGun(Object& root, Object& muzzle) const {
    auto& gun = root.Add<Base::SoldierShoot>();
    // The animation fires the shot, so the rate comes from the clip length worked out in Prepare.
    // Aim goes to a point 0.9 m above the target's origin.
    gun.faceEnemyAngleOffset = 0;
    gun.targetOffset = kUp * kAimHeight;
    gun.animationTriggeredShooting = true;
    gun.firePoint = muzzle;
    if (_kind.attack != Clips::Attack::Throw) gun.muzzleFlash = AddEffect(muzzle, Effect::MuzzleFlash);
}

void InfantryBuilder::AddClaws(Object& root) const {
    // A zombie does not turn while it strikes, so the blow must land on whoever is in reach, even behind it.
    constexpr Vec3 kStrikeCenter{0, 0.6f, 0.25f};

    auto& claws = root.Add<Zombie::ZombieAttack>();
    claws.damage = _kind.blow.damage;
    claws.visualRange = kZombieSight;
    claws.attackCollisionCenter = root.AddChild("StrikeCenter", kStrikeCenter);
    // The sphere's centre lies 0.25 m ahead, so that much is added to the reach. With a reach of
    // 1.1 m the radius is 1.35 m, which covers 1.1 m behind the zombie and 1.6 m in front,
    // measured at the height of the centre.
    claws.attackCollisionRadius = _kind.blow.reach + kStrikeCenter.z;
}

// Gives the limbs of the visible figure their bodies in advance. While the unit lives they are
// kinematic and their colliders are off, so physics neither moves the animated figure nor lets its
// limbs touch anything.
void InfantryBuilder::AddRagdoll(const Models::FigureObjects& objects) const {
    constexpr float kNeckSwing = 35;  // degrees

    Rigidbody* torso = nullptr;
    for (std::size_t limb = 0; limb < Models::kLimbCount; ++limb) {
        Object& object = *objects.limbs[limb];
        Rigidbody& body = AddLimbBody(object, Figure().limbs[limb]);
        body.SetKinematic(true);
        object.Get<Collider>()->SetEnabled(false);
        // The other limbs are joined to the torso, so kTorso has to come before them in the limb
        // order. A limb handled earlier would be joined to null.
        if (limb == Models::kTorso) {
            torso = &body;
            continue;
        }
        auto& joint = object.Add<Joint>();
        joint.connectedBody = torso;
        if (limb == Models::kHead) joint.swingLimit = kNeckSwing;
    }

    // Switched on with the ragdoll, so that a kill shows even from far above.
    auto& puff = AddParticles(*objects.limbs[Models::kTorso], "DeathPuff", {Emitters::Dust(4, 0.8f)});
    puff.playOnEnable = true;
    puff.Owner().Add<DeathTumble>().body = torso->Owner().Parent();
    puff.Owner().Add<ArmatureDisable>();
    puff.Owner().SetActive(false);
}

// Makes a second, hidden set of the figure's limbs, with free bodies and no joints, to take the
// model's place at death.
void InfantryBuilder::AddLooseParts(Object& root) const {
    Object& parts = root.AddChild("LooseParts");
    parts.SetActive(false);
    for (const Models::Part& limb : Figure().limbs) {
        Object& part = Models::AddPart(parts, limb);
        AddLimbBody(part, limb);
        part.Add<SoldierRenderer>();
    }

    auto& death = root.Add<DismembermentDeath>();
    death.ragdollModel = root.Children().front();
    death.dismemberedModel = parts;
    death.explosionOffset = kUp * (Figure().height / 2);
    death.impactForce = kBurstForce;
    // For a figure 1.8 m high the blast sits at 0.9 m with a radius of 3.6 m, enough to take in
    // the whole body.
    death.impactRadius = 2 * Figure().height;
    death.upwardForce = kBurstLift;
    death.explosionEffect = AddEffect(root, Effect::BodyBurst, death.explosionOffset);
}

void InfantryBuilder::AddMarkers(Object& root) const {
    // A figure of 1.8 m without lift carries its bar, and for an ally the friendly fire sign, at
    // 2.25 m. The new member sign goes one clearance higher, at 2.7 m.
    const float height = Figure().height + Clips::Lift(_kind.gait) + kMarkerClearance;
    AddHealthBar(root, {.height = height, .width = 2.6f * Figure().radius, .ally = IsBlue()});
    if (!IsBlue()) return;
    AddFriendlyFireMarker(root, height);
    AddNewMemberMarker(root, height + kMarkerClearance);
}

}  // namespace Content
