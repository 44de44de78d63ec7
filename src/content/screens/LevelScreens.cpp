/*
 * Puts a level's interface together from the builders of the single screens. Since later children
 * are drawn over earlier ones, moving a call changes what covers what. Nearly everything shares
 * one canvas.
 */
#include "content/screens/LevelScreens.h"

#include "content/screens/BattleDisplay.h"
#include "content/screens/DebugScreens.h"
#include "content/screens/EndOfLevelScreens.h"
#include "content/screens/PauseScreens.h"
#include "content/screens/StartScreens.h"
#include "content/screens/StoreScreens.h"
#include "content/screens/UpgradeButtons.h"
#include "content/screens/WeaponPanel.h"
#include "content/screens/WeaponTrialScreen.h"
#include "content/screens/Widgets.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/UIManager.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

// From back to front.
void BuildLevelScreens(Object& sceneRoot, std::optional<Vec3> squad) {
    sceneRoot.AddChild("EventSystem").Add<EventSystem>();
    // Leaving the argument out means a squad at the origin, not no squad; only an empty optional
    // drops the call for help.
    if (squad) AddCallForHelp(sceneRoot, *squad);

    Object& canvas = AddCanvas(sceneRoot, "Canvas");
    canvas.Add<UI::UIManager>().troopLocator = AddTroopLocator(canvas);
    AddStartScreen(canvas);
    AddTutorials(canvas);

    // The weapon panel and its upgrades get a group of their own, so the wave display can hide
    // them without touching the pause button or the counter.
    CanvasGroup& battleControls = AddGroup(canvas, "BattleControls");
    AddUpgradeButtons(AddWeaponPanel(battleControls.Owner()));
    AddWaveDisplay(canvas, battleControls);
    AddAllyCounter(canvas);
    AddShotFeedback(canvas);
    AddPauseButton(canvas);

    AddStore(canvas);
    AddWeaponTrial(canvas);
    AddEndOfLevelScreens(canvas);

    AddPauseMenu(canvas);
    AddNoConnectionPopup(canvas);
    AddCurtain(canvas);
    AddDebugPanels(sceneRoot);
}

}  // namespace Content
