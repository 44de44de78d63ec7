#pragma once

#include "core/Enums.h"
#include "ui/screens/ScreenUI.h"

namespace UI::Store {

// Opens and closes the store, in place of the menu that shows before a level.
class StoreUI : public Engine::Component {
public:
    Engine::Ref<Core::ScreenUI> storeScreen;
    Engine::Ref<Core::ScreenUI> menuScreen;

    // While the store is open this changes nothing, not even the tab.
    void Open(Tab tab);
    void OpenMachineGunStore() { Open(Tab::MachineGuns); }
    void Close();

private:
    void OnEnable() override;

    void OnLevelStarted();
    void ShowMenuScreen();
    void HideMenuScreen() { menuScreen->HideScreen(); }

    bool _isOpen = false;
    bool _gameStarted = false;
};

}  // namespace UI::Store
