#include "content/scenes/LanePlans.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "battle/units/SoldierBase.h"
#include "engine/assets/Fields.h"
#include "engine/base/Format.h"

namespace Content {

using namespace Engine;
using Soldiers::Spawner::TroopCount;
using Soldiers::Spawner::Wave;

namespace {

constexpr Rule kOnTheField{.min = -200, .max = 200};
constexpr Rule kNeededOnTheField{.min = kOnTheField.min, .max = kOnTheField.max, .required = true};
constexpr int kLargestBatch = 1000;
constexpr float kLongestWait = 120;
constexpr float kShortestLeg = 5;  // metres; any less, and the lane's triggers would overlap

bool IsUnit(const Template& unit) { return unit && unit.Prototype().Get<Soldiers::SoldierBase>(); }

// False unless the whole word is a number from `least` to `most`.
template <class Number>
bool ReadNumber(std::string_view word, Number& number, Number least, Number most) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && number >= least && number <= most;
}

// Reads "[count] Name [xSpeed]". Gives what is wrong, or an empty text.
std::string ReadBatch(std::vector<std::string> words, TroopCount& batch) {
    batch.count = 1;
    if (words.size() > 1 && words.back().starts_with('x')) {
        if (!ReadNumber(words.back().substr(1), batch.speedMultiplier, 0.1f, 10.0f)) {
            return "needs a speed of x0.1 to x10";
        }
        words.pop_back();
    }
    if (words.size() > 2) return "is not of the form \"4 Zombie x1.3\"";
    if (words.size() == 2 && !ReadNumber(words.front(), batch.count, 0, kLargestBatch)) {
        return Format("needs a count of 0 to {0}", kLargestBatch);
    }
    batch.soldier = Templates::Find(words.back());
    return IsUnit(batch.soldier) ? "" : "names no unit";
}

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
            wave.troopCount.push_back(std::exchange(batch, {}));
        } else if (float wait = 0; words.size() == 2 && ReadNumber(words.back(), wait, 0.0f, kLongestWait)) {
            batch.delayBetweenSpawn += wait;
        } else {
            problem = Format("needs 0 to {0} seconds", kLongestWait);
        }
        fields.Check(problem.empty(), field, Format("\"{0}\" {1}", item, problem));
    }
    if (batch.delayBetweenSpawn > 0) wave.troopCount.push_back(batch);  // a wait at the very end
    return wave;
}

}  // namespace

void RestPlan::Describe(Fields& fields) {
    fields("at", at, {.min = 0, .max = 1, .required = true});
    fields("seconds", seconds, {.min = 0, .max = kLongestWait});
}

void LanePlan::Describe(Fields& fields) {
    if (fields("path", path, kNeededOnTheField)) {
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
    for (const std::string& text : texts) waves.push_back(ReadWave(text, fields, Format("waves[{0}]", waves.size())));
}

void GroupPlan::Describe(Fields& fields) {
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

    fields.Check(!AlliesMarch() || lanes.size() <= 1, "lanes", "must be a single one where the allies march");
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        fields.Check(lanes[i].waves.empty() == AlliesMarch(), Format("lanes[{0}].waves", i),
                     AlliesMarch() ? "has no use where the allies march" : "needs at least one wave");
    }
}

}  // namespace Content
