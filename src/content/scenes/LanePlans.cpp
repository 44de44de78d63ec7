/*
 * Reads a level's battle from its file and checks it against the limits of a level. Each plan's
 * Describe names its fields to `fields`, which fills them in, and waves written as short texts are
 * parsed here into batches of troops. Once its lanes, groups and targets are filled in, BattlePlan
 * compares them with one another: first the totals, then either the waves or the marching column,
 * depending on the mission. A problem goes to `fields.Check` and the reading carries on, so the
 * later steps have to cope with values that were refused earlier. Unit counts, speeds and health
 * come from the templates' prototypes, and the special enemies and marching allies from the
 * TroopSettings asset.
 */
#include "content/scenes/LanePlans.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "battle/spawning/BlueTroopSpawner.h"
#include "battle/units/BlueSoldier.h"
#include "content/scenes/LaneBuilder.h"
#include "content/scenes/LevelLimits.h"
#include "core/Tags.h"
#include "core/settings/SoldierStats.h"
#include "core/settings/TroopSettings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;
using Soldiers::Spawner::TroopCount;
using Soldiers::Spawner::Wave;

namespace {

using namespace LevelLimits;

// Metres from the middle along x and z. Props are held to 120, so a lane may start or a group
// stand farther out than a prop can.
constexpr Rule kOnTheField{.min = -200, .max = 200};
constexpr Rule kNeededOnTheField{.min = kOnTheField.min, .max = kOnTheField.max, .required = true};
constexpr float kShortestLeg = 5;  // metres; any less, and the lane's triggers would overlap

bool IsUnit(const Template& unit) { return unit && unit.Prototype().Get<Soldiers::SoldierBase>(); }
bool IsEnemy(const Template& unit) { return IsUnit(unit) && unit.Prototype().HasTag(Tags::kRedSoldier); }

// Null means "not an ally" to the callers: the template is empty, its prototype has no
// BlueSoldier, or that has no stats. Enemies are told by their tag instead, in IsEnemy.
const Settings::SoldierStats* AllyStats(const Template& unit) {
    const auto* ally = unit ? unit.Prototype().Get<Soldiers::BlueSoldier>() : nullptr;
    return ally ? ally->stats.get() : nullptr;
}

// Gives what keeps an ally from fighting, or from marching where it marches, or an empty text.
std::string Unfit(const Template& unit, bool marches) {
    // The first problem found is the one given, and the test for null stats has to lead because
    // the later ones read them. With `marches` false the walking and speed tests are skipped, so
    // an ally that never walks may still hold a place in a defence.
    const Settings::SoldierStats* stats = AllyStats(unit);
    if (!stats) return Format("\"{0}\" is not an ally", unit.Name());
    if (!stats->FitToFight()) return Format("\"{0}\" has a blueMaxHP of {1}", unit.Name(), stats->blueMaxHP);
    if (marches && !Soldiers::SoldierBase::Walks(unit)) return Format("\"{0}\" never walks", unit.Name());
    if (marches && !stats->FitToMarch()) {
        return Format("\"{0}\" has a blueMoveSpeed of {1}", unit.Name(), stats->blueMoveSpeed);
    }
    return {};
}

// A vehicle brings its passengers.
int UnitsOf(const Template& unit) {
    return unit ? static_cast<int>(unit.Prototype().GetAllInChildren<Soldiers::SoldierBase>(true).size()) : 0;
}

// A batch's count is multiplied by what each of its templates carries: 2 trucks whose prototype
// holds 5 units count as 10. A batch that has just a wait, with no soldier, adds 0.
int UnitsIn(const Wave& wave) {
    int units = 0;
    for (const TroopCount& batch : wave.troopCount) units += batch.count * UnitsOf(batch.soldier);
    return units;
}

template <class Plan>
int UnitsIn(const std::vector<Plan>& groups) {
    int units = 0;
    for (const Plan& group : groups) units += group.count;
    return units;
}

// False unless the whole word is a number from `least` to `most`.
template <class Number>
bool ReadNumber(std::string_view word, Number& number, Number least, Number most) {
    // from_chars stops at the first character that it cannot use, so `end` must be compared with
    // the end of the word, or "4a" would pass as 4. The range test also turns away a NaN, which
    // fails both comparisons.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && number >= least && number <= most;
}

// Reads "[count] Name [xSpeed]". Gives what is wrong, or an empty text.
std::string ReadBatch(std::vector<std::string> words, TroopCount& batch) {
    // `batch` may already carry the waits that came before it, so this sets the count, speed and
    // soldier and leaves the delay alone. "4 Zombie x1.3" gives up its last word as speed 1.3, and
    // the two words left are the count 4 and the name.
    batch.count = 1;
    // A lone word is taken for a name even if it begins with an x, since a speed needs a unit
    // before it.
    if (words.size() > 1 && words.back().starts_with('x')) {
        if (!ReadNumber(words.back().substr(1), batch.speedMultiplier, 0.1f, 10.0f)) {
            return "needs a speed of x0.1 to x10";
        }
        words.pop_back();
    }
    if (words.size() > 2) return "is not of the form \"4 Zombie x1.3\"";
    // A count of 0 is let through here. CheckWaves refuses the wave later if no lane brings a unit
    // in it.
    if (words.size() == 2 && !ReadNumber(words.front(), batch.count, 0, kLargestBatch)) {
        return Format("needs a count of 0 to {0}", kLargestBatch);
    }
    batch.soldier = Templates::Find(words.back());
    if (!IsUnit(batch.soldier)) return "names no unit";
    return IsEnemy(batch.soldier) ? "" : "names an ally, but a wave names enemies";
}

// A wait belongs to the batch after it, so `batch` gathers waits until a unit is named. "4 Zombie
// x1.3, wait 3, Truck, wait 5, 2 Tank" becomes three batches, with the 3 s put on Truck and the 5
// s on Tank. An empty text yields a wave without batches, which still takes its turn in the lane's
// list.
Wave ReadWave(const std::string& text, Fields& fields, const std::string& field) {
    Wave wave{.label = text};
    TroopCount batch;
    std::istringstream items(text);
    for (std::string item; std::getline(items >> std::ws, item, ',');) {
        std::istringstream stream(item);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        std::string problem;
        if (words.empty()) {
            problem = "is empty";
        } else if (words.front() != "wait") {
            problem = ReadBatch(words, batch);
            // Stored even when ReadBatch found a problem, as the file is refused through `fields`
            // anyway. The exchange leaves a fresh batch behind, or the waits of this one would
            // count again for the next.
            wave.troopCount.push_back(std::exchange(batch, {}));
        } else if (float wait = 0; words.size() == 2 && ReadNumber(words.back(), wait, 0.0f, kLongestWait)) {
            // Waits in a row add up. The limit here is for a single one: "wait 100, wait 100,
            // Tank" passes with 200 s, and it is the limit on the whole wave, in CheckWaves, that
            // bounds the sum.
            batch.delayBetweenSpawn += wait;
        } else {
            problem = Format("needs 0 to {0} seconds", kLongestWait);
        }
        fields.Check(problem.empty(), field, Format("\"{0}\" {1}", item, problem));
    }
    if (batch.delayBetweenSpawn > 0) wave.troopCount.push_back(batch);  // a wait at the very end
    return wave;
}

// The most special enemies that join one batch of infantry, in any band of levels.
int SpecialsInEachBatch() {
    const auto roster = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    int most = 0;
    for (std::size_t i = 0; roster && i < roster->specialEnemyTroops.size(); ++i) {
        most = std::max(most, roster->specialEnemyTroops[i].count + roster->specialEnemyTroops[i].countHardLevel);
    }
    return most;
}

// The band of levels whose special enemies add the most units to a battle: its count and countHardLevel join each of
// `batches` batches of infantry, and its count stands round each of `places` enemySpecials. Each is drawn at random
// from its list, so the unit of a list that brings the most passengers counts.
struct SpecialBand {
    const Settings::SpecialEnemyTroops* band = nullptr;
    int units = 0;
};

// With 10 batches and 2 places, a band of count 2 whose units come alone and of countHardLevel 1
// whose largest unit brings 3 gives 10 * (2 + 3) + 2 * 2 = 54. If no band adds anything, `band`
// stays null, and CheckTotals leaves the specials out of its message.
SpecialBand MostSpecials(int batches, int places) {
    const auto most = [](const std::vector<Template>& list) {
        int units = 0;
        for (const Template& unit : list) units = std::max(units, UnitsOf(unit));
        return units;
    };
    const auto roster = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    SpecialBand worst;
    for (std::size_t i = 0; roster && i < roster->specialEnemyTroops.size(); ++i) {
        const Settings::SpecialEnemyTroops& band = roster->specialEnemyTroops[i];
        const int drawn = band.count * most(band.redSoldiers);
        const int units = batches * (drawn + band.countHardLevel * most(band.soldiersHardLevel)) + places * drawn;
        if (units > worst.units) worst = {&band, units};
    }
    return worst;
}

}  // namespace

void RestPlan::Describe(Fields& fields) {
    fields("at", at, {.min = 0, .max = 1, .required = true});
    fields("seconds", seconds, {.min = 0, .max = kLongestWait});
}

void LanePlan::Describe(Fields& fields) {
    if (fields("path", path, kNeededOnTheField)) {
        // A straight lane gets its middle as a bend, so that later code finds three points in any
        // path that was accepted. This comes before the check of the legs, so a straight lane
        // needs 10 m: one of 8 m is split into two legs of 4 m and refused.
        if (path.size() == 2) path.insert(path.begin() + 1, (path.front() + path.back()) / 2.0f);
        fields.Check(path.size() == 3, "path", "needs a start and an end, and at most one bend");
        const auto tooClose = [](Vec2 a, Vec2 b) { return Distance(a, b) < kShortestLeg; };
        fields.Check(std::ranges::adjacent_find(path, tooClose) == path.end(), "path",
                     Format("needs {0} m between its start, its bend and its end", kShortestLeg));
    }
    fields("width", width, {.min = 1, .max = 40});
    fields("over", over);
    fields("unload", unload, {.min = 0.1, .max = 1});
    fields("rests", rests);
    fields("gap", gap, {.min = 0, .max = 10});
    fields("specials", specials);

    std::vector<std::string> texts;
    fields("waves", texts);
    // `waves.size()` is read before the new wave is added, so it is the index of the wave being
    // parsed and a problem names the right entry.
    for (const std::string& text : texts) waves.push_back(ReadWave(text, fields, Format("waves[{0}]", waves.size())));
}

bool GroupPlan::Allied() const { return AllyStats(unit) != nullptr; }

void GroupPlan::Describe(Fields& fields) {
    // Either side is accepted here. Which side may stand where depends on the mission and the
    // list, which BattlePlan checks.
    if (fields("unit", unit, kRequired)) fields.Check(IsUnit(unit), "unit", "names no unit");
    fields("count", count, {.min = 1, .max = kLargestBatch});
    fields("at", at, kNeededOnTheField);
    fields("width", width, {.min = 0, .max = 100});
    fields("yaw", yaw, {.min = -360, .max = 360});
    fields("height", height, {.min = 0, .max = 30});
}

void BattlePlan::Describe(Fields& fields) {
    fields("mission", mission);
    fields("lanes", lanes, kRequired);
    fields("groups", groups);
    fields("targets", targets);
    fields("squad", squad, kOnTheField);
    fields("enemySpecials", enemySpecials, kOnTheField);

    // The checks from here on need the mission and the lists together, so they follow all the
    // reading.
    fields.Check(!AlliesMarch() || lanes.size() <= 1, "lanes", "must be a single one where the allies march");
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        // One comparison covers both rules: where the allies march the waves must be empty, and
        // elsewhere they must not be.
        fields.Check(lanes[i].waves.empty() == AlliesMarch(), Format("lanes[{0}].waves", i),
                     AlliesMarch() ? "has no use where the allies march" : "needs at least one wave");
    }
    // An ally among them would stand apart from the column of a march, and would not end the tutorial's lesson.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        fields.Check(!targets[i].Allied(), Format("targets[{0}].unit", i),
                     Format("\"{0}\" is an ally, but targets are enemies, whose fall ends the tutorial's lesson",
                            targets[i].unit.Name()));
    }
    CheckTotals(fields);
    AlliesMarch() ? CheckMarchers(fields) : CheckWaves(fields);
}

// A file that asks for more than the game can hold is refused whole, before anything of it is built.
void BattlePlan::CheckTotals(Fields& fields) const {
    int units = UnitsIn(groups) + UnitsIn(targets);
    int rests = 0;
    int joined = 0;  // batches that the special enemies join
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        for (const Wave& wave : lanes[i].waves) {
            units += UnitsIn(wave);
            // Counts batches, not units, since the specials join once for each batch whatever its
            // size.
            joined += static_cast<int>(std::ranges::count_if(
                wave.troopCount, [&](const TroopCount& batch) { return JoinedBySpecials(lanes[i], batch); }));
        }
        rests += static_cast<int>(lanes[i].rests.size());
        fields.Check(std::ssize(lanes[i].waves) <= kMostWaves, Format("lanes[{0}].waves", i),
                     Format("are {0}, but a lane may have at most {1}", lanes[i].waves.size(), kMostWaves));
    }
    fields.Check(std::ssize(lanes) <= kMostLanes, "lanes",
                 Format("are {0}, but a level may have at most {1}", lanes.size(), kMostLanes));
    fields.Check(std::ssize(enemySpecials) <= kMostSpecialPlaces, "enemySpecials",
                 Format("are {0}, but a level may have at most {1}", enemySpecials.size(), kMostSpecialPlaces));
    fields.Check(rests <= kMostRests, "lanes",
                 Format("rest {0} times in all, but a level may have at most {1} rests", rests, kMostRests));
    // The worst band is added once, for the battle as a whole. With 985 units listed and ten
    // batches joined, a band that adds 2 to each makes 1005, and the level is refused.
    const SpecialBand specials = MostSpecials(joined, static_cast<int>(enemySpecials.size()));
    units += specials.units;
    const std::string theirs =
        specials.band ? Format(" and the {0} special enemies of levels {1} to {2} in {3}.json", specials.units,
                               specials.band->levelStart, specials.band->levelEnd, Settings::TroopSettings::kPath)
                      : "";
    fields.Check(units <= kMostUnits, "",
                 Format("has {0} units in its waves, groups and targets, counting the passengers of its vehicles{1}, "
                        "but a level may have at most {2}",
                        units, theirs, kMostUnits));
}

// A defence is lost at once without allies, and a wave with nobody in it, or one that is slow to come, would never
// end or would hold up the level.
void BattlePlan::CheckWaves(Fields& fields) const {
    const bool anyAlly = std::ranges::any_of(groups, [](const GroupPlan& group) { return AllyStats(group.unit); });
    fields.Check(anyAlly, "groups", "needs a group of allies");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Enemies may stand in these groups too, so a unit without ally stats gets an empty text
        // and passes.
        const std::string unfit = AllyStats(groups[i].unit) ? Unfit(groups[i].unit, false) : "";
        fields.Check(unfit.empty(), Format("groups[{0}].unit", i), unfit + ", so it cannot fight");
    }
    const int specials = SpecialsInEachBatch();
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        for (std::size_t w = 0; w < lanes[i].waves.size(); ++w) {
            const float seconds = SendingTime(lanes[i], lanes[i].waves[w], specials);
            fields.Check(seconds <= kLongestWave, Format("lanes[{0}].waves[{1}]", i, w),
                         Format("takes {0} s in its waits, gaps and rests, but a lane's wave may take at most {1} s",
                                std::ceil(seconds), kLongestWave));
        }
    }
    std::size_t waves = 0;
    for (const LanePlan& lane : lanes) waves = std::max(waves, lane.waves.size());
    // Waves of the same index are weighed together across the lanes, so a lane may be empty in a
    // wave as long as another brings somebody. `first` is the first lane that has this wave, to
    // name in the report: if lane 0 has one wave and lane 1 has two, the second of them "", the
    // problem is put at lanes[1].waves[1].
    for (std::size_t w = 0; w < waves; ++w) {
        int units = 0;
        std::size_t first = lanes.size();
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            if (w >= lanes[i].waves.size()) continue;
            units += UnitsIn(lanes[i].waves[w]);
            first = std::min(first, i);
        }
        fields.Check(units > 0, Format("lanes[{0}].waves[{1}]", first, w),
                     lanes.size() > 1 ? "has no unit, and nor has any other lane in this wave" : "has no unit");
    }
}

// The allies who march are the player's roster.
void BattlePlan::CheckMarchers(Fields& fields) const {
    const auto roster = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    // A roster that cannot be loaded is reported like an empty one. The loop stops at the first
    // ally who is unfit.
    std::string unfit = roster && !roster->troopList.empty() ? "" : "troopList is empty";
    for (std::size_t i = 0; roster && i < roster->troopList.size() && unfit.empty(); ++i) {
        const std::string problem = Unfit(roster->troopList[i].blueSoldierPrefab, true);
        if (!problem.empty()) unfit = Format("troopList[{0}].blueSoldierPrefab {1}", i, problem);
    }
    fields.Check(unfit.empty(), "mission",
                 Format("needs allies who march, but in {0}.json {1}", Settings::TroopSettings::kPath, unfit));

    // An ally who stands apart never boards the escape's helicopter, and outlives a column that falls in an attack.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        fields.Check(!groups[i].Allied(), Format("groups[{0}].unit", i),
                     Format("\"{0}\" is an ally, but where the allies march all of them come in the column, or the "
                            "level cannot end",
                            groups[i].unit.Name()));
    }
    // The sum below needs a roster, one lane and its three points. Earlier checks have reported
    // any of these that is lacking, but did not stop the reading. A missing roster leaves `unfit`
    // filled, so `roster` can be used from here on.
    if (!unfit.empty() || lanes.size() != 1 || lanes[0].path.size() != 3) return;

    // The column is as slow as its slowest, who may be one that the player has unlocked. It sets out at its spawner's
    // own pace, whatever the lane's gap between enemies.
    int marchers = 0;
    const Settings::SoldierStats* slowest = nullptr;
    std::string slowestName;
    // Everyone lengthens the column, but just those fit to march can set its pace, which keeps a
    // speed that FitToMarch rejects out of WalkingTime.
    const auto join = [&](const Template& ally, int count) {
        marchers += count;
        const Settings::SoldierStats* stats = AllyStats(ally);
        if (stats && stats->FitToMarch() && (!slowest || stats->blueMoveSpeed < slowest->blueMoveSpeed)) {
            slowest = stats;
            slowestName = ally.Name();
        }
    };
    for (const Settings::Troop& troop : roster->troopList) join(troop.blueSoldierPrefab, troop.count);
    // Each unlockable ally is counted once, as if the player had unlocked them all, so the time
    // holds for the longest column.
    for (const Settings::TroopUnlock& unlock : roster->unlockableSoldiers) {
        for (const Template& ally : unlock.blue) join(ally, 1);
    }
    if (!slowest) return;
    // Takes the slowest to be the last to set out: 11 marchers leave 10 gaps between them, and the
    // walk of the slowest is added after those.
    const float seconds = Soldiers::Spawner::BlueTroopSpawner::kColumnGap * static_cast<float>(marchers - 1) +
                          WalkingTime(lanes[0], slowest->blueMoveSpeed);
    fields.Check(seconds <= kLongestMarch, "mission",
                 Format("needs allies who march to the end of the lane in {0} s at most, but the column takes {1} s, "
                        "at the blueMoveSpeed of {2} of \"{3}\"",
                        kLongestMarch, std::ceil(seconds), slowest->blueMoveSpeed, slowestName));
}

}  // namespace Content
