/*
 * Sets up the facilities for one run, advances them frame by frame and takes them down. The order
 * of steps within Frame decides which results of the same frame each system sees.
 */
#include "engine/runtime/Runtime.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/Crowd.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

std::string ExecutableFolder() {
    std::error_code ignored;
    // On failure read_symlink returns an empty path, and so the folder is empty too.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    Detail::EndFacilities();  // any that were made with no run under way
    Log::SetSink(std::move(options.log));
    if (options.application.resourceFolder.empty()) options.application.resourceFolder = ExecutableFolder();
    // Stored only after the old facilities have ended, or it would go with them.
    Facility<ApplicationInfo>() = std::move(options.application);
    Random() = RandomStream(options.seed);
}

Runtime::~Runtime() {
    // Objects go first, since their teardown may still use facilities, as Drawable::OnDisable
    // does.
    World::Clear();
    Detail::EndFacilities();
}

void Runtime::Frame(float step) {
    Lifecycle& lifecycle = Facility<Lifecycle>();
    // Time moves first, so that the steps below read this frame's delta.
    Time::Advance(step);
    World::AdvanceOperations();

    Input::BeginFrame();
    Canvas::FitAllToScreen();
    EventSystem::RouteTouches();

    lifecycle.StartPending();

    Physics::Step();

    lifecycle.Update();
    Facility<Scheduler>().Step();

    Tweens::Step();

    Animator::StepAll(Time::Delta());
    Facility<Crowd>().Step(Time::Delta());

    // Runs after tweens, animators and the crowd have stepped, and before the camera does.
    lifecycle.LateUpdate();
    CameraBrain::StepMain();

    lifecycle.DestroyDoomed();
}

}  // namespace Engine
