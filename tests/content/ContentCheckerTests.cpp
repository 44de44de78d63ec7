/*
 * Plants faults in game content and checks that ContentChecker tells them by file and field. Each
 * test makes a checker, provides JSON of its own through Assets().Provide and calls Run, which
 * returns one text per problem. One run can serve a whole table of cases, as long as each case has
 * a file or field to itself. Delivered files are often read, changed in one place by JSON pointer
 * and provided again. Expected texts are sought among whatever else is reported, except for the
 * benchmark's files, which must bring no problem at all.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "check-content/ContentChecker.h"
#include "check-content/WorstAccepted.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

// That the delivered content is sound is the check-content program's own test. This shows that it could fail.
TEST(ContentCheckerTest, ReportsEveryFaultInOneRunWithItsFileAndField) {
    Tools::ContentChecker checker;
    // Six faults of six sorts in one file: an unknown field, a missing icon, a template of the
    // wrong sort, a zero rate, an unknown sound and an upgrade below 1. All must be told, so the
    // checker may not stop at the first one.
    Assets().Provide("weapons/MachineGun2", R"({"colour": 1, "icon": "nothing", "blueBulletPrefab": "BlueRegular",
        "blueBulletInfo": {"FireRate": 0}, "soundEffects": {"hitSound": "Boing"}, "upgrade": {"fireRatePerUpgrade": 0.5}})");
    Assets().Provide("DevSettings/TroopSettings", R"({"unlockInterval": 0})");
    Assets().Provide(
        "DevSettings/RedTroopLevelSettings",
        R"({"troopLevels": [{"levelRange": {"min": 1, "max": 9}, "randomTroopLevel": {"min": 1, "max": 1}}]})");
    // Atlantis exists nowhere, while Tutorial does exist but is no battle of the kind Night; the
    // two need different words.
    Assets().Provide("DevSettings/LevelSettings", R"({"tutorial": "Tutorial", "environments": ["Noon"],
        "levelThemes": [{"levels": ["Atlantis"]}], "specialMissions7": [{"mission": "Tutorial", "missionType": "Night"}]})");
    Assets().Provide("troops/Forgotten", "{}");
    // These two faults sit in objects built by code: one shows in the template's SoundEmitter, the
    // other only when the scene is built and asks for a template that is not there. Run has to
    // come back with a line for it rather than fail.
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

// Each list of the level settings names only scenes of its own kind.
TEST(ContentCheckerTest, RefusesEveryListEntryOfAnotherKind) {
    Tools::ContentChecker checker;
    // Good entries stand among the bad ones, so the expected indexes are places in the whole list:
    // Farm1 at 0 is fine and Startup is told as levels[1]. Attack1 at specialMissions7[0] and Noon
    // at environments[0] fit their lists as well.
    Assets().Provide("DevSettings/LevelSettings", R"({"tutorial": "Core",
        "levelThemes": [{"levels": ["Farm1", "Startup", "Morning", "GunRange", "Farm5", "Farm6"]}],
        "specialMissions7": [{"mission": "Attack1", "missionType": "Attack"}, {"mission": "Noon", "missionType": "Night"},
                             {"mission": "Farm2", "missionType": "Defense"}],
        "specialMissionsNightOnly": [{"mission": "Gallery", "missionType": "Night"},
                                     {"mission": "Farm3", "missionType": "Defense"}],
        "environments": ["Noon", "Farm2", "Core", "Startup", "GunRange"]})");
    const std::vector<std::string> problems = checker.Run();
    for (const char* expected : {
             R"(tutorial names "Core", which is not a level)",
             R"(levelThemes[0].levels[1] names "Startup", which is not a level)",
             R"(levelThemes[0].levels[2] names "Morning", which is not a level)",
             R"(levelThemes[0].levels[3] names "GunRange", which is not a level)",
             R"(specialMissions7[1].mission names "Noon", which is not a level)",
             R"(specialMissionsNightOnly[0].mission names "Gallery", which is not a level)",
             "specialMissions7[2].missionType is Defense, but a special mission is an Attack, an Escape or a Night",
             "specialMissionsNightOnly[1].missionType is Defense, but a special mission is an Attack, an Escape or "
             "a Night",
             R"(environments[1] names "Farm2", which is not an environment)",
             R"(environments[2] names "Core", which is not an environment)",
             R"(environments[3] names "Startup", which is not an environment)",
             R"(environments[4] names "GunRange", which is not an environment)",
         }) {
        // There is no HasSubstr here: the whole text must be equal, file name included, so a
        // change of wording in the checker has to be made here too.
        EXPECT_THAT(problems, testing::Contains(Format("DevSettings/LevelSettings.json: {0}", expected)));
    }
    // Nor is any told again as a battle of the wrong kind.
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("which is not a battle"))));
}

// Joins copies with a comma and a space and puts none in front: Repeated("x", 3) gives x, x, x,
// and 0 times gives an empty text. The result fits both inside a JSON list and inside a single
// wave, whose entries are parted by commas too.
std::string Repeated(const std::string& item, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) list += (i > 0 ? ", " : "") + item;
    return list;
}

// Each of these levels would be lost at once, would never end, or would take more than the machine has.
TEST(ContentCheckerTest, RefusesEveryLevelThatCannotBePlayed) {
    Tools::ContentChecker checker;
    // Puts a battle with one lane together as text. The waves go between the brackets of their
    // list and so bring their own quotes; rest comes after the list of lanes, still inside battle,
    // and so must be empty or begin with a comma, as allies does.
    const auto level = [](const std::string& waves, const std::string& rest) {
        return R"({"battle": {"lanes": [{"path": [[0, 50], [0, 0]], "waves": [)" + waves + "]}]" + rest + "}}";
    };
    // A delivered level with one value replaced, or added to a list at "/-".
    const auto edited = [](const char* level, const char* at, const char* json) {
        // Works on a parsed copy and returns text, which may be provided under another level's
        // name: Escape1 is edited twice, and the second text goes in as Escape2, which lets both
        // be checked in one run.
        nlohmann::json file = nlohmann::json::parse(*ReadAssetFile(Format("levels/{0}.json", level)));
        file[nlohmann::json::json_pointer(at)] = nlohmann::json::parse(json);
        return file.dump();
    };
    const std::string ally = R"({"unit": "BlueRegular", "at": [0, 2]})";
    const std::string allies = R"(, "groups": [)" + ally + "]";
    // A few of these make a huge battle, as units are added up by their count and not by the
    // number of groups: 4000 of them and the one Tank are 4000 * 1000 + 1 = 4000001 units, and 50
    // of them 50001.
    const std::string thousand = R"({"unit": "BlueRegular", "count": 1000, "at": [0, 2]})";
    // Each case takes a level name of its own, because providing the same name again would replace
    // the text before it. The first three reach the same fault by different ways: an empty list of
    // groups, no list, and a list with enemies alone. The next three have a wave with no unit in
    // it: an empty text, a count of 0 and a wait by itself.
    const struct {
        const char* level;
        std::string json;
        // Only part of the reported text has to match. The Attack1 case lies just past its limit:
        // rests of 120 + 120 + 15 = 255 s, about 44 s of walking and some 3 s for the column to
        // leave come to about 303 s, against the 300 s allowed.
        const char* problem;
    } cases[] = {
        {"Farm1", level(R"("Tank")", R"(, "groups": [])"), "levels/Farm1.json: battle.groups needs a group of allies"},
        {"Farm2", level(R"("Tank")", ""), "levels/Farm2.json: battle.groups needs a group of allies"},
        {"Farm3", level(R"("Tank")", R"(, "groups": [{"unit": "RedRegular", "at": [0, 2]}])"),
         "levels/Farm3.json: battle.groups needs a group of allies"},
        {"Farm4", level(R"("Tank", "")", allies), "levels/Farm4.json: battle.lanes[0].waves[1] has no unit"},
        {"Farm5", level(R"("0 RedRegular")", allies), "levels/Farm5.json: battle.lanes[0].waves[0] has no unit"},
        {"Farm6", level(R"("wait 120")", allies), "levels/Farm6.json: battle.lanes[0].waves[0] has no unit"},
        {"Desert1", level(R"("Tank")", R"(, "groups": [)" + Repeated(thousand, 4000) + "]"),
         "levels/Desert1.json: battle has 4000001 units"},
        {"Desert2", level(R"("Tank")", R"(, "groups": [)" + Repeated(thousand, 50) + "]"),
         "levels/Desert2.json: battle has 50001 units"},
        {"Desert3",
         R"({"battle": {"lanes": [)" + Repeated(R"({"path": [[0, 50], [0, 0]], "waves": ["Tank"]})", 4000) + "]" +
             allies + "}}",
         "levels/Desert3.json: battle.lanes are 4000"},
        {"Desert4",
         R"({"battle": {"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["Tank"], "rests": [)" +
             Repeated(R"({"at": 0.5, "seconds": 120})", 4000) + "]}]" + allies + "}}",
         "levels/Desert4.json: battle.lanes rest 4000 times"},
        // Landmarks where the column would board the helicopter, round the end of a defence's lane, and where those
        // whom boats and aircraft put down make for.
        {"Escape1", edited("Escape1", "/terrain/landmarks/0/at", "[-2, 60]"),
         R"(levels/Escape1.json: battle.lanes[0].path cannot be walked from its start to its end: "Mesa" at [-2, 60] )"
         "keeps its walkers 6 m from its end"},
        {"Escape2", edited("Escape1", "/terrain/landmarks/-", R"({"model": "Barn", "at": [-2, 60], "scale": 10})"),
         R"(levels/Escape2.json: battle.lanes[0].path cannot be walked from its start to its end: "Barn" at [-2, 60])"},
        {"Desert5",
         edited("Farm1", "/terrain/landmarks",
                R"([{"model": "Barn", "at": [0, 21], "yaw": 90, "scale": 2}, {"model": "Barn", "at": [0, 1], "yaw": 90,
                    "scale": 2}, {"model": "Barn", "at": [10, 11], "scale": 2}, {"model": "Barn", "at": [-10, 11],
                    "scale": 2}])"),
         R"(levels/Desert5.json: battle.lanes[0].path cannot be walked from its start to its end: "Barn" at [0, 21])"},
        {"Snow1", edited("Snow1", "/terrain/landmarks/-", R"({"model": "Barn", "at": [-3, 11], "scale": 10})"),
         "levels/Snow1.json: battle.lanes[0].path cannot be walked from where its boats land to its end"},
        {"Snow4", edited("Snow4", "/terrain/landmarks/-", R"({"model": "Barn", "at": [-7, 9], "scale": 10})"),
         "levels/Snow4.json: battle.lanes[0].path cannot be walked from where its aircraft set troops down to its end"},
        // The delivered roster's 12 allies leave 0.3 s apart, whatever the gap, and walk 115 m at 2.6 m/s besides.
        {"Attack1",
         R"({"battle": {"mission": "Attack", "lanes": [{"path": [[0, -62], [6, -5], [-2, 52]], "gap": 0, "rests": [
             {"at": 0.3, "seconds": 120}, {"at": 0.5, "seconds": 120}, {"at": 0.7, "seconds": 15}]}],
             "groups": [{"unit": "RedRegular", "at": [0, 30]}]}})",
         "levels/Attack1.json: battle.mission needs allies who march to the end of the lane in 300 s at most, but the "
         "column takes 303 s"},
    };
    for (const auto& each : cases) Assets().Provide(Format("levels/{0}", each.level), each.json);
    const std::vector<std::string> problems = checker.Run();
    for (const auto& each : cases) EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(each.problem)));
}

// Delivered levels with water where the allies stand, or allies outside a column that marches.
TEST(ContentCheckerTest, RefusesLevelsWhoseAlliesCanNeitherStandNorEnd) {
    Tools::ContentChecker checker;
    const auto changed = [](const std::string& level, const std::string& at, const char* json) {
        nlohmann::json file = nlohmann::json::parse(*ReadAssetFile("levels/" + level + ".json"));
        file[nlohmann::json::json_pointer(at)] = nlohmann::json::parse(json);
        Assets().Provide("levels/" + level, file.dump());
    };
    // The river runs along z = 0 and is 30 wide, so it takes in the allies' group, the squad and
    // the end of the lane, which gives three lines for Farm1. The sea in Farm2 covers the place
    // where its lane starts.
    changed("Farm1", "/terrain/waters", R"([{"kind": "River", "points": [[-100, 0], [100, 0]], "width": 30}])");
    changed("Farm2", "/terrain/waters", R"([{"kind": "Sea", "points": [[30, -100], [30, 100]]}])");
    // Appended by /-, so the expected index is the number of groups delivered: 9 for Escape1 and
    // 14 for Attack1. Adding a group to either file moves these numbers.
    changed("Escape1", "/battle/groups/-", R"({"unit": "BlueRegular", "count": 3, "at": [20, -50]})");
    changed("Attack1", "/battle/groups/-", R"({"unit": "BlueRegular", "count": 3, "at": [20, -50]})");
    // Replaces the whole list, so the ally is targets[0]; the next call appends to a list of one,
    // so there it is targets[1].
    changed("Escape2", "/battle/targets", R"([{"unit": "BlueRegular", "count": 3, "at": [20, -50]}])");
    changed("Tutorial", "/battle/targets/-", R"({"unit": "BlueSniper", "at": [-6, 27]})");
    const std::vector<std::string> problems = checker.Run();
    for (const char* expected : {
             "levels/Farm1.json: battle.groups[0].at puts 7 of its 7 allies in the water",
             "levels/Farm1.json: battle.squad is in the water",
             "levels/Farm1.json: battle.lanes[0].path ends in the water",
             "levels/Farm2.json: battle.lanes[0].path starts in the water",
             "levels/Escape1.json: battle.groups[9].unit \"BlueRegular\" is an ally, but where the allies march",
             "levels/Attack1.json: battle.groups[14].unit \"BlueRegular\" is an ally",
             "levels/Escape2.json: battle.targets[0].unit \"BlueRegular\" is an ally, but targets are enemies",
             "levels/Tutorial.json: battle.targets[1].unit \"BlueSniper\" is an ally",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
    // An ally in the water is told as being in the water, and not a second time as having no
    // ground under it.
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("nothing to walk on"))));
}

// What a hostile file asks for is refused before it takes time to build, and no unit comes in but by a wave or a group.
TEST(ContentCheckerTest, RefusesLevelsThatAskForTooMuchOrBringUnitsInOtherwise) {
    Tools::ContentChecker checker;
    // Hands a parsed Farm1 to the change and returns the changed text. The cases are all built
    // before the first Provide of this test, so each starts from the same level and keeps its 7
    // allies unless it changes them; they appear in the sums below.
    const auto farm1 = [](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json level = nlohmann::json::parse(*ReadAssetFile("levels/Farm1.json"));
        change(level);
        return level.dump();
    };
    // The return type is spelled out as a reference; with a plain deduced type the lambda would
    // return a copy and the changes would be lost.
    const auto& lane = [](nlohmann::json& level) -> nlohmann::json& { return level["battle"]["lanes"][0]; };
    const struct {
        const char* level;
        std::string json;
        const char* problem;
    } cases[] = {
        {"Farm1", farm1([](nlohmann::json& level) {
             for (int i = 0; i < 4096; ++i) {
                 // A grid of 64 by 64 points 2 m apart: i = 65 gives x = 1 * 2 - 60 = -58 and z =
                 // -58 as well. Each row is only 1 m long and counts as one piece, so 4096 rows
                 // are 4096 pieces.
                 const float x = static_cast<float>(i % 64 * 2 - 60), z = static_cast<float>(i / 64 * 2 - 60);
                 level["terrain"]["rows"].push_back({{"model", "HayBale"}, {"from", {x, z}}, {"to", {x + 1, z}}});
             }
         }),
         "levels/Farm1.json: terrain.rows place 4096 pieces of scenery"},
        {"Farm2", farm1([](nlohmann::json& level) {
             level["terrain"]["plots"] = nlohmann::json::array();
             for (int i = 0; i < 4096; ++i) {
                 level["terrain"]["plots"].push_back(
                     {{"at", {i % 64 * 4 - 128, i / 64 * 4 - 128}}, {"size", {100, 100}}});
             }
         }),
         "levels/Farm2.json: terrain.plots are 4096"},
        {"Farm3", farm1([](nlohmann::json& level) {
             for (int river = 0; river < 12; ++river) {
                 nlohmann::json points;
                 // Every second point is 1 m off, which makes a zigzag. The points of all waters
                 // are added up: 12 rivers of 4096 points are 49152.
                 for (int i = 0; i < 4096; ++i) points.push_back({i * 0.12f - 250, 80 + river * 15 + i % 2});
                 level["terrain"]["waters"].push_back({{"points", points}});
             }
         }),
         "levels/Farm3.json: terrain.waters have 49152 points in all"},
        {"Farm4", farm1([](nlohmann::json& level) {
             level["props"].push_back({{"prop", "Tank"}, {"at", {0, 20}}});
         }),
         "levels/Farm4.json: props[3].prop names \"Tank\", which is not a prop"},
        {"Farm5", farm1([&](nlohmann::json& level) { lane(level)["waves"] = {"10 BlueRegular"}; }),
         "levels/Farm5.json: battle.lanes[0].waves[0] \"10 BlueRegular\" names an ally, but a wave names enemies"},
        {"Farm6", farm1([&](nlohmann::json& level) {
             // With a gap of 10 s, 993 enemies need 992 gaps, some 9920 s. The 993 and the 7
             // allies come to 1000, the highest number of units allowed, so, special enemies
             // aside, it is the time that goes too far.
             lane(level)["gap"] = 10;
             lane(level)["waves"] = {"993 RedRegular"};
         }),
         "levels/Farm6.json: battle.lanes[0].waves[0] takes"},
        {"Desert1", farm1([&](nlohmann::json& level) {
             lane(level)["waves"] = nlohmann::json::array();
             for (int i = 0; i < 993; ++i) lane(level)["waves"].push_back("1 RedRegular");
         }),
         "levels/Desert1.json: battle.lanes[0].waves are 993"},
        // At levels 31 to 40 each batch of infantry brings five special enemies, and a gap of 0 sends them all at once.
        {"Desert2", farm1([](nlohmann::json& level) {
             // Six lanes of 83 + 82 enemies are 990, each listed by itself and so a batch of its
             // own. At five special enemies to a batch that adds 4950, and with the 7 allies the
             // sum is 990 + 4950 + 7 = 5947.
             level["battle"]["lanes"] = nlohmann::json::array();
             for (int i = 0; i < 6; ++i) {
                 level["battle"]["lanes"].push_back(
                     {{"path", {{i * 6 - 15, 50}, {i * 2 - 5, 11}}},
                      {"gap", 0},
                      {"waves", {Repeated("RedRegular", 83), Repeated("RedRegular", 82)}}});
             }
         }),
         "levels/Desert2.json: battle has 5947 units in its waves, groups and targets, counting the passengers of its "
         "vehicles and the 4950 special enemies of levels 31 to 40 in DevSettings/TroopSettings.json, but a level may "
         "have at most 1000"},
        {"Desert3", farm1([](nlohmann::json& level) {
             // Shows that passengers count: 4 lanes of 50 trucks with six aboard each are 4 * 50 *
             // 7 = 1400 units, and the 7 allies make 1407. Without the passengers it would be 207,
             // well under the 1000 allowed.
             level["battle"]["lanes"] = nlohmann::json::array();
             for (int i = 0; i < 4; ++i) {
                 level["battle"]["lanes"].push_back(
                     {{"path", {{i * 8 - 12, 50}, {i * 2 - 3, 11}}}, {"waves", {"50 Truck"}}});
             }
         }),
         "levels/Desert3.json: battle has 1407 units in its waves, groups and targets, counting the passengers"},
        {"Desert4", farm1([](nlohmann::json& level) {
             level["props"] = nlohmann::json::array();
             for (int i = 0; i < 100; ++i)
                 level["props"].push_back({{"prop", "Props/AirDropSpawner"}, {"at", {0, 19}}});
         }),
         "levels/Desert4.json: props place 100 air-drop spawners, but a level may have at most 4"},
    };
    for (const auto& each : cases) Assets().Provide(Format("levels/{0}", each.level), each.json);
    nlohmann::json regular = nlohmann::json::parse(*ReadAssetFile("troops/Regular.json"));
    // This is above 0, so the ally does walk, but a metre takes 1000 s and the Escape1 column can
    // no longer arrive within 300 s. The exact time is left out of the expected text.
    regular["blueMoveSpeed"] = 0.001;
    Assets().Provide("troops/Regular", regular.dump());
    nlohmann::json powerups = nlohmann::json::parse(*ReadAssetFile("DevSettings/PowerupSettings.json"));
    powerups["timeBetweenAirDropSpawn"] = 0.1;
    powerups["landMineCountPerPath"] = {100, 100};
    Assets().Provide("DevSettings/PowerupSettings", powerups.dump());

    const std::vector<std::string> problems = checker.Run();
    for (const auto& each : cases) EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(each.problem)));
    EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(
                              "levels/Escape1.json: battle.mission needs allies who march to the end of the lane in "
                              "300 s at most, but the column takes")));
    for (const char* expected : {"timeBetweenAirDropSpawn is 0.1, but must be at least 2",
                                 "landMineCountPerPath[1] is 100, but must be at most 12"}) {
        EXPECT_THAT(problems, testing::Contains(Format("DevSettings/PowerupSettings.json: {0}", expected)));
    }
}

// Allies that cannot live or cannot march leave every defence or every march lost.
TEST(ContentCheckerTest, RefusesAlliesThatCannotFight) {
    Tools::ContentChecker checker;
    nlohmann::json regular = nlohmann::json::parse(*ReadAssetFile("troops/Regular.json"));
    // Both values are 0 at once, and each must be told for itself. The missing health is also told
    // where the ally is used: for the group in Farm1 and, for Attack1, in the roster its marchers
    // come from.
    regular["blueMaxHP"] = 0;
    regular["blueMoveSpeed"] = 0;
    Assets().Provide("troops/Regular", regular.dump());
    const std::vector<std::string> problems = checker.Run();
    for (const char* expected : {
             "troops/Regular.json: blueMaxHP must be at least 1 for the ally \"BlueRegular\"",
             "troops/Regular.json: blueMoveSpeed must be above 0 for the ally \"BlueRegular\"",
             "levels/Farm1.json: battle.groups[0].unit \"BlueRegular\" has a blueMaxHP of 0",
             "levels/Attack1.json: battle.mission needs allies who march, but in DevSettings/TroopSettings.json "
             "troopList[0].blueSoldierPrefab \"BlueRegular\" has a blueMaxHP of 0",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
}

// A roster that would send allies, props or vehicles down the enemies' lanes, march with a troop that never walks, or
// list a troop that brings nobody.
TEST(ContentCheckerTest, RefusesRostersThatSendTheWrongUnits) {
    Tools::ContentChecker checker;
    nlohmann::json roster = nlohmann::json::parse(*ReadAssetFile("DevSettings/TroopSettings.json"));
    // The delivered list has one troop, so these two become troopList[1] and troopList[2]. The
    // first is a unit that never walks, the second is listed with a count of 0.
    roster["troopList"].push_back({{"blueSoldierPrefab", "BlueTowerGunner"}, {"count", 1}});
    roster["troopList"].push_back({{"blueSoldierPrefab", "BlueSniper"}, {"count", 0}});
    // RedShotgun at 0 is a fitting enemy, so the expected lines begin at index 1. The others fail
    // in different ways: an ally, a prop, a vehicle and an enemy who does not walk.
    roster["specialEnemyTroops"][0]["redSoldiers"] = {"RedShotgun", "BlueRegular", "Props/GasTankBig", "Truck",
                                                      "RedTowerGunner"};
    roster["specialEnemyTroops"][3]["soldiersHardLevel"].push_back("BlueRPG");
    Assets().Provide("DevSettings/TroopSettings", roster.dump());
    nlohmann::json gunner = nlohmann::json::parse(*ReadAssetFile("troops/TowerGunner.json"));
    gunner["blueMoveSpeed"] = 3;  // which quiets the complaint about its speed, but does not make it walk
    Assets().Provide("troops/TowerGunner", gunner.dump());

    const std::vector<std::string> problems = checker.Run();
    for (const char* expected : {
             R"(specialEnemyTroops[0].redSoldiers[1] names "BlueRegular", which is not an enemy who walks)",
             R"(specialEnemyTroops[0].redSoldiers[2] names "Props/GasTankBig", which is not an enemy)",
             R"(specialEnemyTroops[0].redSoldiers[3] names "Truck", which is not an enemy)",
             R"(specialEnemyTroops[0].redSoldiers[4] names "RedTowerGunner", which is not an enemy)",
             R"(specialEnemyTroops[3].soldiersHardLevel[2] names "BlueRPG", which is not an enemy)",
             R"(troopList[1].blueSoldierPrefab names "BlueTowerGunner", who fights where it is put and never walks)",
             "troopList[2].count is 0, but must be at least 1",
         }) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(Format("TroopSettings.json: {0}", expected))));
    }
    EXPECT_THAT(problems, testing::Contains("levels/Escape1.json: battle.mission needs allies who march, but in "
                                            "DevSettings/TroopSettings.json troopList[1].blueSoldierPrefab "
                                            "\"BlueTowerGunner\" never walks"));
}

TEST(ContentCheckerTest, RefusesMarchesWithNobodyToMarch) {
    Tools::ContentChecker checker;
    // An object with no troopList at all is treated like one with an empty list, so the march has
    // nobody and the text says empty.
    Assets().Provide("DevSettings/TroopSettings", "{}");
    EXPECT_THAT(checker.Run(), testing::Contains(testing::HasSubstr(
                                   "levels/Attack1.json: battle.mission needs allies who march, but in "
                                   "DevSettings/TroopSettings.json troopList is empty")));
}

// The benchmark WorstAccepted measures nothing once its level or its tuning files are refused.
TEST(ContentCheckerTest, AcceptsTheWorstThatTheBenchmarkPlays) {
    Tools::ContentChecker checker;
    for (const auto& [path, json] : Tools::WorstAccepted::Files()) Assets().Provide(path, json);
    // Here any problem at all fails the test, so a limit tightened below what the benchmark uses
    // shows up at once.
    EXPECT_THAT(checker.Run(), testing::IsEmpty());
}

TEST(ContentCheckerTest, SurvivesAnEmptyWeaponList) {
    Tools::ContentChecker checker;
    Assets().Provide("DevSettings/WeaponSettings", R"({"machineGuns": []})");
    // Run has to return for this check to be reached, so an empty list must not make the checker
    // fail on a first gun it takes for granted.
    EXPECT_THAT(checker.Run(),
                testing::Contains(testing::HasSubstr("WeaponSettings.json: machineGuns needs at least")));
}

// The store's lists are told what they lack or hold too many of, in words that cannot be taken for their sounds.
TEST(ContentCheckerTest, HoldsTheStoresListsBetweenOneAndWhatItOffers) {
    // One entry repeated is enough, because only the length is at issue; a machine gun may even
    // fill the list of missiles. 21 is one above the 20 allowed, and 4096 is far above.
    const std::string gun = R"("weapons/MachineGun1")", crosshair = R"({"sprite": "crosshair-1"})";
    const struct {
        std::string settings;
        std::vector<std::string> problems;
    } cases[] = {
        {R"({"machineGuns": [], "crosshairs": []})",
         {"machineGuns needs at least one entry", "crosshairs needs at least one entry"}},
        {R"({"machineGuns": [)" + Repeated(gun, 21) + R"(], "missiles": [)" + Repeated(gun, 4096) +
             R"(], "crosshairs": [)" + Repeated(crosshair, 21) + "]}",
         {"machineGuns has 21 entries, but may have at most 20", "missiles has 4096 entries, but may have at most 20",
          "crosshairs has 21 entries, but may have at most 20"}},
    };
    for (const auto& each : cases) {
        Tools::ContentChecker checker;
        Assets().Provide("DevSettings/WeaponSettings", each.settings);
        const std::vector<std::string> problems = checker.Run();
        for (const std::string& problem : each.problems) {
            EXPECT_THAT(problems,
                        testing::Contains(testing::StartsWith("DevSettings/WeaponSettings.json: " + problem)));
        }
        EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("sound entry"))));
    }
}

// Tuning past what the game can play keeps its default and is told, by file and field.
TEST(ContentCheckerTest, RefusesTuningOutsideThePlayableRanges) {
    Tools::ContentChecker checker;
    // Several cases share a file, which the loop below has to bring together. A field is written
    // with slashes and its problem with dots, so /blueBulletInfo/Speed is told as
    // blueBulletInfo.Speed.
    const struct {
        const char* file;
        const char* field;  // a JSON pointer
        const char* value;
        const char* problem;
    } cases[] = {
        {"DevSettings/PlayerController", "/radius", "600", "radius is 600, but must be at most 100"},
        {"DevSettings/PlayerController", "/height", "5", "height is 5, but must be at least 30"},
        {"DevSettings/PlayerController", "/zoomX1", "170", "zoomX1 is 170, but must be at most 90"},
        {"DevSettings/PlayerController", "/sensitivity2x", "0.01", "sensitivity2x is 0.01, but must be at least 0.25"},
        {"DevSettings/PlayerController", "/cameraShakeMedium/tween/duration", "60",
         "cameraShakeMedium.tween must end within 5 s"},
        {"DevSettings/DevSettings", "/slowMotionDuration", "100", "slowMotionDuration is 100, but must be at most 1"},
        {"DevSettings/WeaponSettings", "/missileSpecial/cooldownMultiplier", "0.01",
         "missileSpecial.cooldownMultiplier is 0.01, but must be at least 0.1"},
        {"weapons/MachineGun1", "/timeBeforeOverheat", "0.1", "timeBeforeOverheat is 0.1, but must be at least 1"},
        {"weapons/MachineGun1", "/blueBulletInfo/Speed", "20", "blueBulletInfo.Speed is 20, but must be at least 40"},
        {"weapons/Missile1", "/cooldown", "0.01", "cooldown is 0.01, but must be at least 0.25"},
        {"troops/Regular", "/randomSpeed", "[40, 60]", "randomSpeed[1] is 60, but must be at most 10"},
        {"troops/ZombieBrute", "/redMaxHP", "10000", "redMaxHP is 10000, but must be at most 2000"},
        {"troops/guns/Rifle", "/blueBulletInfo/VisualRange", "1000",
         "blueBulletInfo.VisualRange is 1000, but must be at most 40"},
    };
    // One document per file, collected before anything is provided: the 13 cases touch 8 files,
    // and five of them change PlayerController. Provided one by one, each would replace the last
    // and only its own change would be left.
    std::map<std::string, nlohmann::json> files;
    for (const auto& each : cases) {
        // An entry that is already there is kept by try_emplace, so the file parsed again for a
        // later case is thrown away and the earlier changes stay. References into a std::map stay
        // valid while more files are inserted.
        nlohmann::json& file =
            files.try_emplace(each.file, nlohmann::json::parse(*ReadAssetFile(Format("{0}.json", each.file))))
                .first->second;
        file[nlohmann::json::json_pointer(each.field)] = nlohmann::json::parse(each.value);
    }
    for (const auto& [path, file] : files) Assets().Provide(path, file.dump());
    const std::vector<std::string> problems = checker.Run();
    for (const auto& each : cases) {
        EXPECT_THAT(problems, testing::Contains(testing::StartsWith(Format("{0}.json: {1}", each.file, each.problem))));
    }
}

}  // namespace
