/*
 * Feeds battle and level plans to the asset loader as JSON text and checks which it accepts and
 * what it reports about the others. Small lambdas wrap the part under test in an otherwise sound
 * plan, tables pair each plan with the field and text expected, and a loop provides, loads and
 * compares. The problem log is shared by the cases of a test and grows, so its size before a load
 * marks where the new entries begin and also gives the plan its name. Plans exactly at the limits,
 * or close to a refused one, are loaded as well, to show that the rules do not refuse too much.
 */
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
    // The log is not cleared between cases, so its old size is the index of the first problem this
    // load adds. It also makes the name new: a refused battle adds at least one problem, so the
    // next call gets a higher number.
    const std::size_t first = Assets().Problems().size();
    const std::string path = Format("battle{0}", first);
    Assets().Provide(path, json);
    EXPECT_FALSE(LoadAsset<Content::BattlePlan>(path)) << json;
    // This must be an ASSERT, as the next line reads the entry at this index and would run past
    // the end of the log if nothing had been added.
    ASSERT_GT(Assets().Problems().size(), first) << json;
    const AssetProblem& problem = Assets().Problems()[first];
    EXPECT_EQ(problem.file, path + ".json");
    EXPECT_EQ(problem.field, field) << json;
    EXPECT_THAT(problem.text, testing::HasSubstr(text)) << json;
}

TEST_F(LanePlans, EachMistakeIsReportedWithItsFileAndField) {
    // The text under test becomes the second wave, after a sound one, so a mistake in it has to be
    // reported at index 1 and not merely at the first wave.
    const auto waves = [](const std::string& text) {
        return R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["Tank", ")" + text + R"("]}]})";
    };
    // None of these battles lists any allies, and the next test shows that this alone can be a
    // reason for refusal. As only the first new problem is compared, mistakes in the lanes must be
    // reported ahead of missing groups.
    const struct {
        std::string json, field, text;
    } cases[] = {
        {waves("3 Tonk"), "lanes[0].waves[1]", "\"3 Tonk\" names no unit"},
        {waves("LandingPad"), "lanes[0].waves[1]", "names no unit"},
        {waves("10 BlueRegular"), "lanes[0].waves[1]", "\"10 BlueRegular\" names an ally, but a wave names enemies"},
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

// Joins the copies with commas and puts none at the end, so the result fits between the brackets
// of a JSON array: "[0, 30]" three times gives "[0, 30], [0, 30], [0, 30]". Zero times gives an
// empty string.
std::string Repeated(const std::string& item, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) list += (i > 0 ? ", " : "") + item;
    return list;
}

// Each of these would be lost at once, or would never end.
TEST_F(LanePlans, ABattleThatCannotBePlayedIsRefused) {
    // The second argument is pasted in right after the lanes, so it must bring its own leading
    // comma, or be empty to leave the groups out.
    const auto battle = [](const std::string& waves, const std::string& groups) {
        return R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": [)" + waves + "]}]" + groups + "}";
    };
    const std::string allies = R"(, "groups": [{"unit": "BlueRegular", "at": [0, 2]}])";
    // The expected seconds can be worked out by hand. With a gap of 10, 993 tanks take 993 x 10 s
    // and the 992 pauses between them 2 s each: 9930 + 1984 = 11914. For 200 tanks the pauses make
    // 398 s, and the 100 s left are half a second for each tank. Three waits or three rests of 120
    // s make 360 s before the tanks are counted. A change to the pace of tanks or to the default
    // gap changes these texts.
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
        // Tanks go one by one, 2 s apart.
        {battle(R"("Tank", "200 Tank")", allies), "lanes[0].waves[1]", "takes 498 s"},
        {R"({"lanes": [{"path": [[0, 50], [0, 0]], "gap": 10, "waves": ["993 Tank"]}])" + allies + "}",
         "lanes[0].waves[0]", "takes 11914 s"},
        {R"({"lanes": [{"path": [[0, 50], [0, 0]], "rests": [{"at": 0.5, "seconds": 120}, {"at": 0.6, "seconds": 120},
            {"at": 0.7, "seconds": 120}], "waves": ["Tank"]}])" +
             allies + "}",
         "lanes[0].waves[0]", "takes 361 s"},
        {battle(Repeated(R"("Truck")", 7), allies), "lanes[0].waves", "are 7, but a lane may have at most 6"},
        {R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["", "Tank"]},
                       {"path": [[9, 50], [9, 0]], "waves": ["", "Tank"]}])" +
             allies + "}",
         "lanes[0].waves[0]", "nor has any other lane"},
    };
    for (const auto& [json, field, text] : cases) ExpectRefusedFirstFor(json, field, text);
    // A lane that sits a wave out while another has units is as it should be.
    Assets().Provide("sitsOut", R"({"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["", "Tank"]},
        {"path": [[9, 50], [9, 0]], "waves": ["Tank", ""]}], "groups": [{"unit": "BlueRegular", "at": [0, 2]}]})");
    // Each lane has one empty wave, but never the same one, so every wave has a tank in some lane.
    // In the last refused case above both lanes leave the first wave empty.
    EXPECT_TRUE(LoadAsset<Content::BattlePlan>("sitsOut"));
    // A column sets out at its own pace, whatever the lane's gap between enemies: the 12 allies of the delivered roster
    // leave within 3.3 s, walk these 115 m in 44 s at 2.6 m/s, and rest for 220 s.
    Assets().Provide("gapBeforeAMarch", R"({"mission": "Attack", "lanes": [{"path": [[0, -62], [6, -5], [-2, 52]],
        "gap": 10, "rests": [{"at": 0.3, "seconds": 120}, {"at": 0.6, "seconds": 100}]}]})");
    // Were the gap of 10 s counted between the 12 allies, their start alone would take 110 s, and
    // 110 + 44 + 220 = 374 s is longer than the 361 s refused above.
    EXPECT_TRUE(LoadAsset<Content::BattlePlan>("gapBeforeAMarch"));
}

// However much a file asks for, it is refused before anything of it is built.
TEST_F(LanePlans, ALevelPastTheLimitsIsRefusedWhole) {
    const std::string lane = R"({"path": [[0, 50], [0, 0]], "waves": ["Tank"]})";
    // The groups argument is pasted inside its array, which lets a case close the array itself and
    // go on with another list of the battle, as the one for enemySpecials does. Props stand
    // outside the battle and bring their own comma.
    const auto level = [&](const std::string& lanes, const std::string& groups, const std::string& props = "") {
        return R"({"battle": {"lanes": [)" + lanes + R"(], "groups": [)" + groups + "]}" + props + "}";
    };
    // The tank of the one lane counts too, which is where the odd unit comes from: 1000 allies and
    // 1 tank are 1001, 50 such groups give 50001, and 4000 give 4000001.
    const std::string group = R"({"unit": "BlueRegular", "count": 1000, "at": [0, 2]})";
    const std::string ally = R"({"unit": "BlueRegular", "at": [0, 2]})";
    // Puts the lists into the terrain of a level whose battle is sound, so the ground is the only
    // thing left to refuse.
    const auto ground = [&](const std::string& lists) {
        return R"({"terrain": {)" + lists + R"(}, "battle": {"lanes": [)" + lane + R"(], "groups": [)" + ally + "]}}";
    };
    // Most limits hold for the sum over a list, not for one entry. 25 waters of 2 points have 50
    // points, and 3 plots of 100 by 100 cover 30000 square metres. A row has a piece at both ends,
    // so from -300 to 300 at a spacing of 1 it places 601, and 101 rows of length 1 place 202.
    // Three clusters of 100 ask for 300.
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
        {level(lane, ally + R"(], "enemySpecials": [)" + Repeated("[0, 30]", 9)), "battle.enemySpecials", "are 9"},
        {ground(R"("waters": [)" + Repeated(R"({"kind": "Lake", "points": [[0, 90]]})", 9) + "]"), "terrain.waters",
         "are 9"},
        {ground(R"("waters": [{"points": [)" + Repeated("[0, 90], [1, 91]", 25) + "]}]"), "terrain.waters",
         "have 50 points in all"},
        {ground(R"("plots": [)" + Repeated(R"({"at": [0, 90], "size": [2, 2]})", 25) + "]"), "terrain.plots", "are 25"},
        {ground(R"("plots": [)" + Repeated(R"({"at": [0, 90], "size": [100, 100]})", 3) + "]"), "terrain.plots",
         "cover 30000 square metres in all"},
        {ground(R"("landmarks": [)" + Repeated(R"({"model": "HayBale", "at": [0, 90]})", 51) + "]"),
         "terrain.landmarks", "are 51"},
        {ground(R"("rows": [{"model": "HayBale", "from": [-300, 90], "to": [300, 90], "spacing": 1}])"), "terrain.rows",
         "place 601 pieces"},
        {ground(R"("rows": [)" +
                Repeated(R"({"model": "HayBale", "from": [0, 90], "to": [1, 90], "spacing": 1})", 101) + "]"),
         "terrain.rows", "place 202 pieces"},
        {ground(R"("clusters": [)" + Repeated(R"({"models": ["HayBale"], "at": [0, 90], "count": 100})", 3) + "]"),
         "terrain.clusters", "ask for 300 pieces"},
        {ground(R"("clusters": [{"models": [)" + Repeated(R"("HayBale")", 9) + R"(], "at": [0, 90]}])"),
         "terrain.clusters[0].models", "are 9"},
    };
    // Unlike ExpectRefusedFirstFor, this accepts the expected problem at any place in the log, so
    // a plan may be reported for other things as well. Field and text must match in the same
    // entry.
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
    // 12 lanes with one tank each and 988 allies make 1000 units, one fewer than the smallest army
    // refused above.
    Assets().Provide("atTheLimits",
                     level(Repeated(lane, 12), R"({"unit": "BlueRegular", "count": 988, "at": [0, 2]})"));
    EXPECT_TRUE(LoadAsset<Content::LevelPlan>("atTheLimits"));
    // Sums up to what is still allowed: 8 waters of 6 points are 48 points, 2 plots cover 20000
    // square metres, and there are 50 landmarks. The row from -100 to 99 places 200 pieces, and 2
    // clusters of 100 ask for 200, each with 8 models. All lists are in one file, so each limit
    // must count its own list only.
    Assets().Provide(
        "groundAtTheLimits",
        ground(R"("waters": [)" + Repeated(R"({"points": [[0, 90], [1, 91], [2, 90], [3, 91], [4, 90], [5, 91]]})", 8) +
               R"(], "plots": [)" + Repeated(R"({"at": [0, 90], "size": [100, 100]})", 2) + R"(], "landmarks": [)" +
               Repeated(R"({"model": "HayBale", "at": [0, 90]})", 50) +
               R"(], "rows": [{"model": "HayBale", "from": [-100, 90], "to": [99, 90], "spacing": 1}], "clusters": [)" +
               Repeated(R"({"models": [)" + Repeated(R"("HayBale")", 8) + R"(], "at": [0, 90], "count": 100})", 2) +
               "]"));
    EXPECT_TRUE(LoadAsset<Content::LevelPlan>("groundAtTheLimits"));
}

// A unit that stood as a prop would count in no limit and keep to no side's rules, so the file is refused whole.
TEST_F(LanePlans, ALevelWithAUnitForAPropIsRefused) {
    const std::size_t first = Assets().Problems().size();
    Assets().Provide("unitsAsProps", R"({"battle": {"lanes": [{"path": [[0, 50], [0, 0]], "waves": ["Tank"]}],
        "groups": [{"unit": "BlueRegular", "at": [0, 2]}]}, "props": [{"prop": "Props/Barricade", "at": [0, 20]},
        {"prop": "Tank", "at": [0, 20]}, {"prop": "BlueRegular", "at": [0, 20]}]})");
    EXPECT_FALSE(LoadAsset<Content::LevelPlan>("unitsAsProps"));
    // Only what this load added is copied, so an earlier entry cannot satisfy the checks below.
    const std::vector<AssetProblem> problems(Assets().Problems().begin() + static_cast<std::ptrdiff_t>(first),
                                             Assets().Problems().end());
    EXPECT_THAT(problems, testing::Contains(testing::AllOf(
                              testing::Field(&AssetProblem::field, "props[1].prop"),
                              testing::Field(&AssetProblem::text, "names \"Tank\", which is not a prop"))));
    // The second unit must be reported as well, so the check may not stop at the first bad prop.
    // The barricade at index 0 is sound and shifts both indices by one.
    EXPECT_THAT(problems, testing::Contains(testing::AllOf(
                              testing::Field(&AssetProblem::field, "props[2].prop"),
                              testing::Field(&AssetProblem::text, "names \"BlueRegular\", which is not a prop"))));
}

// Those who stand in the water drown, and no one walks to or from a lane's end there. A river runs along x at z = 20.
TEST_F(LanePlans, ALevelWhoseWalkersStandInTheWaterIsRefused) {
    // With a width of 10 around z = 20, the water reaches from about z = 15 to z = 25 on the
    // field. The cases below are placed by these two banks.
    const auto level = [](const std::string& battle) {
        return R"({"terrain": {"waters": [{"points": [[-100, 20], [100, 20]], "width": 10}]}, "battle": {)" + battle +
               "}}";
    };
    const auto defence = [&](const std::string& lane, const std::string& groups) {
        return level(R"("lanes": [)" + lane + R"(], "groups": [)" + groups + "]");
    };
    // Starts at z = 50 and ends at z = 8, on dry land on either side of the river, so this lane is
    // sound although it crosses the water.
    const std::string lane = R"({"path": [[0, 50], [0, 8]], "waves": ["Tank"]})";
    const std::string ally = R"({"unit": "BlueRegular", "at": [0, 2]})";
    // The second group is centred at z = 34, well clear of the bank, and is refused all the same:
    // the places of its 12 soldiers count, not the point they are spread around. The squad at z =
    // 12 is likewise outside the band. Boats and helicopters need a dry end too, though they may
    // start over water, while in an attack even a lane over water needs a dry start.
    const struct {
        std::string json, field, text;
    } refused[] = {
        {defence(lane, R"({"unit": "BlueRegular", "at": [0, 20]})"), "battle.groups[0].at", "puts 1 of its 1 allies"},
        {defence(lane, ally + R"(, {"unit": "BlueRegular", "count": 12, "width": 4, "at": [0, 34]})"),
         "battle.groups[1].at", "of its 12 allies in the water"},
        {level(R"("lanes": [)" + lane + R"(], "groups": [)" + ally + R"(], "squad": [0, 12])"), "battle.squad",
         "in the water"},
        {defence(R"({"path": [[0, 20], [0, 8]], "waves": ["Tank"]})", ally), "battle.lanes[0].path", "starts in"},
        {defence(R"({"path": [[0, 50], [0, 19]], "waves": ["Tank"]})", ally), "battle.lanes[0].path", "ends in"},
        {defence(R"({"path": [[0, 60], [0, 40], [0, 21]], "over": "Water", "waves": ["Boat"]})", ally),
         "battle.lanes[0].path", "ends in"},
        {defence(R"({"path": [[0, 60], [0, 40], [0, 21]], "over": "Air", "waves": ["Helicopter"]})", ally),
         "battle.lanes[0].path", "ends in"},
        {level(R"("mission": "Attack", "lanes": [{"path": [[0, 20], [0, -40]], "over": "Water"}])"),
         "battle.lanes[0].path", "starts in"},
        // Beyond the field, where the ground is laid coarser.
        {R"({"terrain": {"waters": [{"points": [[-100, 120], [100, 120]]}]},
            "battle": {"lanes": [{"path": [[-9, 120], [4, 31], [0, 11]], "waves": ["Tank"]}], "groups": [)" +
             ally + "]}}",
         "battle.lanes[0].path", "starts in"},
    };
    // The loop goes on after a failure, so one run shows every case that is wrongly accepted or
    // wrongly reported.
    for (const auto& [json, field, text] : refused) {
        const std::size_t first = Assets().Problems().size();
        const std::string path = Format("level{0}", first);
        Assets().Provide(path, json);
        EXPECT_FALSE(LoadAsset<Content::LevelPlan>(path)) << field << " " << text;
        EXPECT_THAT(Assets().Problems(),
                    testing::Contains(testing::AllOf(testing::Field(&AssetProblem::field, field),
                                                     testing::Field(&AssetProblem::text, testing::HasSubstr(text)))));
    }

    // A lane may cross the water, which gives it a bridge; boats and flyers set out from anywhere; enemies may stand
    // in the water; and a march brings the squad in its column.
    const std::string fine[] = {
        defence(lane + R"(, {"path": [[-30, 20], [-10, 12], [0, 6]], "over": "Water", "waves": ["Boat"]},
                         {"path": [[30, 20], [10, 6]], "over": "Air", "waves": ["Helicopter"]})",
                ally + R"(, {"unit": "RedRegular", "count": 5, "at": [0, 20]})"),
        level(R"("mission": "Escape", "lanes": [{"path": [[0, -40], [0, 50]]}], "squad": [0, 20])"),
        // The field ends in a river, and the lane starts well beyond it.
        R"({"terrain": {"waters": [{"points": [[-100, 79], [100, 79]]}]},
            "battle": {"lanes": [{"path": [[-9, 110], [4, 31], [0, 11]], "waves": ["Tank"]}], "groups": [)" +
            ally + "]}}",
    };
    // These stay close to refused plans: the boat starts at z = 20 but ends dry, the group in the
    // river is red, and the squad at z = 20 belongs to an escape. A rule that ignored the kind of
    // walker or the mission would refuse them.
    for (const std::string& json : fine) {
        const std::string path = Format("level{0}", Assets().Problems().size());
        Assets().Provide(path, json);
        EXPECT_TRUE(LoadAsset<Content::LevelPlan>(path)) << json;
    }
}

}  // namespace
}  // namespace Testing
