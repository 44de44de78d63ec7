#include "core/settings/LevelSettings.h"

#include "engine/assets/Fields.h"
#include "engine/base/Format.h"
#include "engine/scene/World.h"

namespace Settings {

using namespace Engine;

namespace {

constexpr Rule kScene{.exists = World::HasScene};
constexpr Rule kRequiredScene{.required = true, .exists = World::HasScene};
// A tutorial whose scene is missing still counts as level 1, which the level flow stands in for and moves on from.
constexpr Rule kTutorial{.required = true};

}  // namespace

void LevelTheme::Describe(Fields& fields) {
    fields("themeName", themeName);
    fields("levels", levels, kScene);
}

void SpecialMission::Describe(Fields& fields) {
    fields("mission", mission, kRequiredScene);
    // Only the other kinds move the count of missions on, so a defence here would be offered after itself for ever.
    if (fields("missionType", missionType, kRequired)) {
        fields.Check(missionType != Enums::MissionType::Defense, "missionType",
                     "is Defense, but a special mission is an Attack, an Escape or a Night");
    }
}

const std::vector<SpecialMission>& LevelSettings::SpecialMissions(Enums::WaveVariant variant) const {
    return IsNightOnly(variant) ? specialMissionsNightOnly : specialMissions7;
}

bool LevelSettings::IsNightOnly(Enums::WaveVariant variant) {
    return variant == Enums::WaveVariant::ImmediateSpecialMission || variant == Enums::WaveVariant::NightMissionOnly;
}

std::string LevelSettings::Unplayable() const {
    if (environments.empty()) return "environments is empty";
    if (levelThemes.empty()) return "levelThemes is empty";
    for (std::size_t i = 0; i < levelThemes.size(); ++i) {
        if (levelThemes[i].levels.empty()) return Format("levelThemes[{0}].levels is empty", i);
    }
    return {};
}

void LevelSettings::Describe(Fields& fields) {
    fields("gameDifficultyVariant", gameDifficultyVariant);
    fields("core", core, kScene);
    fields("tutorial", tutorial, kTutorial);
    fields("levelThemes", levelThemes, kRequired);
    fields("tutorialEasy", tutorialEasy, kScene);
    fields("levelsEasy", levelsEasy, kScene);
    fields("specialMissions7", specialMissions7);
    fields("specialMissionsNightOnly", specialMissionsNightOnly);
    fields("environments", environments, kScene);
    fields("maxFragmentAmount", maxFragmentAmount, {.min = 0, .max = 100'000});
}

}  // namespace Settings
