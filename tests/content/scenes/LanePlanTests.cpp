#include "content/scenes/LanePlans.h"
#include "content/scenes/LevelPlan.h"
#include "engine/assets/Assets.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using LanePlans = GameTest;

// The battle in `json` is refused, and the first problem found is `text` in `field`.
void ExpectRefusedFirstFor(const std::string& json, const std::string& field, const std::string& text) {
    const std::size_t first = Assets().Problems().size();
    const std::string path = Format("battle{0}", first);
    Assets().Provide(path, json);
    EXPECT_FALSE(LoadAsset<Content::BattlePlan>(path)) << json;
    ASSERT_GT(Assets().Problems().size(), first) << json;
    const AssetProblem& problem = Assets().Problems()[first];
    EXPECT_EQ(problem.file, path + ".json");
    EXPECT_EQ(problem.field, field) << json;
    EXPECT_THAT(problem.text, testing::HasSubstr(text)) << json;
}

TEST_F(LanePlans, EachMistakeIsReportedWithItsFileAndField) {
    const auto waves = [](const std::string& text) {
        return R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["Tank", ")" + text + R"("]}]})";
    };
    const struct {
        std::string json, field, text;
    } cases[] = {
        {waves("3 Tonk"), "lanes[0].waves[1]", "\"3 Tonk\" names no unit"},
        {waves("LandingPad"), "lanes[0].waves[1]", "names no unit"},
        {waves("-1 Tank"), "lanes[0].waves[1]", "count"},
        {waves("Tank xnan"), "lanes[0].waves[1]", "speed"},
        {waves("2 Tank 3 Truck"), "lanes[0].waves[1]", "form"},
        {waves("Tank,, Tank"), "lanes[0].waves[1]", "empty"},
        {waves("wait 2s"), "lanes[0].waves[1]", "seconds"},
        {R"({"lanes": [{"path": [[0, 50]], "waves": [""]}]})", "lanes[0].path", "start and an end"},
        {R"({"lanes": [{"path": [[0, 1], [0, 2], [0, 30]], "waves": [""]}]})", "lanes[0].path", "between"},
        {R"({"lanes": [{"path": [[0, 50], [0, 0]]}]})", "lanes[0].waves", "at least one wave"},
        {R"({"mission": "Escape", "lanes": [{"path": [[0, 50], [0, 0]]}, {"path": [[9, 50], [9, 0]]}]})", "lanes",
         "single"},
    };
    for (const auto& [json, field, text] : cases) ExpectRefusedFirstFor(json, field, text);
}

// Each of these would be lost at once, or would never end.
TEST_F(LanePlans, ABattleThatCannotBePlayedIsRefused) {
    const auto battle = [](const std::string& waves, const std::string& groups) {
        return R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": [)" + waves + "]}]" + groups + "}";
    };
    const std::string allies = R"(, "groups": [{"unit": "BlueRegular", "at": [0, 2]}])";
    const struct {
        std::string json, field, text;
    } cases[] = {
        {battle(R"("Tank")", R"(, "groups": [])"), "groups", "needs a group of allies"},
        {battle(R"("Tank")", ""), "groups", "needs a group of allies"},
        {battle(R"("Tank")", R"(, "groups": [{"unit": "RedRegular", "at": [0, 2]}])"), "groups", "allies"},
        {battle(R"("Tank", "")", allies), "lanes[0].waves[1]", "has no unit"},
        {battle(R"("Tank", "0 RedRegular")", allies), "lanes[0].waves[1]", "has no unit"},
        {battle(R"("wait 120", "Tank")", allies), "lanes[0].waves[0]", "has no unit"},
        {battle(R"("wait 120, Tank, wait 120, Tank, wait 120")", allies), "lanes[0].waves[0]", "takes 361 s"},
        {R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["", "Tank"]},
                       {"path": [[9, 50], [9, 0]], "waves": ["", "Tank"]}])" +
             allies + "}",
         "lanes[0].waves[0]", "nor has any other lane"},
    };
    for (const auto& [json, field, text] : cases) ExpectRefusedFirstFor(json, field, text);
    // A lane that sits a wave out while another has units is as it should be.
    Assets().Provide("sitsOut", R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["", "Tank"]},
        {"path": [[9, 50], [9, 0]], "waves": ["Tank", ""]}], "groups": [{"unit": "BlueRegular", "at": [0, 2]}]})");
    EXPECT_TRUE(LoadAsset<Content::BattlePlan>("sitsOut"));
}

std::string Repeated(const std::string& item, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) list += (i > 0 ? ", " : "") + item;
    return list;
}

// However much a file asks for, it is refused before anything of it is built.
TEST_F(LanePlans, ALevelPastTheLimitsIsRefusedWhole) {
    const std::string lane = R"({"path": [[0, 50], [0, 0]], "waves": ["Tank"]})";
    const auto level = [&](const std::string& lanes, const std::string& groups, const std::string& props = "") {
        return R"({"battle": {"lanes": [)" + lanes + R"(], "groups": [)" + groups + "]}" + props + "}";
    };
    const std::string group = R"({"unit": "BlueRegular", "count": 1000, "at": [0, 2]})";
    const std::string ally = R"({"unit": "BlueRegular", "at": [0, 2]})";
    const struct {
        std::string json, field, text;
    } cases[] = {
        {level(lane, Repeated(group, 4000)), "battle", "has 4000001 units"},
        {level(lane, Repeated(group, 50)), "battle", "has 50001 units"},
        {level(lane, group), "battle", "has 1001 units"},
        {level(Repeated(lane, 4000), ally), "battle.lanes", "are 4000"},
        {level(R"({"path": [[0, 50], [0, 0]], "waves": ["Tank"], "rests": [)" +
                   Repeated(R"({"at": 0.5, "seconds": 120})", 4000) + "]}",
               ally),
         "battle.lanes", "rest 4000 times"},
        {level(lane, ally, R"(, "props": [)" + Repeated(R"({"prop": "Props/Barricade", "at": [20, 0]})", 101) + "]"),
         "props", "are 101"},
    };
    for (const auto& [json, field, text] : cases) {
        const std::size_t first = Assets().Problems().size();
        const std::string path = Format("level{0}", first);
        Assets().Provide(path, json);
        EXPECT_FALSE(LoadAsset<Content::LevelPlan>(path)) << field << " " << text;
        ASSERT_GT(Assets().Problems().size(), first) << field << " " << text;
        EXPECT_THAT(Assets().Problems(),
                    testing::Contains(testing::AllOf(testing::Field(&AssetProblem::field, field),
                                                     testing::Field(&AssetProblem::text, testing::HasSubstr(text)))));
    }
    Assets().Provide("atTheLimits",
                     level(Repeated(lane, 12), R"({"unit": "BlueRegular", "count": 988, "at": [0, 2]})"));
    EXPECT_TRUE(LoadAsset<Content::LevelPlan>("atTheLimits"));
}

}  // namespace
}  // namespace Testing
