#include "content/screens/LevelScreens.h"

#include "content/screens/BattleDisplay.h"
#include "content/screens/PauseScreens.h"
#include "content/screens/StartScreens.h"
#include "content/screens/WeaponPanel.h"
#include "content/screens/Widgets.h"
#include "engine/ui/EventSystem.h"
#include "ui/screens/UIManager.h"

namespace Content {
using namespace Engine;

using namespace Widgets;

// From back to front.
void BuildLevelScreens(Object& sceneRoot, Vec3 squad) {
    sceneRoot.AddChild("EventSystem").Add<EventSystem>();
    AddCallForHelp(sceneRoot, squad);

    Object& canvas = AddCanvas(sceneRoot, "Canvas");
    canvas.Add<UI::UIManager>().troopLocator = AddTroopLocator(canvas);
    AddStartScreen(canvas);
    AddTutorials(canvas);

    CanvasGroup& battleControls = AddGroup(canvas, "BattleControls");
    AddCrosshair(battleControls.Owner());
    const UpgradeBoxes upgrades = AddWeaponPanel(battleControls.Owner());
    AddWaveDisplay(canvas, battleControls);
    AddAllyCounter(canvas);
    AddShotFeedback(canvas);
    AddPauseButton(canvas);

    [[maybe_unused]] const LevelCanvas places{AddBox(canvas, "Screens"), upgrades.machineGun, upgrades.missile, upgrades.troops};
    // SLOT store, upgrade buttons

    // SLOT end-of-level screens, gold counter, weapon trial

    AddPauseMenu(canvas);
    AddNoConnectionPopup(canvas);
    AddCurtain(canvas);
}

}  // namespace Content
