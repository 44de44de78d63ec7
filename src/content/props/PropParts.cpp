/*
 * Fits props with what they share, sized from a model part: hit points with a trigger volume,
 * loose pieces with a collider and a rigid body, and a navigation obstacle.
 */
#include "content/props/PropParts.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Destruction.h"

namespace Content {

using namespace Engine;

Props::PropsHealth& AddPropHealth(Object& prop, Object& holder, const Models::Part& model, int maxHP) {
    auto& health = prop.Add<Props::PropsHealth>();
    health.maxHP = maxHP;
    // The health keeps hold of the trigger's object, as it need not lie under the prop.
    health.hitCollision = holder.AddChild("HitCollision");
    health.hitCollision->Add<BoxCollider>(model.size, model.center).SetTrigger(true);
    return health;
}

Rigidbody& AddLoosePiece(Object& parent, const Models::Part& piece) {
    Object& object = Models::AddPart(parent, piece);
    object.Add<BoxCollider>(piece.size, piece.center);
    object.Add<Fragment>();
    return object.Add<Rigidbody>();
}

void AddObstacle(Object& object, const Models::Part& model) {
    // Only the ground plane counts: a model of size {4, 3, 2} gives {4, 2}.
    object.Add<NavObstacle>().size = {model.size.x, model.size.z};
}

}  // namespace Content
