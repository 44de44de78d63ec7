#include "core/settings/LevelSettings.h"

#include "engine/assets/Fields.h"
#include "engine/scene/World.h"

namespace Settings {

using namespace Engine;

namespace {

constexpr Rule kScene{.exists = World::HasScene};
constexpr Rule kRequiredScene{.required = true, .exists = World::HasScene};

}  // namespace

void LevelTheme::Describe(Fields& fields) {
    fields("themeName", themeName);
    fields("levels", levels, kScene);
}

void SpecialMission::Describe(Fields& fields) {
    fields("mission", mission, kRequiredScene);
    fields("missionType", missionType, kRequired);
}

const std::vector<SpecialMission>& LevelSettings::SpecialMissions(Enums::WaveVariant variant) const {
    return IsNightOnly(variant) ? specialMissionsNightOnly : specialMissions7;
}

bool LevelSettings::IsNightOnly(Enums::WaveVariant variant) {
    return variant == Enums::WaveVariant::ImmediateSpecialMission || variant == Enums::WaveVariant::NightMissionOnly;
}

void LevelSettings::Describe(Fields& fields) {
    fields("gameDifficultyVariant", gameDifficultyVariant);
    fields("core", core, kScene);
    fields("tutorial", tutorial, kRequiredScene);
    fields("levelThemes", levelThemes, kRequired);
    fields("tutorialEasy", tutorialEasy, kScene);
    fields("levelsEasy", levelsEasy, kScene);
    fields("specialMissions7", specialMissions7);
    fields("specialMissionsNightOnly", specialMissionsNightOnly);
    fields("environments", environments, kScene);
    fields("maxFragmentAmount", maxFragmentAmount, {.min = 0, .max = 100'000});
}

}  // namespace Settings
