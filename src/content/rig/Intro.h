#pragma once

#include "content/rig/Rig.h"

namespace Player {
class PlayerMain;
}

namespace Content {

// Adds the player's helicopter and the camera that shows it over the battlefield until the level starts.
void BuildIntro(Engine::Object& scene, const Viewpoint& viewpoint, Player::PlayerMain& rig, bool alliesMarch);

}  // namespace Content
