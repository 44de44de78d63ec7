#include "check-content/WorstAccepted.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "content/scenes/LevelLimits.h"
#include "core/settings/PowerupSettings.h"
#include "core/settings/WeaponSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/math/Math.h"

namespace Tools::WorstAccepted {

using namespace Content::LevelLimits;
using Engine::Format;
using nlohmann::json;

namespace {

using Settings::PowerupSettings;

// Each tuning value that bears on the cost of a battle, at the costlier end of its range (docs/content.md lists them).
// A value that gains a range gets a row here. The level's units are regulars and tanks, and a new player's guns are
// the first of each list.
const struct {
    const char* file;
    const char* field;  // a JSON pointer
    json value;
} kTuning[] = {
    // The most of the field in view, shaking as long as a shake may.
    {"DevSettings/PlayerController", "/radius", 100},
    {"DevSettings/PlayerController", "/height", 100},
    {"DevSettings/PlayerController", "/zoomX1", 90},
    {"DevSettings/PlayerController", "/zoomX2", 90},
    {"DevSettings/PlayerController", "/zoomX3", 90},
    {"DevSettings/PlayerController", "/cameraShakeWeak", {{"strength", 10}, {"tween", {{"duration", 5}}}}},
    {"DevSettings/PlayerController", "/cameraShakeMedium", {{"strength", 10}, {"tween", {{"duration", 5}}}}},
    // Slow motion as long by the wall as it may be.
    {"DevSettings/DevSettings", "/slowMotionTimeScale", 0.2},
    {"DevSettings/DevSettings", "/slowMotionDuration", 1},
    // Special rounds whose blasts reach farthest and come back soonest, but kill no sooner.
    {"DevSettings/WeaponSettings", "/machineGunSpecial/radiusMultiplier", 10},
    {"DevSettings/WeaponSettings", "/machineGunSpecial/cooldownMultiplier", 0.1},
    {"DevSettings/WeaponSettings", "/missileSpecial/radiusMultiplier", 10},
    {"DevSettings/WeaponSettings", "/missileSpecial/cooldownMultiplier", 0.1},
    // The player's guns fire as fast and as long as they may, their shots as slow, so that most are in the air. Their
    // blasts keep the delivered radius: one of 20 m lands on the squad whenever the bot shoots at what reaches it, and
    // the level is lost long before its last wave.
    {"weapons/MachineGun1", "/blueBulletInfo/FireRate", 100},
    {"weapons/MachineGun1", "/blueBulletInfo/FireRateLimit", 100},
    {"weapons/MachineGun1", "/blueBulletInfo/Speed", 40},
    {"weapons/MachineGun1", "/timeBeforeOverheat", 60},
    {"weapons/MachineGun1", "/overheatCooldownDelay", 0},
    {"weapons/MachineGun1", "/overheatCooldown", 0.001},
    {"weapons/Missile1", "/cooldown", 0.25},
    {"weapons/Missile1", "/blueBulletInfo/Speed", 40},
    // Units that sense and alert the most others, live longest, and lie longest once fallen.
    {"troops/guns/Rifle", "/blueBulletInfo/VisualRange", 40},
    {"troops/guns/Rifle", "/blueBulletInfo/ShootingRange", 40},
    {"troops/guns/Rifle", "/redBulletInfo/VisualRange", 40},
    {"troops/guns/Rifle", "/redBulletInfo/ShootingRange", 40},
    {"troops/Regular", "/randomSpeed", {10, 10}},
    {"troops/Regular", "/blueMoveSpeed", 10},
    {"troops/Regular", "/blueMaxHP", 2000},
    {"troops/Regular", "/redMaxHP", 2000},
    {"troops/Regular", "/hitAwarenessRange", 25},
    {"troops/Regular", "/fadeDelay", 30},
    {"troops/Regular", "/fadeDuration", 10},
    // Air drops as often and as full as they may be.
    {"DevSettings/PowerupSettings", "/enablePowerupsSpawn", true},
    {"DevSettings/PowerupSettings", "/timeBetweenAirDropSpawn", PowerupSettings::kShortestAirDropTime},
    {"DevSettings/PowerupSettings",
     "/landMineCountPerPath",
     {PowerupSettings::kMostLaneDrops, PowerupSettings::kMostLaneDrops}},
    {"DevSettings/PowerupSettings",
     "/missileDropCountPerPath",
     {PowerupSettings::kMostLaneDrops, PowerupSettings::kMostLaneDrops}},
};

// A point `radius` metres from the camp, `degrees` clockwise from straight ahead.
json Polar(float radius, float degrees) {
    const float angle = Engine::Radians(degrees);
    return {std::round(radius * std::sin(angle) * 10) / 10, std::round(radius * std::cos(angle) * 10) / 10};
}

// Evenly from `first` to `last`.
float Spread(int i, int count, float first, float last) {
    return count == 1 ? first : first + (last - first) * static_cast<float>(i) / static_cast<float>(count - 1);
}

// ---- The ground: every list at its limit, round the field and out of the lanes' way

json Waters() {
    json waters = json::array();
    const int points = kMostWaterPoints / kMostWaters;
    for (int i = 0; i < kMostWaters; ++i) {
        const float x = i % 2 == 0 ? -100 : 100, z = Spread(i / 2, kMostWaters / 2, -90, 60);
        json lake{{"kind", "Lake"}, {"width", 6}, {"points", json::array()}};
        for (int p = 0; p < points; ++p) {
            const float turn = 2 * Engine::kPi * static_cast<float>(p) / static_cast<float>(points);
            lake["points"].push_back({x + 4 * std::cos(turn), z + 4 * std::sin(turn)});
        }
        waters.push_back(lake);
    }
    return waters;
}

json Plots() {
    json plots = json::array();
    const float side = std::floor(std::sqrt(kMostPlotArea / static_cast<float>(kMostPlots)) * 10) / 10;
    const char* covers[] = {"Wheat", "Greens", "Ploughed", "Paved"};
    for (int i = 0; i < kMostPlots; ++i) {
        const float x = Spread(i % 8, 8, -105, 105), z = Spread(i / 8, kMostPlots / 8, -110, -50);
        plots.push_back({{"cover", covers[i % 4]}, {"at", {x, z}}, {"size", {side, side}}});
    }
    return plots;
}

json Landmarks() {
    json landmarks = json::array();
    const char* models[] = {"Windmill", "Barn", "Silo", "Cottage", "Oak", "Tractor", "Well", "Haystack", "Poplar"};
    for (int i = 0; i < kMostLandmarks; ++i) {
        const int perRing = (kMostLandmarks + 1) / 2;
        const float radius = i < perRing ? 88 : 104;
        landmarks.push_back({{"model", models[i % std::size(models)]},
                             {"at", Polar(radius, Spread(i % perRing, perRing, -70, 70))},
                             {"yaw", 180}});
    }
    return landmarks;
}

// Fences behind the camp, each 11 pieces long.
json Rows() {
    json rows = json::array();
    constexpr int kPerRow = 11;
    for (int i = 0; i * kPerRow < kMostInRows; ++i) {
        const int pieces = std::min(kPerRow, kMostInRows - i * kPerRow);
        const int rank = i / 2;
        const float x = i % 2 == 0 ? -60 : 4, z = -30 - 4.0f * static_cast<float>(rank);
        rows.push_back({{"model", "Fence"}, {"from", {x, z}}, {"to", {x + 4.0f * (pieces - 1), z}}});
    }
    return rows;
}

json Clusters() {
    json clusters = json::array();
    constexpr int kClusters = 10;
    const json models = {"Oak", "Birch", "AppleTree", "Poplar", "Pine", "Bush", "Rock", "Boulders"};
    for (int i = 0; i < kClusters; ++i) {
        const float x = i % 2 == 0 ? -85 : 85, z = Spread(i / 2, kClusters / 2, -80, 40);
        clusters.push_back({{"models", json(models.begin(), models.begin() + kMostClusterModels)},
                            {"at", {x, z}},
                            {"radius", 12},
                            {"count", kMostInClusters / kClusters}});
    }
    return clusters;
}

// ---- The battle

// The lanes fan out ahead of the camp. Each rests as long as its waves leave room for, but the first, which sends the
// slow waves.
json Lane(int i) {
    const float degrees = Spread(i, kMostLanes, -75, 75);
    const int restsOnLane = kMostRests / kMostLanes + (i < kMostRests % kMostLanes ? 1 : 0);
    const float seconds = i == 0 ? 0 : std::min(kLongestWait, kLongestWave / static_cast<float>(restsOnLane));
    json rests = json::array();
    for (int r = 0; r < restsOnLane; ++r) {
        rests.push_back(
            {{"at", static_cast<float>(r + 1) / static_cast<float>(restsOnLane + 1)}, {"seconds", seconds}});
    }
    return {{"path", {Polar(68, degrees), Polar(38, degrees), Polar(13, degrees)}},
            {"gap", 0},
            {"rests", rests},
            {"waves", json::array()}};
}

// One lane's wave of `batches` batches of one unit, each of which its special enemies join.
std::string OneByOne(int batches) {
    std::string wave;
    for (int i = 0; i < batches; ++i) wave += (i > 0 ? ", " : "") + std::string("RedRegular");
    return wave;
}

// The band of special enemies of TroopSettings.json that kLevel falls in.
json SpecialBand() {
    const json roster = json::parse(*Engine::ReadAssetFile("DevSettings/TroopSettings.json"));
    for (const json& band : roster["specialEnemyTroops"]) {
        if (band.value("levelStart", 0) <= kLevel && kLevel <= band.value("levelEnd", 0)) return band;
    }
    return json::object();
}

json Battle() {
    constexpr int kAllies = 60;
    const json band = SpecialBand();
    const int specialsAtEachPlace = band.value("count", 0);
    const int specialsInEachBatch = specialsAtEachPlace + band.value("countHardLevel", 0);

    json battle{{"lanes", json::array()}, {"groups", json::array()}, {"squad", {0, -1}}};
    for (int i = 0; i < kMostLanes; ++i) battle["lanes"].push_back(Lane(i));
    for (const float x : {-7.0f, 7.0f}) {
        battle["groups"].push_back({{"unit", "BlueRegular"}, {"count", kAllies / 2}, {"at", {x, 4}}, {"width", 11}});
    }
    battle["enemySpecials"] = json::array();
    for (int i = 0; i < kMostSpecialPlaces; ++i) {
        const float degrees = (i % 2 == 0 ? 1 : -1) * Spread(i / 2, kMostSpecialPlaces / 2, 84, 108);
        battle["enemySpecials"].push_back(Polar(45, degrees));
    }

    // The first waves each bring a tank down the first lane, as slowly as a wave may come, while the boxes fall. The
    // last sends all the rest at once, down every lane.
    std::string slow;
    for (float wait = kLongestWave; wait > 0; wait -= kLongestWait) {
        slow += Format("wait {0}, ", std::min(wait, kLongestWait));
    }
    for (int w = 0; w < kMostWaves - 1; ++w) {
        for (int i = 0; i < kMostLanes; ++i) battle["lanes"][i]["waves"].push_back(i == 0 ? slow + "Tank" : "");
    }
    const int left = kMostUnits - kAllies - kMostSpecialPlaces * specialsAtEachPlace - (kMostWaves - 1);
    const int batches = left / (1 + specialsInEachBatch);
    for (int i = 0; i < kMostLanes; ++i) {
        const int mine = batches / kMostLanes + (i < batches % kMostLanes ? 1 : 0);
        battle["lanes"][i]["waves"].push_back(OneByOne(mine));
    }
    return battle;
}

// The props that cost the most: breakable buildings, and tanks that set each other off, ahead of the camp beyond the
// lanes, and as many air-drop spawners as a level may have.
json Props() {
    json props = json::array();
    for (int i = 0; i < kMostAirDropSpawners; ++i) {
        props.push_back({{"prop", "Props/AirDropSpawner"},
                         {"at", {Spread(i, kMostAirDropSpawners, -10, 10), 20}},
                         {"clearing", 0}});
    }
    const char* kinds[] = {"Props/House",      "Props/GasTankBig",      "Props/Warehouse",  "Props/GasTankSmall",
                           "Props/WaterTower", "Props/ExplosiveBarrel", "Props/AdobeHouse", "Props/ExplosiveCrate",
                           "Props/WatchTower", "Props/Barricade"};
    const int others = kMostProps - kMostAirDropSpawners;
    for (int i = 0; i < others; ++i) {
        const int perRing = (others + 1) / 2;
        const float radius = i < perRing ? 74 : 80;
        props.push_back({{"prop", kinds[i % std::size(kinds)]},
                         {"at", Polar(radius, Spread(i % perRing, perRing, -70, 70))},
                         {"yaw", 180},
                         {"clearing", 0}});
    }
    return props;
}

json Level() {
    return {{"idea", "The most that a level may ask for, for the benchmark WorstAccepted."},
            {"terrain",
             {{"theme", "Farmland"},
              {"base", {{"radius", 10}}},
              {"waters", Waters()},
              {"plots", Plots()},
              {"landmarks", Landmarks()},
              {"rows", Rows()},
              {"clusters", Clusters()}}},
            {"battle", Battle()},
            {"props", Props()}};
}

// The store's lists as long as they may be, each a card in the store, by going round the delivered entries again.
void FillTheStore(json& settings) {
    for (const char* list : {"machineGuns", "missiles", "crosshairs"}) {
        const json delivered = settings[list];
        for (std::size_t i = delivered.size(); i < Settings::WeaponSettings::kMostOnSale; ++i) {
            settings[list].push_back(delivered[i % delivered.size()]);
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Files() {
    std::map<std::string, json> tuning;
    for (const auto& row : kTuning) {
        json& file = tuning.try_emplace(row.file, json::parse(*Engine::ReadAssetFile(Format("{0}.json", row.file))))
                         .first->second;
        file[json::json_pointer(row.field)] = row.value;
    }
    FillTheStore(tuning[std::string(Settings::WeaponSettings::kPath)]);
    std::vector<std::pair<std::string, std::string>> files{{Format("levels/{0}", kScene), Level().dump()}};
    for (const auto& [path, file] : tuning) files.emplace_back(path, file.dump());
    return files;
}

}  // namespace Tools::WorstAccepted
