#pragma once

namespace Engine {
class Object;
}

namespace Content {

// Has an enemy unit grow with the player's progress, by the one table that all enemies share.
void AddEnemyLevels(Engine::Object& unit);

}  // namespace Content
