/*
 * Prepares and shows the screen that announces a special mission between levels. On start it takes
 * the saved mission counts and the wave variant, and the buttons, colour, title and icon all
 * follow from those two. Showing is separate: it waits for `onTroopUnlockHide`, which the troop
 * unlock screen raises when a special mission comes next. Playing and finishing the video lead to
 * the mission, skipping leads to the ordinary next level.
 */
#include "ui/endlevel/SpecialMissionScreenUI.h"

#include <span>

#include "core/data/DataManager.h"
#include "core/events/UIEvents.h"
#include "core/managers/ThemeProgressionManager.h"
#include "core/settings/LevelSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "ui/screens/LevelFacts.h"

namespace UI {

using namespace Engine;
using Enums::MissionType;
using Events::UIEvents;
using Settings::LevelSettings;

namespace {

// An empty span also stands for settings that did not load, so callers need to check only for
// emptiness.
std::span<const Settings::SpecialMission> MissionsOnOffer(Enums::WaveVariant variant) {
    const Asset<LevelSettings> levels = LoadAsset<LevelSettings>(LevelSettings::kPath);
    if (!levels) return {};
    return levels->SpecialMissions(variant);
}

}  // namespace

void SpecialMissionScreenUI::OnEnable() { Listen(UIEvents::onTroopUnlockHide, &SpecialMissionScreenUI::Show); }

void SpecialMissionScreenUI::OnStart() {
    ScreenUI::OnStart();
    _specialMissiondata = Managers::Data::DataManager::Instance()->LoadSpecialMissionProgress();
    _waveVariant = Managers::ThemeProgressionManager::Instance()->WaveVariant();
    SetButton();
    Init();
}

long long SpecialMissionScreenUI::SpecialMissionCounter() const {
    // The cast on the first operand makes both additions run in 64 bits, so large counts cannot
    // overflow.
    return static_cast<long long>(_specialMissiondata.NightLevelCount()) + _specialMissiondata.EscapeLevelCount() +
           _specialMissiondata.AttackLevelCount();
}

int SpecialMissionScreenUI::SpecialMissionIndex() const {
    const auto count = std::ssize(MissionsOnOffer(_waveVariant));
    // The list repeats: with 3 missions on offer and 4 played, 4 % 3 gives index 1. An empty list
    // would divide by zero, and a negative counter would give a negative index.
    return count > 0 ? static_cast<int>(std::max(SpecialMissionCounter(), 0LL) % count) : 0;
}

void SpecialMissionScreenUI::SetButton() {
    const bool inOrdinaryLevel = CurrentMission() == MissionType::Defense;
    // Free in two cases: nothing has been played yet, or the variant is the immediate one and the
    // level just played was an ordinary one.
    const bool isFree = (inOrdinaryLevel && _waveVariant == Enums::WaveVariant::ImmediateSpecialMission) ||
                        SpecialMissionCounter() == 0;
    playButton->Owner().SetActive(isFree);
    adButton->Owner().SetActive(!isFree);
}

void SpecialMissionScreenUI::Init() {
    // These variants return before the mission list is read, so their title stays empty.
    if (LevelSettings::IsNightOnly(_waveVariant)) {
        SetIcon(Icon::Variant);
        header->text.clear();
        panel->color = green;
        return;
    }
    panel->color = black;
    const auto missions = MissionsOnOffer(_waveVariant);
    // `SpecialMissionIndex()` returns 0 for an empty list too, which would read past its end.
    if (missions.empty()) return;
    switch (missions[SpecialMissionIndex()].missionType) {
        case MissionType::Attack: return Announce("Attack", _specialMissiondata.AttackLevelCount(), Icon::Attack);
        case MissionType::Escape: return Announce("Escape", _specialMissiondata.EscapeLevelCount(), Icon::Escape);
        case MissionType::Night: return Announce("Night", _specialMissiondata.NightLevelCount(), Icon::Night);
        case MissionType::Defense: return;
    }
}

void SpecialMissionScreenUI::Announce(std::string_view mission, int played, Icon icon) {
    // Counts from one: with 2 attack missions played the title is "Attack 3".
    header->text = Format("{0} {1}", mission, played + 1LL);
    SetIcon(icon);
}

void SpecialMissionScreenUI::SetIcon(Icon icon) {
    // The values of `Icon` are child positions, so the enum and the children must keep the same
    // order: `Escape` is 1 and shows the second child.
    for (Object* child : icons->Children()) child->SetActive(child->SiblingIndex() == static_cast<int>(icon));
}

void SpecialMissionScreenUI::LoadNextLevel() {
    // `exchange` returns the old value, so only the first call gets through. `SkipLevel()` shares
    // the flag, which keeps two loads from being requested.
    if (!std::exchange(_clicked, true)) UIEvents::NextSpecialMission();
}

void SpecialMissionScreenUI::SkipLevel() {
    if (!std::exchange(_clicked, true)) UIEvents::NextLevelLoad();
}

}  // namespace UI
