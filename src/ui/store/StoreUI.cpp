#include "ui/store/StoreUI.h"

#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/WeaponEvents.h"
#include "ui/screens/LevelFacts.h"

namespace UI::Store {

using Events::UIEvents;

void StoreUI::OnEnable() {
    Listen(Events::ProgressionEvents::onSceneLoaded, &StoreUI::ShowMenuScreen);
    Listen(Events::LevelEvents::onLevelStarted, &StoreUI::OnLevelStarted);
    Listen(UIEvents::onPause, &StoreUI::HideMenuScreen);
    Listen(UIEvents::onUnpause, &StoreUI::ShowMenuScreen);
    Listen(UIEvents::onShowStoreTab, &StoreUI::Open);
}

void StoreUI::Open(Tab tab) {
    // Never over a running battle, however late a click arrives.
    if (_isOpen || Events::ProgressionEvents::GetProgress() == Enums::Progress::Started) return;
    _isOpen = true;
    storeScreen->ShowScreen();
    HideMenuScreen();
    UIEvents::StoreOpen(tab);
    Events::WeaponEvents::StoreOpen();
}

void StoreUI::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    storeScreen->HideScreen();
    ShowMenuScreen();
    UIEvents::StoreClosed();
}

void StoreUI::OnLevelStarted() {
    _gameStarted = true;
    Close();  // a second finger can start the level while the store is still fading in
    HideMenuScreen();
}

void StoreUI::ShowMenuScreen() {
    if (!_gameStarted && !IsTutorialLevel()) menuScreen->ShowScreen();
}

}  // namespace UI::Store
