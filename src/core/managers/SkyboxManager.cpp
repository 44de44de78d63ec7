/*
 * On start the ambient colour, and by day also the sky and the sun, are set once from the
 * component's fields.
 */
#include "core/managers/SkyboxManager.h"

#include "engine/render/Light.h"
#include "engine/scene/World.h"

namespace Managers {

using namespace Engine;

void SkyboxManager::ChangeSky() {
    const Object* sun = World::FindObject("Directional Light");
    if (!sun) return;

    Lighting& lighting = Lighting::Current();
    if (environmentTime == EnvironmentTime::NightTime) {
        lighting.ambientSky = nightTimeColor;
        return;
    }
    // Without a skybox the scene's own sky stays, while the ambient colour and the light are still
    // set.
    if (skybox) lighting.sky = *skybox;
    lighting.ambientSky = dayTimeColor;
    if (auto* light = sun->Get<Light>()) light->SetEnabled(true);
}

}  // namespace Managers
