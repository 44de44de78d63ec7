/*
 * JSON texts are provided under asset names, loaded as a Patrol and compared with what its
 * Describe allows. Describe ties each JSON key to a member and its limits; a value that breaks a
 * limit is reported and the member keeps its default, while a failed Check or unusable JSON costs
 * the whole asset. The fixture registers the scene, the template and the second patrol that the
 * sound text refers to, so that text loads without a log line.
 */
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The names are read from JSON and listed in the error message in this order.
enum class Mood { Calm, Angry };

// A stop without a usable "at" is left out of its list, while a bad pause merely falls back to 1.
struct Stop {
    Vec2 at;
    float pause = 1;

    void Describe(Fields& fields) {
        fields("at", at, kRequired);
        fields("pause", pause, {.min = 0.1f, .max = 10});
    }
};

// It has a member for each kind of field the reader is tested on. Its relief is again a Patrol,
// which lets assets form chains and circles.
struct Patrol {
    int size = 3;
    Mood mood = Mood::Calm;
    Color flag;
    std::string scene;
    std::vector<Stop> stops;
    std::optional<Vec3> lookout;
    Template unit;
    Asset<Patrol> relief;

    void Describe(Fields& fields) {
        fields("size", size, {.min = 1});
        fields("mood", mood);
        fields("flag", flag);
        fields("scene", scene, {.exists = World::HasScene});
        fields("stops", stops);
        fields("lookout", lookout);
        fields("unit", unit);
        fields("relief", relief);
        // This judges the finished record, not one value: 13 is within the field's limits, yet it
        // makes the load fail.
        fields.Check(size != 13, "size", "is unlucky");
    }
};

// The first pause sits exactly on the lower limit of 0.1 and must pass; the second is left out and
// must come out as 1. The flag's last two digits are its alpha, 0x80 or 128 of 255.
constexpr std::string_view kSoundPatrol = R"({"size": 5, "mood": "Angry", "flag": "#FF000080", "scene": "Camp",
    "stops": [{"at": [1, 2], "pause": 0.1}, {"at": [3, 4]}], "lookout": [0, 9, 0], "unit": "Guard", "relief": "night"})";

class AssetTest : public Testing::EngineTest {
protected:
    AssetTest() {
        World::RegisterScene("Camp", [](Object&) {});
        Assets().Provide("night", "{}");
    }

    // The same name is provided again on each call, so tests that call this in a loop rely on new
    // text replacing what was loaded before.
    static Asset<Patrol> Read(std::string_view json) {
        Assets().Provide("patrol", std::string(json));
        return LoadAsset<Patrol>("patrol");
    }

    static std::vector<std::string> BadFields() {
        std::vector<std::string> fields;
        for (const AssetProblem& problem : Assets().Problems()) fields.push_back(problem.field);
        return fields;
    }

    Template guard = Templates::Register("Guard", [](Object&) {});
};

TEST_F(AssetTest, ReadsEveryKindOfFieldAndSharesWhatItHasRead) {
    const Asset<Patrol> patrol = Read(kSoundPatrol);
    ASSERT_TRUE(patrol);
    EXPECT_THAT(log, ElementsAre());
    EXPECT_EQ(patrol->size, 5);
    EXPECT_EQ(patrol->mood, Mood::Angry);
    EXPECT_EQ(patrol->flag, (Color{1, 0, 0, 128 / 255.0f}));
    ASSERT_EQ(patrol->stops.size(), 2U);
    EXPECT_EQ(patrol->stops[1].at, Vec2(3, 4));
    EXPECT_EQ(patrol->stops[1].pause, 1);
    EXPECT_EQ(patrol->lookout, Vec3(0, 9, 0));
    EXPECT_EQ(patrol->unit, guard);
    // Patrol defines no comparison, so equal handles here mean one shared object, not two with
    // equal contents.
    EXPECT_EQ(patrol->relief, LoadAsset<Patrol>("night"));
    EXPECT_EQ(patrol, LoadAsset<Patrol>("patrol"));
    // A name already read as one type does not load as another.
    EXPECT_FALSE(LoadAsset<Stop>("patrol"));
}

TEST_F(AssetTest, CollectsEveryProblemWithItsPlaceAndKeepsTheDefaults) {
    const Asset<Patrol> patrol = Read(R"({"size": 2.5, "mood": "Sulky", "flag": "#12", "scene": "Moon", "sise": 1,
        "stops": [{"pause": 2}, {"at": [1, 2], "pause": 99, "nap": 1}, {"at": [1, 1e30]}, 7],
        "lookout": [1, 2], "unit": "Ghost", "relief": "nobody"})");
    // Places count as in the file, dropped entries included. Of the four stops, 0 lacks its "at",
    // 2 has a coordinate out of bounds and 3 is no record, so the file's stops[1] ends up as
    // stops[0] in the patrol.
    EXPECT_THAT(BadFields(),
                UnorderedElementsAre("size", "mood", "flag", "scene", "sise", "stops[0].at", "stops[1].pause",
                                     "stops[1].nap", "stops[2].at[1]", "stops[3]", "lookout", "unit", "relief", ""));
    EXPECT_TRUE(Logged("patrol.json: stops[1].pause is 99, but must be at most 10"));
    EXPECT_TRUE(Logged("patrol.json: mood must be one of Calm, Angry"));
    EXPECT_TRUE(Logged("nobody.json: is missing"));

    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->size, 3);
    EXPECT_EQ(patrol->scene, "");
    EXPECT_FALSE(patrol->lookout);
    ASSERT_EQ(patrol->stops.size(), 1U);
    EXPECT_EQ(patrol->stops[0].pause, 1);
}

TEST_F(AssetTest, RefusesAFileThatCannotBeUsedAndSaysWhy) {
    // 1e999 is valid in grammar but too large for a double, and it must be refused, not read as
    // infinity. The 200,000 brackets would exhaust the stack of a parser that recursed without a
    // limit.
    const std::pair<std::string, const char*> cases[] = {
        {"", "is not JSON"},
        {"{\n\"size\": }", "line 2"},
        {R"({"size": 1e999})", "is not JSON"},
        {"[]", "must be a record"},
        {R"({"size": 13})", "size is unlucky"},
        {std::string(200'000, '[') + std::string(200'000, ']'), "nested more than"},
    };
    for (const auto& [json, reason] : cases) {
        EXPECT_FALSE(Read(json)) << reason;
        EXPECT_THAT(log.back(), HasSubstr(reason));
    }
}

TEST_F(AssetTest, AssetsThatNameEachOtherWithoutEndAreCutShort) {
    // While patrol is still being read, its reference to itself comes out empty; the outer asset
    // loads all the same.
    EXPECT_FALSE(Read(R"({"relief": "patrol"})")->relief);

    // Each link names the next, so loading the first would nest 20,000 loads deep if nothing cut
    // it short.
    for (int i = 0; i < 20'000; ++i)
        Assets().Provide(Format("link{0}", i), Format(R"({{"relief": "link{0}"}})", i + 1));
    EXPECT_TRUE(LoadAsset<Patrol>("link0"));
    EXPECT_TRUE(Logged("too long a chain"));
}

TEST_F(AssetTest, WhateverSurvivesRandomDamageObeysItsRules) {
    const std::string_view scraps[] = {"-", "9e9", "null", "[", "]", "{", "}", "\"", ",", ":", "\\", "\xFF", "0", ""};
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced from its
    // printed JSON.
    RandomStream random(7);
    int survivors = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string json(kSoundPatrol);
        // A position equal to the size is valid for replace and appends; a count that runs past
        // the end is clamped.
        json.replace(random.Range(0, static_cast<int>(json.size())), random.Range(0, 3), random.Pick(scraps));
        const Asset<Patrol> patrol = Read(json);
        if (!patrol) continue;
        ++survivors;
        EXPECT_GE(patrol->size, 1) << json;
        for (const Stop& stop : patrol->stops) EXPECT_TRUE(stop.pause > 0 && Length(stop.at) < 2e6f) << json;
    }
    // Without enough survivors the checks in the loop would prove little.
    EXPECT_GT(survivors, 100);
}

}  // namespace
