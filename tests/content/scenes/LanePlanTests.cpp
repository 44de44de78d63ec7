#include "content/scenes/LanePlans.h"
#include "engine/assets/Assets.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using LanePlans = GameTest;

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
    for (const auto& [json, field, text] : cases) {
        const std::size_t first = Assets().Problems().size();
        const std::string path = Format("battle{0}", first);
        Assets().Provide(path, json);
        EXPECT_FALSE(LoadAsset<Content::BattlePlan>(path)) << json;
        ASSERT_GT(Assets().Problems().size(), first) << json;
        const AssetProblem& problem = Assets().Problems()[first];
        EXPECT_EQ(problem.file, path + ".json");
        EXPECT_EQ(problem.field, field);
        EXPECT_THAT(problem.text, testing::HasSubstr(text));
    }
}

}  // namespace
}  // namespace Testing
