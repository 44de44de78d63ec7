/*
 * Joins the engine runtime to the game's content: the constructor hands the options to the runtime
 * and then registers the content, and Start loads the start-up scene.
 */
#include "app/Game.h"

#include "content/Content.h"
#include "core/data/Records.h"
#include "engine/scene/World.h"

namespace App {

Game::Game(GameOptions options)
    : _runtime({.application = {.productName = "Ridgewatch",
                                .dataFolder = std::move(options.dataFolder),
                                .debugBuild = options.debugBuild,
                                .readSaved = &Managers::Data::Types::ReadSaved},
                .seed = options.seed,
                .log = std::move(options.log)}) {
    // Runs once the runtime member exists and before Start can load a scene.
    Content::RegisterAll();
}

void Game::Start() { Engine::World::LoadScene(Content::kStartupScene, Engine::LoadMode::Single); }

}  // namespace App
