#include "content/scenes/LevelScenes.h"

#include "content/rig/Rig.h"
#include "content/scenes/LaneBuilder.h"
#include "content/scenes/LevelPlan.h"
#include "content/screens/LevelScreens.h"
#include "content/screens/NotLoadedScreens.h"
#include "content/terrain/Terrain.h"
#include "core/level/SceneController.h"
#include "core/level/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Destruction.h"
#include "engine/scene/World.h"

namespace Content {

using namespace Engine;

namespace {

void BuildGround(Object& scene, const LevelPlan& plan) {
    std::vector<Clearing> clearings = BattleClearings(plan.battle);
    for (const PropPlan& row : plan.props) {
        for (const Vec3 place : row.Places()) clearings.push_back({place, row.clearing});
    }
    BuildTerrain(scene, plan.terrain, BattleRoutes(plan.battle), clearings);
}

void BuildProps(Object& scene, const std::vector<PropPlan>& rows) {
    Object& props = scene.AddChild("Props");
    props.Add<DestructionManager>();
    for (const PropPlan& row : rows) {
        for (const Vec3 place : row.Places()) Instantiate(row.prop, place, Euler(0, row.yaw, 0), &props);
    }
}

// The front rank of the first group. A squad that marches is not there until the level starts.
std::optional<Vec3> AlliesFront(const BattlePlan& battle) {
    if (battle.AlliesMarch()) return {};
    return OnGround(battle.groups.empty() ? battle.squad : battle.groups.front().at);
}

// The order is that of the first-frame steps: the battle announces its waves to screens that are ready for them. Only
// the ground as built tells whether the walkers can finish their lanes. If they cannot, the level is refused: what was
// built of it is switched off before the scene comes to life, so that none of it ever runs, and is gone at the end of
// the frame.
bool BuildLevel(Object& scene, const LevelPlan& plan, const std::string& file) {
    BuildGround(scene, plan);
    scene.GetInChildren<NavMeshSurface>(true)->source = file;
    BuildLevelScreens(scene, AlliesFront(plan.battle));
    BuildBattle(scene, plan.battle);
    BuildProps(scene, plan.props);
    BuildPlayerRig(scene, {OnGround(plan.view.at), plan.view.yaw});
    if (CheckWalks(scene, plan.battle, file)) return true;
    for (Object* part : scene.Children()) {
        part->SetActive(false);
        part->Destroy();
    }
    return false;
}

}  // namespace

// A level that cannot be built, whose file is missing or refused, or that is a scene of another kind, is a screen that
// goes on to the next.
void RegisterLevels() {
    for (const std::string& name : ListAssets("levels")) {
        World::RegisterScene(name, Utilities::Scenes::kLevel, [name](Object& scene) {
            const std::string path = "levels/" + name;
            const auto plan = LoadAsset<LevelPlan>(path);
            if (!plan || !BuildLevel(scene, *plan, path + ".json")) BuildLevelNotLoaded(scene, path + ".json");
        });
    }
    World::RegisterStandIn([](Object& scene) {
        using Managers::Level::Controllers::SceneController;
        if (const std::string why = SceneController::WhyStoodIn(scene.name); !why.empty()) {
            BuildLevelNotLoaded(scene, why);  // the level flow has told it
            return;
        }
        const std::string file = Format("levels/{0}.json", scene.name);
        Assets().Report({file, "", "is missing"});
        BuildLevelNotLoaded(scene, file);
    });
}

}  // namespace Content
