/*
 * Damages saves and level files at random and checks how the game copes with each. PlayEach takes
 * one seed after another and runs it in a child process, where the trial prepares a file, mutates
 * it, starts a driver and gives back a string. That string is the whole verdict: empty for a
 * battle played, kRefused for a level turned down in the proper way, anything else for a fault.
 * The damage must be in place before the driver starts.
 */
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "core/events/ProgressionEvents.h"
#include "engine/assets/Assets.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/bots/Bot.h"
#include "soak/Child.h"
#include "soak/Progress.h"
#include "soak/Trials.h"

namespace Soak {

using namespace Engine;
using nlohmann::json;

namespace {

constexpr float kSecondsOfPlay = 20;
constexpr std::string_view kRefused = "refused";
constexpr std::string_view kWayOn = "NotLoadedNext";
// Each entry must be valid JSON text, since MutateValue parses it. Inside a string it is pasted in
// as it stands.
constexpr std::array kOddNumbers{"0",
                                 "-1",
                                 "0.0001",
                                 "7",
                                 "29",
                                 "79",
                                 "-79",
                                 "99",
                                 "999",
                                 "100000",
                                 "1000000",
                                 "2147483647",
                                 "-2147483648",
                                 "1e38",
                                 "-1e38",
                                 "1e300",
                                 "18446744073709551615"};
constexpr std::array kOddValues{"null",  "true", "\"\"", "\"{0}\"", "\"Equipped\"", "[]", "{}", "[[0, 0], [0, 0]]",
                                "[null]"};

// Lists a value before its members, the root included, so {"a": [1, 2]} gives four: the object,
// the array, 1 and 2.
void ListValues(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& member : value) ListValues(member, values);
}

// Mostly of the right type, since those are the ones that get past the reader and into the game.
void MutateValue(json& value, RandomStream& random) {
    // empty() is true for null, [] and {}, but not for an empty string. Taking those here means
    // that the last two branches always have a member to pick.
    if (random.Chance(0.25f) || value.empty() || value.is_boolean()) {
        value = json::parse(random.Pick(kOddValues));
    } else if (value.is_number()) {
        value = json::parse(random.Pick(kOddNumbers));
    } else if (value.is_string()) {
        // Only the first number changes: with 7 picked, "12 of 30" becomes "7 of 30". A string
        // without digits stays as it is.
        value = std::regex_replace(value.get<std::string>(), std::regex("[0-9]+"), random.Pick(kOddNumbers),
                                   std::regex_constants::format_first_only);
    } else if (const auto member = std::next(value.begin(), random.Range(0, static_cast<int>(value.size())));
               value.is_array() && random.Chance(0.5f)) {
        // insert works on arrays alone, so an object can only lose a member here.
        value.insert(member, random.Chance(0.7f) ? 1 : 40, json(*member));
    } else {
        value.erase(member);
    }
}

std::string Mutate(const std::string& text, RandomStream& random) {
    const auto anywhere = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))); };
    // Three draws in 20 work on the raw text. The other 17 change one to three values and write
    // valid JSON again.
    switch (random.Range(0, 20)) {
        case 0: return text.substr(0, anywhere());
        case 1: return std::string(text).replace(anywhere(), 1, 3, static_cast<char>(random.Range(0, 256)));
        // substr(1) drops the opening brace of the text, since the new start brings its own.
        case 2: return "{\"deep\":" + std::string(100'000, '[') + std::string(100'000, ']') + "," + text.substr(1);
        default: break;
    }
    json document = json::parse(text);
    for (int count = random.Range(1, 4); count > 0; --count) {
        // The list is made anew for each change, because the one before may have moved or freed
        // the values that the pointers led to.
        std::vector<json*> values;
        ListValues(document, values);
        MutateValue(*random.Pick(values), random);
    }
    return document.dump();
}

std::string PlayABattle(Playtest::Driver& driver) {
    Playtest::Bot good(Playtest::BotKind::Good, driver);
    if (!good.PlayUntil([] { return Events::ProgressionEvents::GetProgress() != Enums::Progress::SceneLoaded; })) {
        return driver.Failure();
    }
    if (!good.Results().empty()) return "the level was decided before it began";
    good.PlayFor(kSecondsOfPlay);
    return {};
}

std::string PlayMutatedSave(std::uint64_t seed) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/progress.json";
    RandomStream random(~seed);
    {
        // The writer ends with this block, before the file is read and damaged. A second driver
        // then starts on the result.
        const Playtest::Driver writer({.dataFolder = folder.Path()});
        random.Chance(0.7f) ? SaveMidGame(random) : SaveEverythingOwned(random);
    }
    const std::string text = Mutate(json::parse(std::ifstream(file)).dump(), random);
    std::ofstream(file) << text;

    Playtest::Driver driver({.dataFolder = folder.Path(), .seed = seed});
    driver.Start();
    const std::string fault = PlayABattle(driver);
    // A logged error outranks whatever the battle gave.
    return Log::Count(LogLevel::Error) > 0 ? "an error was logged" : fault;
}

// Whichever level it is made from, it takes the place of the first.
std::string PlayMutatedLevel(std::uint64_t seed) {
    Playtest::Driver driver({.seed = seed});
    RandomStream random(~seed);
    const std::vector<std::string> levels = ListAssets("levels");
    const std::string original = ReadAssetFile(Format("levels/{0}.json", random.Pick(levels))).value_or("{}");
    const std::string path = "levels/" + SaveFirstLevel();
    Assets().Provide(path, Mutate(original, random));

    driver.Start();
    if (!driver.WaitForLog("SceneLoaded")) return driver.Failure();
    // A level that was built is judged by its battle alone. The steps below are for one that was
    // turned down, and all of them must hold to give kRefused.
    if (!Playtest::LevelScene().empty()) return PlayABattle(driver);
    if (!driver.Logged(path + ".json")) return "a level that was not built gave no reason";
    // The player is told and can go on, never left on an empty screen.
    if (!driver.WaitForControl(kWayOn, 5)) return "a level that was not built left no way on";
    if (!driver.Tap(kWayOn) || !driver.WaitForLog("SceneLoaded")) return driver.Failure();
    return Playtest::LevelScene().empty() ? "the way on from a level that was not built led to none"
                                          : std::string(kRefused);
}

Report PlayEach(std::uint64_t seed, int count, std::string (*play)(std::uint64_t)) {
    Report report;
    int played = 0;
    int refused = 0;
    for (const std::uint64_t end = seed + count; seed < end; ++seed) {
        const std::string outcome = RunInChild([&] { return play(seed); });
        if (outcome.empty()) {
            ++played;
        } else if (outcome == kRefused) {
            ++refused;
        } else {
            report.faults.push_back(Format("seed {0}: {1}", seed, outcome));
        }
    }
    report.figures =
        Format("{0} files: {1} played, {2} refused with an error that names the file", count, played, refused);
    return report;
}

}  // namespace

Report MutateSaves(std::uint64_t seed, int saves) { return PlayEach(seed, saves, PlayMutatedSave); }
Report MutateLevels(std::uint64_t seed, int levels) { return PlayEach(seed, levels, PlayMutatedLevel); }

}  // namespace Soak
