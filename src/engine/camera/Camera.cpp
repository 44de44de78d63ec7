/*
 * Converts points between world, viewport and screen, with the owner's position and rotation as
 * the camera's pose. The screen versions only rescale the viewport ones. Enabled cameras share one
 * list, whose last entry is the main one.
 */
#include "engine/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/Screen.h"

namespace Engine {
namespace {

struct LiveCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Facility<LiveCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { Facility<LiveCameras>().list.push_back(this); }
// Disabling the main camera hands its place to the one enabled before it.
void Camera::OnDisable() { std::erase(Facility<LiveCameras>().list, this); }

Mat4 Camera::View() const {
    // The conjugate inverts a rotation only while the quaternion has unit length.
    const Quat inverse = glm::conjugate(Owner().Rotation());
    return Compose(inverse * -Owner().Position(), inverse, kOne);
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(Radians(fieldOfView), Screen::Aspect(), nearClip, farClip);
}

// The field of view is vertical, so only x takes the aspect.
Vec2 Camera::HalfExtent() const { return Vec2{Screen::Aspect(), 1} * std::tan(Radians(fieldOfView) / 2); }

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (worldPoint - Owner().Position());
    // A point level with the camera would divide by zero below.
    if (local.z == 0) return {0.5f, 0.5f, 0};
    return {Vec2(local) / (HalfExtent() * local.z) / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    // Undoes WorldToViewportPoint: x 0.75 becomes 0.5 of the half width, then grows with the
    // distance.
    const Vec3 local = Vec3((Vec2(viewportPoint) * 2.0f - 1.0f) * HalfExtent(), 1) * viewportPoint.z;
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
    const Vec3 direction = Owner().Rotation() * Vec3((viewportPoint * 2.0f - 1.0f) * HalfExtent(), 1);
    // The unnormalised direction advances 1 along the camera's z, so nearClip times it lands on
    // the near plane.
    return {Owner().Position() + direction * nearClip, Normalized(direction)};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const { return ViewportPointToRay(screenPoint / Screen::Size()); }

}  // namespace Engine
