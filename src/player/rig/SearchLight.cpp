/*
 * Each late update moves the light at a steady rate, so a full fade takes fadeSeconds and a
 * reversal starts from the present intensity.
 */
#include "player/rig/SearchLight.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Light.h"

namespace Player::Components {

using namespace Engine;

void SearchLight::OnLateUpdate() {
    const float wanted = virtualCamera == VirtualCamera::Live() ? intensity : 0;
    light->intensity = MoveTowards(light->intensity, wanted, intensity * Time::Delta() / fadeSeconds);
}

}  // namespace Player::Components
