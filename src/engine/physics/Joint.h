#pragma once

#include "engine/physics/Rigidbody.h"

namespace Engine {

// Hangs the rigid body of a limb from another body, pivoting on the limb's origin. It holds while both bodies move,
// and the two do not collide. The limits count from the pose in which the limb was built. A ragdoll that starts to
// fall while very many bodies are moving keeps its joints stiff, and its limbs' colliders are switched off.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    float swingLimit = 70;  // degrees that the limb may lean in any direction
    float twistLimit = 25;  // degrees that it may turn about its own length

    // The limb's rotation at rest, in the connected body's space.
    Quat RestRotation() const { return _restRotation; }

private:
    void OnValidate() override {
        if (connectedBody) _restRotation = glm::conjugate(connectedBody->Owner().Rotation()) * Owner().Rotation();
    }

    Quat _restRotation;
};

}  // namespace Engine
