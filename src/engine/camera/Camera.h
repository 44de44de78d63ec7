#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// The eye that the world is drawn from. It looks along its object's z, and its picture fills the Screen.
class Camera : public Component {
public:
    float fieldOfView = 60;  // degrees, vertical
    float nearClip = 1;
    float farClip = 600;

    // The live camera that was enabled last; none between levels.
    static Camera* Main();

    Mat4 View() const;
    Mat4 Projection() const;  // to GL's clip space

    // Viewport points run 0..1 and screen points are reference pixels, both from the bottom left. In both, z is the
    // distance in front of the camera: negative behind it, where x and y come out mirrored.
    Vec3 WorldToViewportPoint(Vec3 worldPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;

    // Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewportPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Half the picture's width and height at distance 1.
    Vec2 HalfExtent() const;
};

}  // namespace Engine
