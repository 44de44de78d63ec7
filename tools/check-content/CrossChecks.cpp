/*
 * Holds loaded assets against each other and against the scenes and templates they name, to find
 * faults that no single file shows. Faults in settings go through Inspection to Assets().Report
 * with file and field, and missing pictures and sounds go to the log as errors. CheckNamesIn and
 * CheckMissionOf work on what has been assembled, so they are called while it is there.
 * CheckSettings works on the assets loaded so far and so belongs after all scenes.
 */
#include "check-content/CrossChecks.h"

#include <algorithm>

#include "battle/spawning/RedTroopSpawnHandler.h"
#include "battle/units/BlueSoldier.h"
#include "core/level/LevelManager.h"
#include "core/level/Scenes.h"
#include "core/settings/DeveloperSettings.h"
#include "core/settings/PowerupSettings.h"
#include "core/settings/RedTroopLevelSettings.h"
#include "core/settings/SoldierStats.h"
#include "core/settings/TroopSettings.h"
#include "core/settings/TroopStoreSettings.h"
#include "core/settings/WeaponSettings.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "player/projectiles/Projectiles.h"
#include "ui/screens/NotLoadedUI.h"

namespace Tools {

using namespace Engine;
using namespace Settings;
using Enums::MissionType;

namespace {

// Reports the faults of one asset.
struct Inspection {
    // Without its extension, which Require adds.
    std::string_view path;

    // Says nothing when the condition holds. Callers state what must be true, and word the problem
    // for when it is not.
    void Require(bool condition, std::string field, std::string problem) const {
        if (!condition) Assets().Report({Format("{0}.json", path), std::move(field), std::move(problem)});
    }
};

// An empty name is accepted as no sound at all. Any other must be the name of a recipe in at least
// one loaded bank.
bool IsSound(const std::string& group) {
    return group.empty() || std::ranges::any_of(Assets().Loaded<SoundBank>(), [&](const auto& bank) {
               return std::ranges::count(bank.second->sounds, group, &SoundRecipe::name) > 0;
           });
}

// False for an empty template as well, so a caller to whom a missing prefab is no fault must test
// for that first.
template <class T>
bool Holds(const Template& source) {
    return source && source.Prototype().Get<T>();
}

// A list that names a scene of another kind leaves the player a stand-in, or a level without its environment. A scene
// that does not exist is told where the list is read.
void RequireKind(const Inspection& file, std::string field, const std::string& scene, bool (*isKind)(std::string_view),
                 std::string_view kind) {
    // An unknown scene passes here, so that it is not told twice.
    file.Require(!World::HasScene(scene) || isKind(scene), std::move(field),
                 Format("names \"{0}\", which is not {1}", scene, kind));
}

// The list's name serves only to name the field, as in "specialMissions7[2].mission".
void CheckMissionKinds(const Inspection& file, std::string_view list, const std::vector<SpecialMission>& missions) {
    for (std::size_t i = 0; i < missions.size(); ++i) {
        RequireKind(file, Format("{0}[{1}].mission", list, i), missions[i].mission, Utilities::Scenes::IsLevel,
                    "a level");
    }
}

void CheckCampaign(const Inspection& file, const LevelSettings& levels) {
    using Utilities::Scenes;
    // Taken from the LevelManager, so that the check follows the game if the number changes.
    constexpr std::size_t kLevelsPerTheme = Managers::Level::LevelManager::kLevelsPerTheme;
    for (std::size_t i = 0; i < levels.levelThemes.size(); ++i) {
        const std::vector<std::string>& scenes = levels.levelThemes[i].levels;
        // More levels are as wrong as fewer. The loop below goes by the real size, so the names
        // are checked in either case.
        file.Require(scenes.size() == kLevelsPerTheme, Format("levelThemes[{0}].levels", i),
                     Format("must name {0} levels", kLevelsPerTheme));
        for (std::size_t j = 0; j < scenes.size(); ++j) {
            RequireKind(file, Format("levelThemes[{0}].levels[{1}]", i, j), scenes[j], Scenes::IsLevel, "a level");
        }
    }
    // The tutorial's existence is asked for here, because RequireKind lets an unknown scene pass.
    // A missing tutorial thus gets this one report and not a second about its kind.
    file.Require(World::HasScene(levels.tutorial), "tutorial",
                 Format("names \"{0}\", which does not exist", levels.tutorial));
    RequireKind(file, "tutorial", levels.tutorial, Scenes::IsLevel, "a level");
    // The loop below has nothing to say about an empty list, so that needs its own check.
    file.Require(!levels.environments.empty(), "environments", "is empty");
    for (std::size_t i = 0; i < levels.environments.size(); ++i) {
        RequireKind(file, Format("environments[{0}]", i), levels.environments[i], Scenes::IsEnvironment,
                    "an environment");
    }
    file.Require(!levels.specialMissions7.empty(), "specialMissions7", "is empty");
    file.Require(!levels.specialMissionsNightOnly.empty(), "specialMissionsNightOnly", "is empty");
    CheckMissionKinds(file, "specialMissions7", levels.specialMissions7);
    CheckMissionKinds(file, "specialMissionsNightOnly", levels.specialMissionsNightOnly);
}

void CheckGun(const Inspection& file, const WeaponStats& gun) {
    file.Require(IsSound(gun.soundEffects.shootSound), "soundEffects.shootSound", "names no sound");
    file.Require(IsSound(gun.soundEffects.hitSound), "soundEffects.hitSound", "names no sound");
    // Each of the three may be left out, but one that is given must carry Projectiles.
    for (const auto& [field, shot] :
         {std::pair("blueBulletPrefab", gun.blueBulletPrefab), std::pair("redBulletPrefab", gun.redBulletPrefab),
          std::pair("specialAmmoPrefab", gun.specialAmmoPrefab)}) {
        file.Require(!shot || Holds<Weapons::Projectiles>(shot), field, "is not a projectile");
    }
    // One colour is enough; special ammunition alone is not.
    file.Require(gun.blueBulletPrefab || gun.redBulletPrefab, "blueBulletPrefab", "or redBulletPrefab must be given");
}

// The upgrade button shows the steps as they are written, so each upgrade must really give them.
void CheckPlayerWeapon(const Inspection& file, const Asset<WeaponStats>& stats, Enums::PlayerWeaponType type) {
    const bool isMachineGun = type == Enums::PlayerWeaponType::MachineGun;
    file.Require(!stats->tag.empty(), "tag", "is missing");
    file.Require(static_cast<bool>(stats->icon), "icon", "is missing");
    file.Require(static_cast<bool>(stats->blueBulletPrefab), "blueBulletPrefab", "is missing");
    file.Require(static_cast<bool>(stats->specialAmmoPrefab), "specialAmmoPrefab", "is missing");
    // Compares two truths: a machine gun must fill by Overheat, and a missile launcher must not.
    file.Require((stats->fillType == Enums::ButtonFillType::Overheat) == isMachineGun, "fillType",
                 "does not suit its slot");
    file.Require(stats->soundEffects.shootPitchMinMax.x > 0, "soundEffects.shootPitchMinMax", "must be above 0");

    const Player::Weapons::WeaponUpgrade& step = stats->upgrade;
    const BulletInfo& base = stats->blueBulletInfo;
    // From level 1 to level 5 there are 4 upgrades. With a base damage of 10 and a step of 3, the
    // last gives 10 + 4 * 3 = 22, so a DamageLimit of 22 passes and one of 21 is reported.
    const int upgrades = stats->maxLevel - stats->initialLevel;
    file.Require(upgrades >= 0, "maxLevel", "is below initialLevel");
    if (step.damage) {
        file.Require(step.damagePerUpgrade >= 1, "upgrade.damagePerUpgrade", "must be at least 1");
        file.Require(base.Damage + upgrades * step.damagePerUpgrade <= base.DamageLimit, "blueBulletInfo.DamageLimit",
                     "is reached before the last upgrade");
    }
    // A step is checked only if the weapon upgrades that value at all; otherwise its number may be
    // anything.
    if (step.fireRate) {
        file.Require(step.fireRatePerUpgrade >= 1, "upgrade.fireRatePerUpgrade", "must be at least 1");
        // The sum starts one below the base rate: 6 with 4 upgrades of 1 gives 6 - 1 + 4 = 9, so a
        // limit of 9 still passes.
        file.Require(base.FireRate - 1 + static_cast<float>(upgrades) * step.fireRatePerUpgrade <= base.FireRateLimit,
                     "blueBulletInfo.FireRateLimit", "is reached before the last upgrade");
    }
}

void CheckCatalogue(const Inspection& file, const WeaponSettings& catalogue) {
    // Goes through the loaded stats and not through the catalogue's lists, because the path for
    // the report comes with them. Stats in neither list are passed over, and stats in both are
    // checked for both slots.
    for (const auto& [path, stats] : Assets().Loaded<WeaponStats>()) {
        if (std::ranges::count(catalogue.machineGuns, stats) > 0) {
            CheckPlayerWeapon({path}, stats, Enums::PlayerWeaponType::MachineGun);
        }
        if (std::ranges::count(catalogue.missiles, stats) > 0) {
            CheckPlayerWeapon({path}, stats, Enums::PlayerWeaponType::Missile);
        }
    }
    const StoreStatLimit& guns = catalogue.storeStatLimitsMG;
    const StoreStatLimit& launchers = catalogue.storeStatLimitMissile;
    // The smallest being above 0 means that all three are: 50, 0 and 8 give 0 and are reported.
    file.Require(std::min({guns.damageLimit, guns.fireRateLimit, guns.overheatTimeLimit}) > 0, "storeStatLimitsMG",
                 "needs a limit for damage, fire rate and overheat time");
    file.Require(std::min({launchers.damageLimit, launchers.radiusLimit, launchers.cooldownLimit}) > 0,
                 "storeStatLimitMissile", "needs a limit for damage, radius and cool-down");
}

void CheckTexts(const Inspection& file, const DeveloperSettings& texts) {
    file.Require(!texts.middleWaveText.empty(), "middleWaveText", "is empty");
}

void CheckRoster(const Inspection& file, const TroopSettings& roster) {
    file.Require(!roster.troopList.empty(), "troopList", "is empty");
    file.Require(!roster.specialEnemyTroops.empty(), "specialEnemyTroops", "is empty");
    for (std::size_t i = 0; i < roster.troopList.size(); ++i) {
        // An entry without a prefab is reported here too, since Holds is false for it.
        file.Require(Holds<Soldiers::BlueSoldier>(roster.troopList[i].blueSoldierPrefab),
                     Format("troopList[{0}].blueSoldierPrefab", i), "is not an ally");
    }
    for (std::size_t i = 0; i < roster.unlockableSoldiers.size(); ++i) {
        // One report for the whole entry, however many of its units are wrong. An entry without
        // blue units passes.
        file.Require(std::ranges::all_of(roster.unlockableSoldiers[i].blue, Holds<Soldiers::BlueSoldier>),
                     Format("unlockableSoldiers[{0}].blue", i), "names a unit that is not an ally");
    }
}

void CheckStoreTroops(const Inspection& file, const TroopStoreSettings& store) {
    for (std::size_t i = 0; i < store.exclusiveTroops.size(); ++i) {
        file.Require(Holds<Soldiers::BlueSoldier>(store.exclusiveTroops[i].prefab),
                     Format("exclusiveTroops[{0}].prefab", i), "is not an ally");
    }
}

// A vehicle that draws no level, or level 0, would take the field as its own wreck.
void CheckEnemyLevels(const Inspection& file, const DevSettings::RedTroopLevelSettings& table) {
    // A copy, because sorting must not change the order in the asset that the game uses.
    std::vector<DevSettings::TroopLevel> rows = table.troopLevels;
    std::ranges::sort(rows, {}, [](const DevSettings::TroopLevel& row) { return row.levelRange.min; });
    int coveredTo = 0;
    for (const DevSettings::TroopLevel& row : rows) {
        // A row counts if it starts no later than one past the covered levels and draws at least
        // troop level 1. Rows for 1-10, 11-20 and 25-99 cover up to 20: the third fails, as 25 - 1
        // is more than 20. Since the rows are sorted by their start, no later one can close such a
        // gap.
        if (row.levelRange.min - 1 <= coveredTo && row.randomTroopLevel.min > 0) {
            // A row may lie inside an earlier one: after 1-30, a row for 5-10 must leave the cover
            // at 30.
            coveredTo = std::max(coveredTo, row.levelRange.max);
        }
    }
    file.Require(coveredTo >= Managers::Level::LevelManager::kMaxLevelCount, "troopLevels",
                 Format("gives no troop level of 1 or more after level {0}", coveredTo));
}

// An ally who may march, and the file and field that name it.
struct Marcher {
    Template ally;
    std::string path;
    std::string field;
};

// The allies of the roster and its unlocks march in attack and escape missions. The store's troops do not march yet,
// but are held to the same, so that one can join a march without a change of content.
std::vector<Marcher> Marchers() {
    // An ally named in several places is listed once for each, so that every field that names it
    // can be reported.
    std::vector<Marcher> marchers;
    for (const auto& [path, roster] : Assets().Loaded<TroopSettings>()) {
        for (std::size_t i = 0; i < roster->troopList.size(); ++i) {
            marchers.push_back(
                {roster->troopList[i].blueSoldierPrefab, path, Format("troopList[{0}].blueSoldierPrefab", i)});
        }
        for (std::size_t i = 0; i < roster->unlockableSoldiers.size(); ++i) {
            const std::vector<Template>& allies = roster->unlockableSoldiers[i].blue;
            for (std::size_t j = 0; j < allies.size(); ++j) {
                marchers.push_back({allies[j], path, Format("unlockableSoldiers[{0}].blue[{1}]", i, j)});
            }
        }
    }
    for (const auto& [path, store] : Assets().Loaded<TroopStoreSettings>()) {
        for (std::size_t i = 0; i < store->exclusiveTroops.size(); ++i) {
            marchers.push_back({store->exclusiveTroops[i].prefab, path, Format("exclusiveTroops[{0}].prefab", i)});
        }
    }
    return marchers;
}

// Every ally is fit to fight, and every one that may march walks, and is fit to march. A sentry's speed is no help: it
// never walks, so the roster that sends it is told, and not its stats.
void CheckAllies() {
    std::vector<Template> walkers;  // who may march
    for (const Marcher& marcher : Marchers()) {
        // Something that is no ally counts as walking here, because CheckRoster and
        // CheckStoreTroops already report it. The order matters too: Walks is asked only about
        // templates that hold a BlueSoldier.
        const bool walks = !Holds<Soldiers::BlueSoldier>(marcher.ally) || Soldiers::SoldierBase::Walks(marcher.ally);
        Inspection{marcher.path}.Require(
            walks, marcher.field,
            Format("names \"{0}\", who fights where it is put and never walks, but may march", marcher.ally.Name()));
        // Those who never walk stay out of this list, so the speed check below does not blame
        // their stats as well.
        if (walks) walkers.push_back(marcher.ally);
    }
    const auto files = Assets().Loaded<SoldierStats>();
    for (const Template& source : Templates::All()) {
        const auto* ally = source.Prototype().Get<Soldiers::BlueSoldier>();
        // Finds the file behind the ally's stats by comparing the assets themselves. A template
        // that is no ally matches nothing and is skipped by the next line, so ally is not null
        // after it.
        const auto file =
            std::ranges::find_if(files, [&](const auto& entry) { return ally && entry.second == ally->stats; });
        if (file == files.end()) continue;
        const Inspection stats{file->first};
        stats.Require(ally->stats->FitToFight(), "blueMaxHP",
                      Format("must be at least 1 for the ally \"{0}\"", source.Name()));
        // The speed matters only for those on the walkers list; another ally may have a speed of
        // 0. The health check above holds for all allies.
        stats.Require(ally->stats->FitToMarch() || std::ranges::count(walkers, source) == 0, "blueMoveSpeed",
                      Format("must be above 0 for the ally \"{0}\", who may march", source.Name()));
    }
}

// T follows from the function passed in: CheckCampaign makes it LevelSettings, and each loaded
// asset of that type is checked under its own path. It loads nothing itself, so a type without
// loaded assets goes by in silence.
template <class T>
void CheckEach(void (*check)(const Inspection&, const T&)) {
    for (const auto& [path, asset] : Assets().Loaded<T>()) check({path}, *asset);
}

}  // namespace

// Logs instead of reporting, because an object knows no file and field. ContentChecker puts the
// template or scene in front of the line.
void CheckNamesIn(const Object& root) {
    for (const Image* image : root.GetAllInChildren<Image>(true)) {
        // An image without a sprite is no fault; only a sprite whose file is missing is.
        if (image->sprite && !Assets().HasFile(image->sprite.File())) {
            Log::Error(Format("there is no picture \"{0}\"", image->sprite.Name()));
        }
    }
    for (const SoundEmitter* emitter : root.GetAllInChildren<SoundEmitter>(true)) {
        if (!IsSound(emitter->group)) Log::Error(Format("there is no sound \"{0}\"", emitter->group));
    }
}

// Must run while the scene is loaded and has settled, since it asks the running world for its
// battle and its refusal screen.
void CheckMissionOf(const std::string& scene) {
    const Asset<LevelSettings> levels = LoadAsset<LevelSettings>(LevelSettings::kPath);
    // A level that is refused has been told already, and so has a scene of another kind in a list of levels.
    if (!levels || World::Find<UI::LevelNotLoadedUI>() || !Utilities::Scenes::IsLevel(scene)) return;
    const auto* battle = Soldiers::Spawner::RedTroopSpawnHandler::Instance();
    const auto expect = [&](const char* field, MissionType type) {
        // Without a spawn handler there is no battle, and each list that names the scene is then
        // reported.
        Inspection{LevelSettings::kPath}.Require(
            battle && battle->missionType == type, field,
            Format("names \"{0}\", which is not a battle of the kind {1}", scene, EnumName(type)));
    };
    // The tutorial and the themes carry no mission type of their own, so Defense is demanded of
    // them. The special missions below state theirs, and the scene must match it.
    if (levels->tutorial == scene) expect("tutorial", MissionType::Defense);
    for (const LevelTheme& theme : levels->levelThemes) {
        if (std::ranges::count(theme.levels, scene) > 0) expect("levelThemes", MissionType::Defense);
    }
    // All entries are compared, so a scene listed twice with different types fails for at least
    // one of them.
    for (const SpecialMission& special : levels->specialMissions7) {
        if (special.mission == scene) expect("specialMissions7", special.missionType);
    }
    for (const SpecialMission& special : levels->specialMissionsNightOnly) {
        if (special.mission == scene) expect("specialMissionsNightOnly", special.missionType);
    }
}

// Comes after the scenes, because CheckEach and CheckAllies see only what is loaded by then.
void CheckSettings() {
    // Only the reading matters here: it brings out faults in the file and keeps it from being
    // listed as unread.
    LoadAsset<PowerupSettings>(PowerupSettings::kPath);  // the lanes would ask for it only in battle
    CheckEach(CheckCampaign);
    CheckEach(CheckTexts);
    CheckEach(CheckGun);
    CheckEach(CheckCatalogue);
    CheckEach(CheckRoster);
    CheckEach(CheckStoreTroops);
    CheckEach(CheckEnemyLevels);
    // Not run through CheckEach, as it needs rosters, stores, stats and templates together.
    CheckAllies();
}

}  // namespace Tools
