#pragma once

#include "battle/props/PropsHealth.h"
#include "content/models/Part.h"
#include "engine/physics/Rigidbody.h"

// What the props' builders share.
namespace Content {

inline constexpr float kBarClearance = 0.6f;  // metres between a prop and its health bar

// Hit points, and a trigger round the model to take the hits. The trigger hangs from `holder`.
Props::PropsHealth& AddPropHealth(Engine::Object& prop, Engine::Object& holder, const Models::Part& model, int maxHP);

// A piece that falls as soon as it is active, and clears itself away once it has been activated as a fragment.
Engine::Rigidbody& AddLoosePiece(Engine::Object& parent, const Models::Part& piece);

// Has walkers go round the model's footprint while `object` is active.
void AddObstacle(Engine::Object& object, const Models::Part& model);

// Makes the object a mine.
void BuildLandMine(Engine::Object& mine);

}  // namespace Content
