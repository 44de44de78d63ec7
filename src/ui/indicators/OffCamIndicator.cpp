/*
 * Follows the first unit in targets by projecting its position to the screen late in the frame.
 * While that point is in view the arrow and the tap area are off; otherwise the object turns
 * towards it and moves to the screen's edge. Units leave the list through DisableIndicator(), the
 * next one becomes the one pointed at, and the last one to go switches the object off and
 * announces the group's elimination.
 */
#include "ui/indicators/OffCamIndicator.h"

#include "battle/units/SoldierBase.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/managers/SettingsManager.h"
#include "core/settings/PlayerControllerSettings.h"
#include "engine/base/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::OffCamEnemyIndicator {

using namespace Engine;

namespace {

// Nearer than this to the camera's plane a projection has no usable position, so the frame is
// skipped.
constexpr float kLeastDepth = 1e-6f;
// Takes the place of a zero component, by which EdgePoint() would divide.
constexpr float kLeastComponent = 0.01f;

// Where the line from the screen's centre in that direction leaves the screen.
Vec2 EdgePoint(Vec2 fromCenter) {
    Vec2 direction = Normalized(fromCenter);
    if (direction.x == 0) direction.x = kLeastComponent;
    if (direction.y == 0) direction.y = kLeastComponent;
    // The distance along the direction to the vertical and to the horizontal edges; the smaller is
    // met first. From a centre of (960, 540), direction (0.6, 0.8) gives 1600 and 675, so the
    // point is (1365, 1080), on the horizontal edge.
    const Vec2 reach = Screen::Center() / glm::abs(direction);
    return Screen::Center() + direction * std::min(reach.x, reach.y);
}

}  // namespace

void OffCamIndicator::SetTarget(const SoldierGroup& units) {
    for (const auto& unit : units) {
        if (unit && !unit->IsDead()) targets.push_back(unit);
    }
    // A group that has died before it gets here needs no arrow.
    if (targets.empty()) Owner().SetActive(false);
}

void OffCamIndicator::TapIndicator() {
    const auto& settings = Managers::SettingsManager::PlayerControllerSettings();
    // Only an explicit Disabled blocks the tap; missing settings let it through.
    if (settings && settings->targetLocking == Settings::PlayerControllerSettings::TargetLocking::Disabled) return;
    if (!targets.empty() && targets.front()) Events::UIEvents::TapIndicator(targets.front().Get());
}

void OffCamIndicator::OnCreate() {
    _imageObj = Owner().GetInChildren<Image>(true)->Owner();
    _buttonObj = Owner().GetInChildren<Button>(true)->Owner();
}

void OffCamIndicator::OnEnable() {
    Listen(Events::LevelEvents::onLevelCompleted, &OffCamIndicator::HasEnded);
    Listen(Events::LevelEvents::onLevelFailed, &OffCamIndicator::HasEnded);
    Listen(Events::UIEvents::onDisableIndicator, &OffCamIndicator::DisableIndicator);
}

void OffCamIndicator::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || targets.empty() || !targets.front()) return;
    const Vec3 projected = camera->WorldToScreenPoint(targets.front()->Owner().Position());
    if (std::abs(projected.z) < kLeastDepth) return;

    Vec2 point(projected);
    // A point behind the camera can still project inside the screen's rectangle, so the depth is
    // tested as well.
    const bool offScreen = projected.z < 0 || !Rect{{}, Screen::Size()}.Contains(point);
    _imageObj->SetActive(offScreen);
    _buttonObj->SetActive(offScreen);
    if (offScreen) {
        const Vec2 fromCenter = point - Screen::Center();
        // The angle is measured from straight up, with x negated so that a target to the right, at
        // (100, 0), gives -90 degrees.
        Owner().SetRotation(AngleAxis(Degrees(std::atan2(-fromCenter.x, fromCenter.y)), kForward));
        exclamationMark->SetRotation({});
        point = EdgePoint(fromCenter);
    }
    const Rect field = RectOf(*Owner().Parent()).WorldRect();
    // Applies in view as well as at the edge. A field from 0 to 1000 with a margin of 100 allows
    // 100 to 900, so the parent has to measure at least twice the margin each way.
    Owner().SetPosition({glm::clamp(point, field.min + _margin, field.max - _margin), 0});
}

void OffCamIndicator::DisableIndicator(Soldiers::SoldierBase& unit) {
    // A unit of another group erases nothing, and the units left in this one then end the call.
    std::erase(targets, &unit);
    if (!targets.empty()) return;
    Owner().SetActive(false);
    Events::BattleEvents::EnemyGroupEliminated();
}

}  // namespace UI::OffCamEnemyIndicator
