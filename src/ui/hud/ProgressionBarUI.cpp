/*
 * Draws the theme progress seen before a level, with pictures of this theme and the next and a row
 * of dots between. The saved theme and scene index fill it in on start.
 */
#include "ui/hud/ProgressionBarUI.h"

#include "core/data/DataManager.h"
#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "ui/screens/LevelFacts.h"

namespace UI::ProgressionBar {

using namespace Engine;

void ProgressionBarDot::EnableChild(int index) {
    for (Object* child : Owner().Children()) child->SetActive(child->SiblingIndex() == index);
}

void ProgressionBarUI::OnEnable() {
    Listen(Events::LevelEvents::onLevelStarted, &ScreenUI::HideScreen);
    // Without this, unpausing in the middle of a level would bring the bar back.
    Listen(Events::LevelEvents::onLevelStarted, &ProgressionBarUI::StopShowing);
    Listen(Events::UIEvents::onPause, &ScreenUI::HideScreen);
    Listen(Events::UIEvents::onUnpause, &ProgressionBarUI::Show);
}

void ProgressionBarUI::OnStart() {
    // Has to come before `Show()`, which checks the flag.
    if (IsTutorialLevel()) StopShowing();
    Show();
    ScreenUI::OnStart();

    const auto& progress = Managers::Data::DataManager::Instance()->Progress();
    InitializeImages(progress.LevelTheme());
    InitializeDots(progress.LevelSceneIndex());
}

void ProgressionBarUI::InitializeImages(int theme) {
    if (themeImages.empty()) return;
    // The pictures repeat: with 4 of them, theme 3 shows the last and then the first. A negative
    // theme counts as 0.
    const auto index = static_cast<std::size_t>(std::max(theme, 0));
    currentTheme->sprite = themeImages[index % themeImages.size()].sprite;
    nextTheme->sprite = themeImages[(index + 1) % themeImages.size()].sprite;
}

void ProgressionBarUI::InitializeDots(int sceneIndex) {
    const bool inSpecialMission =
        sceneIndex == kSpecialMissionDot - 1 && CurrentMission() != Enums::MissionType::Defense;
    // The special mission's dot shifts what follows. Scene 4 marks dot 4, or dot 5 during the
    // special mission, and scene 5 marks dot 6.
    const int marked = inSpecialMission || sceneIndex == kSpecialMissionDot ? sceneIndex + 1 : sceneIndex;
    if (!dots) return;

    using enum ProgressionBarDotType;
    for (const Object* child : dots->Children()) {
        const int place = child->SiblingIndex();
        if (auto* dot = child->Get<ProgressionBarDot>()) {
            dot->SetProgressionBarDot(place < marked ? Done : place == marked ? Current : Next);
        }
    }
}

void ProgressionBarUI::Show() {
    if (!_stopShowing) ShowScreen();
}

}  // namespace UI::ProgressionBar
