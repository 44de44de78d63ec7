/*
 * Finds the live virtual camera and copies its view, blended while one takes over from another, to
 * the main Camera. StepMain lets Follow work out the view in _shown, then writes that to the
 * object and its field of view. Enabling and disabling maintain the shared list that Live()
 * searches, and the order of that list settles ties.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/Camera.h"

namespace Engine {
namespace {

struct OfferedCameras {
    std::vector<VirtualCamera*> list;
};

// Blends heading and pitch apart, since the shortest turn between two level views would tilt the horizon on the way.
Quat LevelBlend(Quat from, Quat to, float weight) {
    const Vec3 a = ToEuler(from);
    const Vec3 b = ToEuler(to);
    // From 350 to 10 degrees DeltaAngle gives +20, so half weight yields 360 and not 180, the
    // plain average.
    return Euler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * weight);
}

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Facility<OfferedCameras>().list) {
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() { Facility<OfferedCameras>().list.push_back(this); }
void VirtualCamera::OnDisable() { std::erase(Facility<OfferedCameras>().list, this); }

void CameraBrain::StepMain() {
    Camera* camera = Camera::Main();
    CameraBrain* brain = camera ? camera->Owner().Get<CameraBrain>() : nullptr;
    VirtualCamera* live = VirtualCamera::Live();
    if (!brain || !brain->IsLive() || !live) return;

    brain->Follow(*live);
    camera->Owner().SetPosition(brain->_shown.position);
    camera->Owner().SetRotation(brain->_shown.rotation);
    camera->fieldOfView = brain->_shown.fieldOfView;
}

CameraBrain::View CameraBrain::ViewOf(const VirtualCamera& camera) {
    return {camera.Owner().Position(), camera.Owner().Rotation(), camera.fieldOfView};
}

void CameraBrain::Follow(VirtualCamera& live) {
    if (_hasShown && _incoming != &live) {
        // A blend that is interrupted goes on from what is on screen, so that the picture never jumps.
        _outgoing = IsBlending() ? nullptr : _incoming;
        // These resets must follow the IsBlending() test above, which reads both _blend and
        // _elapsed.
        _from = _shown;
        _blend = defaultBlend;
        _elapsed = 0;
    }
    _incoming = live;
    _hasShown = true;
    _elapsed += Time::Delta();

    const View to = ViewOf(live);
    if (!IsBlending()) {
        _shown = to;
        return;
    }
    // The outgoing camera may still be moving, so its view is read anew. Once it is gone, _from
    // keeps the last view taken.
    if (_outgoing && _outgoing->IsLive()) _from = ViewOf(*_outgoing);
    const float weight = BlendWeight();
    _shown = {Lerp(_from.position, to.position, weight), LevelBlend(_from.rotation, to.rotation, weight),
              Lerp(_from.fieldOfView, to.fieldOfView, weight)};
}

float CameraBrain::BlendWeight() const {
    // Follow gets here only while _elapsed < _blend.seconds, so a blend of 0 seconds never
    // divides. Halfway, HardOut gives 0.25 * 1.5 = 0.375, where SmoothStep gives 0.5.
    const float t = _elapsed / _blend.seconds;
    return _blend.style == BlendStyle::HardOut ? t * t * (2 - t) : SmoothStep(t);
}

}  // namespace Engine
