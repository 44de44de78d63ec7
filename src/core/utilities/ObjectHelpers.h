#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// Lets a button or an animation event destroy this object.
class ObjectDestroyer : public Engine::Component {
public:
    void Destroy() { Owner().Destroy(); }
};

// Deactivates its object on the first frame, by when the object's other components have been created.
class ObjectDisabler : public Engine::Component {
private:
    void OnStart() override { Owner().SetActive(false); }
};

}  // namespace Utilities
