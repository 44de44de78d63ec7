/*
 * Ties each scene's name to the function that builds it, so that a scene can be asked for by name;
 * the galleries are registered by a function of their own.
 */
#include "content/testscenes/TestScenes.h"

#include "engine/scene/World.h"

namespace Content {

void RegisterTestScenes() {
    using Engine::World;
    World::RegisterScene("Sample", BuildSample);
    World::RegisterScene("ServicesTest", BuildServicesTest);
    World::RegisterScene("DeviceTest", BuildDeviceTest);
    World::RegisterScene("GunRange", BuildGunRange);
    World::RegisterScene("WidgetTest", BuildWidgetTest);
    World::RegisterScene("DormantTest", BuildDormantTest);
    World::RegisterScene("GizmoTest", BuildGizmoTest);
    RegisterGalleries();
}

}  // namespace Content
