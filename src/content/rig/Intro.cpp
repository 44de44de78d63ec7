#include "content/rig/Intro.h"

#include "content/models/Vehicles.h"
#include "core/utilities/Spinner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/spline/SplinePositioner.h"
#include "player/rig/CameraPathPositioner.h"
#include "player/rig/ChopperHover.h"
#include "player/rig/IntroCamera.h"
#include "player/rig/PlayerMain.h"

namespace Content {

using namespace Engine;
using Utilities::Helpers::Spinner;

namespace {

constexpr int kIntroPriority = 20;
constexpr float kIntroFieldOfView = 42;

// From the rig's camera, looking the way it looks. The helicopter keeps just out of that camera's picture.
constexpr Vec3 kChopperOffset{-3.5f, -14, 23};
constexpr Vec3 kIntroCameraOffset{0, 12, -22};
constexpr float kIntroPitch = 38.5f;
constexpr Vec3 kChopperAttitude{6, 115, 8};  // nose down and banked, turned to show its face
constexpr float kRotorTurnSeconds = 0.22f;
constexpr float kOnTheSpotRadius = 2.5f;  // metres

constexpr float kFlightShare = 0.3f;
constexpr float kFlightSeconds = 0.6f;

constexpr float kSwayRadius = 3;     // metres
constexpr float kSwaySpeed = 0.08f;  // rounds a second

Object& AddChopper(Object& holder) {
    Object& chopper = holder.AddChild("Chopper");
    chopper.SetLocalEulerAngles(kChopperAttitude);
    const auto& body = Models::PlayerChopper();
    const auto rotors = Models::AddVehicle(chopper, body).rotors;
    for (std::size_t i = 0; i < rotors.size(); ++i) {
        auto& spinner = rotors[i]->Add<Spinner>();
        spinner.spinDuration = kRotorTurnSeconds;
        spinner.axis = body.rotors[i].axis == kUp ? Spinner::Axis::Y : Spinner::Axis::X;
    }
    return chopper;
}

// Drifts the camera round a small loop, where the rig does not circle and a still picture would look dead.
void AddSway(Object& camera) {
    auto& loop = camera.Parent()->AddChild("Sway", camera.LocalPosition()).Add<Spline>();
    loop.SetPoints({kRight * kSwayRadius, kUp, kRight * -kSwayRadius, -kUp}, Spline::Type::CatmullRom, true);

    auto& positioner = camera.Add<SplinePositioner>();
    positioner.faceAlong = false;
    positioner.SetSpline(loop);
    camera.Add<Player::Chopper::CameraPathPositioner>().cameraSpeed = kSwaySpeed;
}

}  // namespace

void BuildIntro(Object& scene, const Viewpoint& viewpoint, Player::PlayerMain& rig, bool alliesMarch) {
    const auto& settings = *rig.settings;
    const Vec3 rigCamera{0, settings.height, -settings.radius};

    Object& intro = scene.AddChild("Intro", viewpoint.focus);
    intro.SetLocalEulerAngles({0, viewpoint.yaw, 0});

    // It circles the battlefield with the camera; where the camera does not turn, it circles on the spot instead, as
    // it would soon fly out of the picture.
    const Vec3 chopperPlace = rigCamera + kChopperOffset;
    const Vec3 orbitCentre = alliesMarch ? chopperPlace + kRight * kOnTheSpotRadius : kZero;
    Object& airplane = intro.AddChild("Airplane", orbitCentre);
    auto& hover = airplane.Add<Player::Chopper::ChopperHover>();
    Object& holder = airplane.AddChild("Holder", chopperPlace - orbitCentre);
    hover.chopper = AddChopper(holder);
    hover.settings = rig.settings;

    Object& spinningCam = intro.AddChild("SpinningCam");
    Object& camera = spinningCam.AddChild("IntroCamera", rigCamera + kIntroCameraOffset);
    camera.SetLocalEulerAngles({kIntroPitch, 0, 0});
    auto& lens = camera.Add<VirtualCamera>();
    lens.priority = kIntroPriority;
    lens.fieldOfView = kIntroFieldOfView;

    auto& handOver = camera.Add<Player::Components::IntroCamera>();
    handOver.moveTowardsAirplane = true;
    handOver.airplane = holder;
    handOver.distanceFromPlane = kFlightShare;
    handOver.duration = kFlightSeconds;
    handOver.ease = Ease::InOutSine;

    hover.holder = holder;
    if (alliesMarch || settings.orbitSpeed <= 0) {
        AddSway(camera);
    } else {
        // In step with the rig and the helicopter, which the settings send clockwise too.
        spinningCam.Add<Spinner>().spinDuration = 360 / settings.orbitSpeed;
    }

    rig.airplane = airplane;
    rig.spinningCam = spinningCam;
}

}  // namespace Content
