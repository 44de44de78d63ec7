/*
 * Keeps a Bullet world in step with the solid colliders. Changes are queued in _pending and become
 * Solids at the start of the next step: scenery gets a static body, a moving Rigidbody a dynamic
 * one that is also listed in _moving. A step then builds, links joints, reads poses and pushes
 * from the game, runs Bullet, and writes poses and velocities back. The pose version remembered in
 * each Solid tells the game's moves from those written here.
 */
#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

// Step cuts a frame into equal parts no longer than this: 0.05 seconds makes ceil(2.38) = 3
// substeps of about 0.0167, while a frame of 0.016 is one.
constexpr float kLongestSubstep = 0.021f;  // seconds
constexpr int kSolverIterations = 6;
constexpr float kThinnestHalf = 0.05f;  // metres; thinner shapes fall through things
constexpr float kAbyss = -40;           // a body that falls below this height stops for good

// Bodies are here to be thrown and then lie still, so they fall asleep readily, and any that is still twitching
// after a while is damped until it does.
constexpr float kSleepAfter = 0.3f;  // seconds below both of these:
constexpr float kSleepSpeed = 0.6f;
constexpr float kSleepSpin = 1.2f;
constexpr float kRestlessAfter = 2;  // seconds spent slower than:
constexpr float kRestlessSpeed = 2.5f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.4f;
constexpr float kRestlessDamping = 0.999f;

// Joints cost far more than anything else here. Beyond this many bodies awake, some sixteen ragdolls, a new ragdoll
// falls in one piece, which in such a crowd nobody sees.
constexpr int kCrowdOfBodies = 96;

// A radius of 0 means a box, and only boxes are thickened: a half size of 0.01 becomes 0.05.
// Bullet's capsule height leaves out the round ends, so the core's length is passed as it is.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Volume& volume) {
    if (volume.radius == 0) {
        return std::make_unique<btBoxShape>(ToBullet(glm::max(volume.halfCore, Vec3(kThinnestHalf))));
    }
    if (volume.halfCore.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btCapsuleShape>(volume.radius, volume.halfCore.y * 2);
}

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

// Decides which pairs Bullet considers at all. Scenery never pairs with scenery, and two moving
// bodies pair only if both have hitsOtherBodies; a body against scenery needs nothing but layers
// that meet.
struct PairFilter : btOverlapFilterCallback {
    static const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
        return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    }

    // The user index says whether a body hits other bodies.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // One direction is enough, because LayerMatrix is symmetric.
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
        const btCollisionObject& first = ObjectOf(a);
        const btCollisionObject& second = ObjectOf(b);
        if (first.isStaticObject() || second.isStaticObject()) return first.isStaticObject() != second.isStaticObject();
        return first.getUserIndex() != 0 && second.getUserIndex() != 0;
    }
};

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        PairFilter::ObjectOf(proxy).activate();
        return true;
    }
};

}  // namespace

struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::unique_ptr<btOverlapFilterCallback> filter = std::make_unique<PairFilter>();
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    Simulation() {
        gDeactivationTime = kSleepAfter;
        // Bullet would multiply the two, and a ball of 0.8 on ground of 0 would not bounce; here
        // the pair gets 0.8. Friction keeps Bullet's product.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
        world.getPairCache()->setOverlapFilterCallback(filter.get());
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;  // or their order depends on addresses
        world.getSolverInfo().m_numIterations = kSolverIterations;
        // Bullet now refreshes the bounds of active bodies only, so ReadObject has to update those
        // of scenery that is moved.
        world.setForceUpdateAllAabbs(false);
        broadphase.m_deferedcollide = true;  // one search for new pairs in each step, not one for each body
    }
};

// Stays at one address for life, since _moving and the body's user pointer refer to it. Shape,
// body and constraint are declared in this order so that each is destroyed before what it uses.
struct Dynamics::Solid {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // none for scenery
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    Ref<Joint> joint;
    std::unique_ptr<btTypedConstraint> constraint;
    int depth = 0;
    std::uint32_t poseVersion = 0;  // of the object when it and the body last agreed
    float restlessSeconds = 0;
    bool fallsStiff = false;  // its limbs get no bodies
    std::vector<StiffLimb> stiffLimbs;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;  // by now every collider has been switched off

void Dynamics::Rebuild(Collider& collider) {
    Remove(collider);
    if (_pending.empty() || _pending.back() != &collider) _pending.emplace_back(collider);
}

void Dynamics::Remove(const Collider& collider) {
    const auto found = _solids.find(collider.Serial());
    if (found == _solids.end()) return;
    Solid& solid = *found->second;
    // Constraints go before the body they refer to. Each is owned by the limb, which Link makes
    // body A and which may be another solid than this one. That limb is linked again by a later
    // BuildPending.
    while (solid.body->getNumConstraintRefs() > 0) {
        btTypedConstraint* constraint = solid.body->getConstraintRef(0);
        _simulation->world.removeConstraint(constraint);
        static_cast<Solid*>(constraint->getRigidBodyA().getUserPointer())->constraint.reset();
    }
    WakeAround(solid);
    _simulation->world.removeRigidBody(solid.body.get());
    if (solid.rigidbody) std::erase(_moving, &solid);
    _solids.erase(found);
}

// Whatever sleeps on a solid must fall when it goes.
void Dynamics::WakeAround(const Solid& solid) {
    if (solid.rigidbody && !solid.rigidbody->hitsOtherBodies) return;
    const btBroadphaseProxy& proxy = *solid.body->getBroadphaseProxy();
    Waker waker;
    _simulation->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

int Dynamics::AwakeCount() const {
    return static_cast<int>(std::ranges::count_if(_moving, [](const Solid* solid) { return solid->body->isActive(); }));
}

void Dynamics::Step(float seconds) {
    BuildPending();
    if (_moving.empty()) return;
    // All solids are read before the count, since a push or a moved piece of scenery may wake a
    // body in a world that was asleep.
    for (const auto& [serial, solid] : _solids) ReadObject(*solid);
    if (AwakeCount() == 0) return;

    const int substeps = static_cast<int>(std::ceil(seconds / kLongestSubstep));
    // With 0 as the limit of substeps, Bullet advances by exactly the time given and keeps no
    // remainder.
    for (int i = 0; i < substeps; ++i) _simulation->world.stepSimulation(seconds / static_cast<float>(substeps), 0);
    for (Solid* solid : _moving) WriteObject(*solid, seconds);
}

void Dynamics::BuildPending() {
    if (_pending.empty()) return;
    // Counted once, before building, so that bodies added in the loop count as awake. With 100
    // bodies of which 30 sleep, 26 more can be built before the next counts as crowded.
    const auto asleep = std::ssize(_moving) - AwakeCount();
    for (const Ref<Collider>& collider : _pending) {
        if (collider && collider->IsLive() && !collider->IsTrigger() && !_solids.contains(collider->Serial())) {
            Build(*collider, std::ssize(_moving) - asleep >= kCrowdOfBodies);
        }
    }
    _pending.clear();
    // Links wait until the whole batch is built, because a limb may be queued ahead of its holder.
    for (Solid* solid : _moving) {
        if (solid->joint && !solid->constraint) Link(*solid);
    }
}

void Dynamics::Build(Collider& collider, bool crowded) {
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    const Object& object = collider.Owner();
    Rigidbody* rigidbody = collider.Body();
    const bool moves = rigidbody && rigidbody->IsLive() && !rigidbody->IsKinematic();
    // A moving object is represented by its first collider alone, and a limb of a stiff body by
    // none.
    if (moves && (object.Get<Collider>() != &collider || Stiffen(collider))) return;

    Solid& solid = *(_solids[collider.Serial()] = std::make_unique<Solid>());
    const Volume volume = collider.WorldVolume();
    solid.collider = &collider;
    solid.shape = MakeBulletShape(volume);
    solid.poseVersion = object.PoseVersion();

    btRigidBody::btRigidBodyConstructionInfo info(moves ? rigidbody->mass : 0, nullptr, solid.shape.get());
    if (moves) solid.shape->calculateLocalInertia(info.m_mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(volume.center, volume.rotation);
    info.m_friction = collider.Surface().friction;
    info.m_restitution = collider.Surface().bounciness;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    solid.body = std::make_unique<btRigidBody>(info);
    solid.body->setFlags(0);  // no gyroscopic force: it is dear, and does not show in a short tumble
    solid.body->setUserPointer(&solid);
    solid.body->setUserIndex(moves && rigidbody->hitsOtherBodies ? 1 : 0);
    _simulation->world.addRigidBody(solid.body.get(), static_cast<int>(LayerMask(object.layer).Bits()),
                                    static_cast<int>(Facility<LayerMatrix>().Meets(object.layer).Bits()));
    if (!moves) return;

    // Makes ReadObject hand over velocity and gravity in this same step; the new body has only the
    // world's own gravity so far.
    rigidbody->_pushed = true;
    solid.rigidbody = rigidbody;
    solid.joint = object.Get<Joint>();
    solid.fallsStiff = crowded && !solid.joint;
    solid.depth = DepthOf(object);
    // Sorted by depth, equals in order of arrival: a new 1 goes into 0, 1, 2 just before the 2.
    // WriteObject needs this, as placing a parent moves its children too.
    _moving.insert(std::ranges::upper_bound(_moving, solid.depth, {}, &Solid::depth), &solid);
}

Dynamics::Solid* Dynamics::HolderOf(const Joint& joint) const {
    const Collider* connected = joint.connectedBody ? joint.connectedBody->Owner().Get<Collider>() : nullptr;
    const auto found = connected ? _solids.find(connected->Serial()) : _solids.end();
    return found != _solids.end() && found->second->rigidbody ? found->second.get() : nullptr;
}

// False if it is no limb of a body that falls stiff.
bool Dynamics::Stiffen(Collider& limb) {
    Object& object = limb.Owner();
    const auto* joint = object.Get<Joint>();
    Solid* holder = joint ? HolderOf(*joint) : nullptr;
    // The holder must have been built earlier to be found here; otherwise the limb gets a body of
    // its own and is left to Link.
    if (!holder || !holder->fallsStiff) return false;

    limb.SetEnabled(false);
    const Object& trunk = holder->collider->Owner();
    if (object.IsWithin(trunk)) return true;  // it is carried along as it is
    holder->stiffLimbs.push_back(
        {object, trunk.InverseTransformPoint(object.Position()), glm::conjugate(trunk.Rotation()) * object.Rotation()});
    return true;
}

void Dynamics::Link(Solid& limb) {
    const Joint& joint = *limb.joint;
    const Solid* connected = HolderOf(joint);
    if (!connected) return;
    btRigidBody& holder = *connected->body;

    // Bullet twists about x, which is therefore turned to run along the limb.
    const Vec3 length = Normalized(limb.collider->Center());
    const Quat alongLimb = length == kZero ? Quat() : Quat(kRight, length);
    const btVector3 pivot = ToBullet(joint.Owner().Position());
    const btTransform inLimb(ToBullet(alongLimb), limb.body->getWorldTransform().invXform(pivot));
    // Uses the rest rotation, not the present one, so that the limits count from the built pose
    // even if the limb is already bent.
    const btTransform inHolder(ToBullet(joint.RestRotation() * alongLimb), holder.getWorldTransform().invXform(pivot));

    auto cone = std::make_unique<btConeTwistConstraint>(*limb.body, holder, inLimb, inHolder);
    cone->setLimit(Radians(joint.swingLimit), Radians(joint.swingLimit), Radians(joint.twistLimit));
    limb.constraint = std::move(cone);
    _simulation->world.addConstraint(limb.constraint.get(), true);
}

// Hands Bullet what the game has done since the last step.
void Dynamics::ReadObject(Solid& solid) {
    btRigidBody& body = *solid.body;
    const std::uint32_t version = solid.collider->Owner().PoseVersion();
    if (std::exchange(solid.poseVersion, version) != version) {
        // The bounds are still those of the old place here, so whatever rested there wakes.
        WakeAround(solid);
        const Volume volume = solid.collider->WorldVolume();
        body.setCenterOfMassTransform(ToBullet(volume.center, volume.rotation));
        body.activate();
        _simulation->world.updateSingleAabb(&body);
    }
    if (solid.rigidbody && std::exchange(solid.rigidbody->_pushed, false)) {
        body.setLinearVelocity(ToBullet(solid.rigidbody->_velocity));
        body.setAngularVelocity(ToBullet(solid.rigidbody->_spin));
        body.setGravity({0, solid.rigidbody->_gravity ? -Physics::kGravity : 0, 0});
        body.activate();
        solid.restlessSeconds = 0;
    }
}

void Dynamics::WriteObject(Solid& solid, float seconds) {
    btRigidBody& body = *solid.body;
    Object& object = solid.collider->Owner();
    solid.rigidbody->_velocity = FromBullet(body.getLinearVelocity());
    solid.rigidbody->_spin = FromBullet(body.getAngularVelocity());
    if (!body.isActive() && object.PoseVersion() == solid.poseVersion) return;  // unless a parent has dragged it off

    const Vec3 center = FromBullet(body.getWorldTransform().getOrigin());
    const Quat rotation = FromBullet(body.getWorldTransform().getRotation());
    const Vec3 offset = object.WorldScale() * solid.collider->Center();
    object.SetRotation(rotation);
    // The body's origin is the collider's centre, not the object's. With a centre of (0, 1, 0),
    // scale 2 and no rotation, a body at (5, 3, 0) puts the object at (5, 1, 0).
    object.SetPosition(center - rotation * offset);
    // Taken after the writes, or ReadObject would mistake them for a move by the game and wake the
    // body each step.
    solid.poseVersion = object.PoseVersion();
    for (const StiffLimb& limb : solid.stiffLimbs) {
        if (!limb.object) continue;
        limb.object->SetRotation(rotation * limb.rotation);
        limb.object->SetPosition(object.TransformPoint(limb.position));
    }

    solid.restlessSeconds = Length(solid.rigidbody->_velocity) < kRestlessSpeed ? solid.restlessSeconds + seconds : 0;
    const bool restless = solid.restlessSeconds > kRestlessAfter;
    // Damping is the share of speed lost in a second: 0.05 leaves 95 percent of it, 0.999 a
    // thousandth, which brings a twitching body under the sleep thresholds.
    body.setDamping(restless ? kRestlessDamping : kLinearDamping, restless ? kRestlessDamping : kAngularDamping);
    // No activate() undoes this state; only a rebuilt body moves again.
    if (center.y < kAbyss) body.forceActivationState(DISABLE_SIMULATION);
}

}  // namespace Engine
