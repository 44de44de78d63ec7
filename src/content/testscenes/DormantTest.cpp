#include "battle/units/SoldierBase.h"
#include "content/screens/BattleDisplay.h"
#include "content/screens/PauseScreens.h"
#include "content/screens/StartScreens.h"
#include "content/screens/WeaponTrialScreen.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "core/events/UIEvents.h"
#include "engine/assets/EnumNames.h"
#include "engine/scene/Template.h"
#include "services/connectivity/NetworkEvents.h"
#include "ui/endlevel/WeaponTrialUI.h"
#include "ui/hud/ShotFeedbackUI.h"
#include "ui/screens/NoInternetConnectionUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using Events::UIEvents;

namespace {

// A lesson can be tapped away only once, so each showing gets a new panel in place of the last.
template <class Panel>
Panel& NewLesson(Object& stage, Panel& (*add)(Object&)) {
    for (Object* last : stage.Children()) last->Destroy();
    Panel* panel = nullptr;
    const auto build = [&](Object& holder) {
        Put(holder, Fill());
        panel = &add(holder);
        panel->startHidden = false;
        AddDimmer(panel->Owner(), 0.35f).Owner().SetSiblingIndex(0);
    };
    Assemble("Lesson", build, &stage);
    return *panel;
}

// There is no camera rig here to turn a tap on the enemy into a lock, so the pointer does.
void TeachTargetLock(Object& stage, Soldiers::SoldierBase& enemy) {
    auto& panel = NewLesson(stage, AddTargetLockLesson);
    Button& area = AddTapArea(*panel.pointer, "Enemy", At(kCenter, {}, Vec2(2 * kTouchSize)));
    area.Bind(area.onClick, [&enemy] { UIEvents::TapEnemy(&enemy); });
    panel.Show(enemy);
}

void AddLessonButtons(Object& screen, Object& stage, Soldiers::SoldierBase& enemy) {
    AddActionRow(screen, 1, kBlue,
                 {{"Weapon", [&stage] { NewLesson(stage, AddWeaponLesson).Show(); }},
                  {"Aim", [&stage] { NewLesson(stage, AddAimLesson).Show(); }},
                  {"Zoom", [&stage] { NewLesson(stage, AddZoomLesson).Show(); }},
                  {"Lock", [&stage, &enemy] { TeachTargetLock(stage, enemy); }}});
}

// The screen of that class, which switched itself off in its first frame.
template <class Screen>
Screen& Wake(const Object& canvas) {
    auto& screen = *canvas.GetInChildren<Screen>(true);
    screen.Owner().SetActive(true);
    return screen;
}

Callback PraiseEachKindInTurn(const Object& canvas) {
    using Kind = Enums::ShotFeedbackType;
    return [&canvas, turn = std::size_t(0)]() mutable {
        Wake<UI::ShotFeedback::ShotFeedbackUI>(canvas).ShowScreen();
        UIEvents::ShowShotFeedback(static_cast<Kind>(turn++ % kEnumNames<Kind>.size()));
    };
}

// Only the picture of an offer: a weapon taken outside a trial level would stay in the save for good.
void PreviewTrial(const Object& canvas) {
    auto& trial = Wake<UI::WeaponTrialUI>(canvas);
    const auto& weapon = *Managers::PlayerWeaponsManager::Instance()->MachineGunItems().back();
    trial.weaponNameTMP->text = weapon.Name();
    trial.icon->sprite = weapon.Icon();
    trial.icon->color = kWhite;
    trial.ShowScreen();
}

// The popup has no control of its own, and comes only after a long wait.
void AddConnectionPopup(Object& canvas) {
    AddNoConnectionPopup(canvas);
    Object& popup = canvas.GetInChildren<UI::NoInternetConnectionUI>()->Owner();
    const auto reconnect = [] { Events::NetworkEvents::NetworkConnectivityChanged(true); };
    AddActionRow(popup, 2, kGreen, {{"Reconnect", reconnect}});
}

void Disconnect(const Object& canvas) {
    Wake<UI::NoInternetConnectionUI>(canvas);
    Events::NetworkEvents::NetworkConnectivityChanged(false);
}

}  // namespace

void BuildDormantTest(Object& scene) {
    AddTestField(scene, 16);
    auto& enemy = *Stand(scene, "RedTutorial", {3, -1}).Get<Soldiers::SoldierBase>();

    Object& screen = AddTestScreen(scene, "DORMANT SCREENS");
    Object& canvas = *screen.Parent();
    AddLabel(screen, "The offline popup takes 10 seconds", Across(kTop, -190, 70), 48);
    AddLessonButtons(screen, AddBox(canvas, "Lessons"), enemy);
    AddActionRow(screen, 0, kPurple,
                 {{"Feedback", PraiseEachKindInTurn(canvas)},
                  {"Trial", [&canvas] { PreviewTrial(canvas); }},
                  {"Offline", [&canvas] { Disconnect(canvas); }}});
    AddShotFeedback(canvas);
    AddWeaponTrial(canvas);
    AddConnectionPopup(canvas);
}

}  // namespace Content
