#include <gmock/gmock.h>

#include "check-content/ContentChecker.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

// That the delivered content is sound is the check-content program's own test. This shows that it could fail.
TEST(ContentCheckerTest, ReportsEveryFaultInOneRunWithItsFileAndField) {
    Tools::ContentChecker checker;
    Assets().Provide("weapons/MachineGun2", R"({"colour": 1, "icon": "nothing", "blueBulletPrefab": "BlueRegular",
        "blueBulletInfo": {"FireRate": 0}, "soundEffects": {"hitSound": "Boing"}, "upgrade": {"fireRatePerUpgrade": 0.5}})");
    Assets().Provide("DevSettings/TroopSettings", R"({"unlockInterval": 0})");
    Assets().Provide(
        "DevSettings/RedTroopLevelSettings",
        R"({"troopLevels": [{"levelRange": {"min": 1, "max": 9}, "randomTroopLevel": {"min": 1, "max": 1}}]})");
    Assets().Provide("DevSettings/LevelSettings", R"({"tutorial": "Tutorial", "environments": ["Noon"],
        "levelThemes": [{"levels": ["Atlantis"]}], "specialMissions7": [{"mission": "Tutorial", "missionType": "Night"}]})");
    Assets().Provide("troops/Forgotten", "{}");
    Templates::Register("Bell", [](Object& bell) { bell.Add<SoundEmitter>("Dong"); });
    World::RegisterScene("Broken", [](Object&) { Templates::Get("Ghost"); });

    const std::vector<std::string> problems = checker.Run();
    for (const char* expected : {
             "weapons/MachineGun2.json: colour is not a known field",
             "weapons/MachineGun2.json: icon names \"nothing\"",
             "weapons/MachineGun2.json: blueBulletPrefab is not a projectile",
             "weapons/MachineGun2.json: blueBulletInfo.FireRate is 0",
             "weapons/MachineGun2.json: soundEffects.hitSound names no sound",
             "weapons/MachineGun2.json: upgrade.fireRatePerUpgrade must be at least 1",
             "TroopSettings.json: unlockInterval is 0",
             "RedTroopLevelSettings.json: troopLevels gives no troop level of 1 or more after level 9",
             "LevelSettings.json: levelThemes[0].levels[0] names \"Atlantis\"",
             "LevelSettings.json: specialMissions7 names \"Tutorial\", which is not a battle of the kind Night",
             "troops/Forgotten.json: is not read by anything",
             "template \"Bell\": there is no sound \"Dong\"",
             "scene \"Broken\": There is no template \"Ghost\"",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
}

TEST(ContentCheckerTest, SurvivesAnEmptyWeaponList) {
    Tools::ContentChecker checker;
    Assets().Provide("DevSettings/WeaponSettings", R"({"machineGuns": []})");
    EXPECT_THAT(checker.Run(),
                testing::Contains(testing::HasSubstr("WeaponSettings.json: machineGuns needs at least")));
}

}  // namespace
