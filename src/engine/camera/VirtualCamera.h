#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// A viewpoint that offers itself to the CameraBrain. Of those enabled, the one of highest priority is live; among
// equals, the one enabled last.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;  // degrees, vertical

    static VirtualCamera* Live();

private:
    void OnEnable() override;
    void OnDisable() override;
};

enum class BlendStyle {
    EaseInOut,
    HardOut,  // eases out of the outgoing camera and runs straight into the incoming one
};

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;  // game time; 0 cuts
};

// Makes the Camera on its object show the live virtual camera, and blends when another takes over.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;

    bool IsBlending() const { return _elapsed < _blend.seconds; }

    // Steps the main camera's brain, after the late steps have placed the virtual cameras.
    static void StepMain();

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };

    static View ViewOf(const VirtualCamera& camera);
    void Follow(VirtualCamera& live);
    float BlendWeight() const;

    Ref<VirtualCamera> _incoming;
    Ref<VirtualCamera> _outgoing;  // empty when blending from a fixed view
    View _from;
    View _shown;
    CameraBlend _blend{.seconds = 0};
    float _elapsed = 0;
    bool _hasShown = false;
};

}  // namespace Engine
