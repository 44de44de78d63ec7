#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/settings/SettingsBase.h"
#include "engine/assets/Asset.h"

namespace Settings {

struct LevelTheme {
    std::string themeName;
    std::vector<std::string> levels;  // scenes, in play order; the level flow expects six

    void Describe(Engine::Fields& fields);
};

struct SpecialMission {
    std::string mission;  // its scene
    Enums::MissionType missionType = Enums::MissionType::Defense;

    void Describe(Engine::Fields& fields);
};

// The scenes of the campaign, in the order in which they are played.
struct LevelSettings : Core::SettingsBase {
    static constexpr std::string_view kPath = "DevSettings/LevelSettings";

    Enums::GameDifficultyVariant gameDifficultyVariant = Enums::GameDifficultyVariant::Control;
    std::string core = "Core";
    std::string tutorial = "Level_K_1";
    std::vector<LevelTheme> levelThemes;  // after the last, the first comes again
    std::string tutorialEasy;
    std::vector<std::string> levelsEasy;
    std::vector<SpecialMission> specialMissions7;  // in the order in which they are offered
    std::vector<SpecialMission> specialMissionsNightOnly;
    std::vector<std::string> environments;  // one is loaded beside each level, each in turn
    int maxFragmentAmount = 2200;

    // The list of special missions that goes with a wave variant.
    const std::vector<SpecialMission>& SpecialMissions(Enums::WaveVariant variant) const;
    static bool IsNightOnly(Enums::WaveVariant variant);

    // What leaves no level to be played, as "field problem"; empty when there is a level and an environment.
    std::string Unplayable() const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
