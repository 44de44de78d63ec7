/*
 * Carries requests and news between the screens, the camera, the score and the managers. A sender
 * calls a function, which raises the matching event with the same arguments and does nothing else;
 * the work is left to the listeners. LevelManager, for one, listens here for the next level, a
 * retry or a special mission, and asks for the curtain through the same hub.
 */
#pragma once

#include <vector>

#include "core/Enums.h"
#include "engine/base/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
// Forward declarations are enough, since these types appear below as references, pointers or
// template arguments. A source file that looks inside one needs its header.
class Object;
class Template;
}  // namespace Engine

namespace Settings {
struct Crosshair;
}

namespace Soldiers {
class SoldierBase;
}

namespace Events {

// The flow of screens, the camera and zoom controls, and the rewards at the end of a level.
struct UIEvents {
    UIEvents() = delete;

    static inline Engine::Event<> onZoomTutorialShow;
    static inline Engine::Event<> onZoomTutorialHide;
    static inline Engine::Event<> onNextLevelClicked;
    // This event, and not onNextLevelClicked, makes LevelManager move on. After a click, something
    // must still raise NextLevelLoad before it loads a level.
    static inline Engine::Event<> onNextLevelLoad;
    // LevelManager acts on the click itself here; there is no separate load event as there is for
    // the next level.
    static inline Engine::Event<> onRetryLevelClicked;
    // When its list of special missions is empty, LevelManager plays a regular level instead.
    static inline Engine::Event<> onNextSpecialMission;
    // The callback holds the work that waits for the curtain; LevelManager loads a mission's
    // scenes in it. It may be a temporary of the caller, so a listener that runs it later must
    // keep a copy, not a reference.
    static inline Engine::Event<bool, const Engine::Callback&> onShowCurtain;
    static inline Engine::Event<bool> onEnableSpecialAim;  // true while slow motion lasts
    static inline Engine::Event<> onDisableTargetLockIndicator;

    static inline Engine::Event<int> onScoreGetTotal;
    static inline Engine::Event<int> onScoreAdded;
    // The points arrive as the caller gave them; no sign is changed on the way.
    static inline Engine::Event<int> onScoreDeducted;
    static inline Engine::Event<> onScoreComboStarted;
    static inline Engine::Event<int> onScoreCombo;
    static inline Engine::Event<float> onScoreComboMeterUpdate;
    static inline Engine::Event<> onScoreComboBreak;

    static inline Engine::Event<int> onShowReward;        // gold
    // An int like the gold above, so the compiler does not catch a mix-up of allies and gold.
    static inline Engine::Event<int> onSetReward;         // allies left
    static inline Engine::Event<int> onGoldValueChanged;  // the reward after its multiplier
    static inline Engine::Event<> onGoldCollectStarted;
    static inline Engine::Event<> onGoldCollectCompleted;

    static inline Engine::Event<float> onPinchZoom;             // field of view, degrees
    static inline Engine::Event<float> onInitZoomSlide;         // field of view, degrees
    static inline Engine::Event<float> onZoomSlide;             // field of view, degrees
    // An int, unlike the degrees above: a multiplier of 2.5 would be cut to 2 on its way through
    // Zoom.
    static inline Engine::Event<int> onZoom;                    // zoom multiplier, 1 to 3
    // Passed by reference, so a listener can tell the pressed button from the others by its
    // address.
    static inline Engine::Event<Engine::Object&> onZoomSelect;  // the pressed button
    static inline Engine::Event<int> onZoomSelectionOverride;
    static inline Engine::Event<float> onSensitivityOverride;

    static inline Engine::Event<> onTriggerNextWave;
    // The list is the caller's own, lent for the length of the call. A listener that needs the
    // units later copies the Refs out of it.
    static inline Engine::Event<const std::vector<Engine::Ref<Soldiers::SoldierBase>>&> onSpawnIndicator;
    static inline Engine::Event<Soldiers::SoldierBase&> onDisableIndicator;
    // A pointer, where onDisableIndicator above has a reference, so a handler must be ready for
    // null.
    static inline Engine::Event<Soldiers::SoldierBase*> onTapIndicator;
    static inline Engine::Event<Soldiers::SoldierBase*> onTapEnemy;  // null when no enemy is left to lock
    static inline Engine::Event<> onResetCamera;

    static inline Engine::Event<> onTroopUnlockShow;
    static inline Engine::Event<> onTroopUnlockHide;
    static inline Engine::Event<Enums::TroopClass> onTroopUnlock;
    static inline Engine::Event<Enums::TroopClass> onUpdateTroopPic;
    static inline Engine::Event<const Engine::Template&> onAddTroopToList;
    static inline Engine::Event<int> onSkipTroop;  // index in the unlock order

    static inline Engine::Event<> onPause;
    static inline Engine::Event<> onUnpause;
    static inline Engine::Event<> onPlayConfetti;
    static inline Engine::Event<UI::Store::Tab> onStoreOpen;  // the open store shows this tab
    static inline Engine::Event<> onStoreClosed;
    static inline Engine::Event<UI::Store::Tab> onShowStoreTab;  // asks the store to open
    static inline Engine::Event<> onShowWeaponTrial;
    static inline Engine::Event<> onHideWeaponTrial;
    static inline Engine::Event<Enums::ShotFeedbackType> onShowShotFeedback;
    static inline Engine::Event<> onShowSpecialAmmo;
    // The reference does not keep the crosshair alive. A listener that stores its address depends
    // on how long the owner keeps it.
    static inline Engine::Event<const Settings::Crosshair&> onEquipCrosshair;

    static void NextLevelClicked() { onNextLevelClicked.Raise(); }
    static void NextLevelLoad() { onNextLevelLoad.Raise(); }
    static void RetryLevelClicked() { onRetryLevelClicked.Raise(); }
    static void NextSpecialMission() { onNextSpecialMission.Raise(); }
    static void ShowCurtain(bool show, const Engine::Callback& onComplete) { onShowCurtain.Raise(show, onComplete); }
    static void EnableSpecialAim(bool enable) { onEnableSpecialAim.Raise(enable); }
    static void DisableTargetLockIndicator() { onDisableTargetLockIndicator.Raise(); }

    static void ScoreGetTotal(int total) { onScoreGetTotal.Raise(total); }
    static void ScoreAdded(int points) { onScoreAdded.Raise(points); }
    static void ScoreDeducted(int points) { onScoreDeducted.Raise(points); }
    static void ScoreComboStarted() { onScoreComboStarted.Raise(); }
    static void ScoreCombo(int multiplier) { onScoreCombo.Raise(multiplier); }
    static void ScoreComboMeterUpdate(float progress) { onScoreComboMeterUpdate.Raise(progress); }
    static void ScoreComboBreak() { onScoreComboBreak.Raise(); }

    static void ShowReward(int reward) { onShowReward.Raise(reward); }
    static void SetReward(int alliesLeft) { onSetReward.Raise(alliesLeft); }
    static void GoldValueChanged(int reward) { onGoldValueChanged.Raise(reward); }
    static void GoldCollectStarted() { onGoldCollectStarted.Raise(); }
    static void GoldCollectCompleted() { onGoldCollectCompleted.Raise(); }

    // Raises onPinchZoom with a field of view; the multiplier goes through Zoom instead.
    static void ZoomPinch(float fieldOfView) { onPinchZoom.Raise(fieldOfView); }
    static void InitZoomSlide(float fieldOfView) { onInitZoomSlide.Raise(fieldOfView); }
    static void ZoomSlide(float fieldOfView) { onZoomSlide.Raise(fieldOfView); }
    static void Zoom(int multiplier) { onZoom.Raise(multiplier); }
    static void ZoomSelect(Engine::Object& button) { onZoomSelect.Raise(button); }
    static void ZoomSelectionOverride(int multiplier) { onZoomSelectionOverride.Raise(multiplier); }
    static void SensitivityOverride(float sensitivity) { onSensitivityOverride.Raise(sensitivity); }

    static void TriggerNextWave() { onTriggerNextWave.Raise(); }
    static void SpawnIndicator(const std::vector<Engine::Ref<Soldiers::SoldierBase>>& group) {
        onSpawnIndicator.Raise(group);
    }
    static void DisableIndicator(Soldiers::SoldierBase& unit) { onDisableIndicator.Raise(unit); }
    static void TapIndicator(Soldiers::SoldierBase* unit) { onTapIndicator.Raise(unit); }
    static void TapEnemy(Soldiers::SoldierBase* unit) { onTapEnemy.Raise(unit); }
    static void ResetCamera() { onResetCamera.Raise(); }

    static void TroopUnlockShow() { onTroopUnlockShow.Raise(); }
    static void TroopUnlockHide() { onTroopUnlockHide.Raise(); }
    static void OnTroopUnlock(Enums::TroopClass troopClass) { onTroopUnlock.Raise(troopClass); }
    static void TroopUpdatePic(Enums::TroopClass troopClass) { onUpdateTroopPic.Raise(troopClass); }
    static void OnAddTroopToList(const Engine::Template& troop) { onAddTroopToList.Raise(troop); }
    static void OnSkipTroop(int troopIndex) { onSkipTroop.Raise(troopIndex); }

    // Two calls raise the event twice. Nothing here counts pauses or matches them with Unpause, so
    // nested pauses are the listeners' affair.
    static void Pause() { onPause.Raise(); }
    static void Unpause() { onUnpause.Raise(); }
    static void PlayConfetti() { onPlayConfetti.Raise(); }
    static void StoreOpen(UI::Store::Tab tab) { onStoreOpen.Raise(tab); }
    static void StoreClosed() { onStoreClosed.Raise(); }
    static void ShowStoreTab(UI::Store::Tab tab) { onShowStoreTab.Raise(tab); }
    static void ShowWeaponTrial() { onShowWeaponTrial.Raise(); }
    static void HideWeaponTrial() { onHideWeaponTrial.Raise(); }
    static void ShowShotFeedback(Enums::ShotFeedbackType type) { onShowShotFeedback.Raise(type); }
    static void ShowSpecialAmmo() { onShowSpecialAmmo.Raise(); }
    static void EquipCrosshair(const Settings::Crosshair& crosshair) { onEquipCrosshair.Raise(crosshair); }
};

}  // namespace Events
