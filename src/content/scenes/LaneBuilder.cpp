#include "content/scenes/LaneBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/spawning/LaneTriggers.h"
#include "battle/spawning/RestingPointHandler.h"
#include "battle/spawning/StaticSoldiers.h"
#include "battle/units/RedSoldier.h"
#include "content/terrain/Polyline.h"
#include "content/terrain/Terrain.h"
#include "content/units/VehicleTemplates.h"
#include "core/Tags.h"
#include "core/events/UIEvents.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "player/troops/PlayerSpecialTroopHandler.h"
#include "ui/indicators/EnemyIndicatorHandler.h"

namespace Content {

using namespace Engine;
using namespace Soldiers::Spawner;
using Soldiers::Tutorial::StaticSoldiers;

namespace {

// Metres. A trigger heeds only its own lane's units, so it can be wide enough for those that are pushed off course.
constexpr float kTriggerOverhang = 16;
constexpr float kTargetTriggerDepth = 4;
constexpr float kStopTriggerDepth = 1;
constexpr float kTriggerFloor = 0.8f;  // high enough for the trigger's top to reach aircraft
constexpr float kLandingPadDistance = 3;
constexpr float kLandingPadRadius = 8;
constexpr float kBoardingWidth = 2;
constexpr float kRankGap = 1.3f;  // between two standing units
constexpr float kSquadRadius = 4;
constexpr float kPostRadius = 20;
constexpr float kRouteStep = 3;

constexpr float kUsualUnload = 0.6f;  // fraction of the lane

// Units of this radius would start inside each other, so they are released one by one.
constexpr float kBigVehicleRadius = 1.75f;  // metres; drones are just below it, and come as a swarm
constexpr float kConvoyGap = 2;             // seconds

Vec3 LegDirection(const LanePlan& lane, int to) { return Normalized(OnGround(lane.path[to] - lane.path[to - 1])); }

Vec3 LandingPad(const LanePlan& lane) { return OnGround(lane.path[2]) + LegDirection(lane, 2) * kLandingPadDistance; }

float RadiusOf(const Template& unit) {
    const auto* agent = unit ? unit.Prototype().Get<NavAgent>() : nullptr;
    return agent ? agent->radius : 0;
}

float LengthOf(const LanePlan& lane) {
    return Distance(lane.path[0], lane.path[1]) + Distance(lane.path[1], lane.path[2]);
}

Vec3 PointAlong(const LanePlan& lane, float metres) {
    const float pastBend = metres - Distance(lane.path[0], lane.path[1]);
    return OnGround(lane.path[1]) + LegDirection(lane, pastBend < 0 ? 1 : 2) * pastBend;
}

float UnloadLocation(const LanePlan& lane) {
    const float shore = (Distance(lane.path[0], lane.path[1]) - kStopTriggerDepth) / LengthOf(lane);
    return lane.unload.value_or(lane.over == NavMedium::Water ? shore : kUsualUnload);
}

Wave InConvoy(const Wave& wave) {
    Wave spaced{.label = wave.label};
    for (TroopCount batch : wave.troopCount) {
        const int singles = RadiusOf(batch.soldier) >= kBigVehicleRadius ? batch.count : 0;
        if (singles == 0) spaced.troopCount.push_back(batch);
        for (int i = 0; i < singles; ++i) {
            batch.count = 1;
            spaced.troopCount.push_back(batch);
            batch.delayBetweenSpawn = kConvoyGap;
        }
    }
    return spaced;
}

template <class Trigger>
void AddLaneTrigger(Object& parent, float width, float depth) {
    Object& volume = parent.AddChild("Trigger", kUp * (kTriggerFloor + LaneTrigger::kHeight / 2));
    volume.SetLocalScale({width, LaneTrigger::kHeight, depth});
    volume.layer = Layers::kMarker;
    volume.Add<BoxCollider>().SetTrigger(true);
    volume.Add<Trigger>();
}

// The width over which the targets at a point of the lane stand abreast: the lane's own, but for the file in which the
// column boards the helicopter.
float TargetsWidth(const LanePlan& plan, int point, bool endsAtHelicopter) {
    return point == 2 && endsAtHelicopter ? kBoardingWidth : plan.width;
}

// Where a target stands across the lane, as a fraction of the targets' width from the middle.
float Across(int target) { return static_cast<float>(target) / (RedTroopSpawner::kTargetsPerGroup - 1) - 0.5f; }

// A trigger across the lane at one of its points, with five targets abreast inside it.
template <class Trigger>
void AddTargetGroup(Object& lane, const char* name, const LanePlan& plan, int point, float width) {
    Object& group = lane.AddChild(name, OnGround(plan.path[point]));
    group.SetLocalRotation(LookRotation(LegDirection(plan, point)));
    AddLaneTrigger<Trigger>(group, width + 2 * kTriggerOverhang, kTargetTriggerDepth);
    for (int i = 0; i < RedTroopSpawner::kTargetsPerGroup; ++i) group.AddChild("Target", kRight * (Across(i) * width));
}

template <class Trigger>
SplinePositioner& AddStop(Object& points, const char* name, Spline& spline, const LanePlan& plan) {
    Object& stop = points.AddChild(name);
    AddLaneTrigger<Trigger>(stop, plan.width + 2 * kTriggerOverhang, kStopTriggerDepth);
    auto& positioner = stop.Add<SplinePositioner>();
    positioner.SetSpline(spline);
    return positioner;
}

void AddLane(Object& battle, const LanePlan& plan, bool endsAtHelicopter) {
    Object& lane = battle.AddChild("Lane");
    auto& spawner = lane.Add<RedTroopSpawner>();
    spawner.delayBetweenEnemy = plan.gap;
    spawner.disableSpecialTroopSpawning = !plan.specials;
    for (const Wave& wave : plan.waves) spawner.wave.push_back(InConvoy(wave));
    if (spawner.wave.empty()) spawner.wave.push_back({.label = "The allied column"});

    // Units head straight for the bend and then for the end, so that is the line on which things are placed.
    auto& spline = lane.AddChild("Spline").Add<Spline>();
    spline.SetPoints({OnGround(plan.path[0]), OnGround(plan.path[1]), OnGround(plan.path[2])}, Spline::Type::Linear);
    AddTargetGroup<RandomPathSelector>(lane, "PathChoice", plan, 1, TargetsWidth(plan, 1, endsAtHelicopter));
    AddTargetGroup<PathEndPoint>(lane, "EndPoint", plan, 2, TargetsWidth(plan, 2, endsAtHelicopter));

    Object& points = lane.AddChild("Stops");
    auto& stops = points.Add<RestingPointHandler>();
    for (const RestPlan& rest : plan.rests) {
        stops.restingPoints.push_back({AddStop<RedRestingPoint>(points, "Rest", spline, plan), rest.seconds, rest.at});
    }
    stops.unloadingPoint = AddStop<RedUnloadingPoint>(points, "Unloading", spline, plan);
    stops.unloadingPointLocation = UnloadLocation(plan);
}

void AddGroup(Object& parent, const GroupPlan& group) {
    for (const Vec3 place : GroupPlaces(group)) Instantiate(group.unit, place, AngleAxis(group.yaw, kUp), &parent);
}

// Each enemy post gets an indicator and a camera. Neighbours share a post, so that the indicators do not pile up.
void AddGroups(Object& battle, const std::vector<GroupPlan>& groups) {
    Object& allies = battle.AddChild("Allies");
    Object& posts = battle.AddChild("Enemy posts");
    posts.Add<UI::OffCamEnemyIndicator::DefenseSoldierGroup>();

    Object* post = nullptr;
    for (const GroupPlan& group : groups) {
        const bool allied = group.unit && group.unit.Prototype().HasTag(Tags::kBlueSoldier);
        if (!allied && (!post || Distance(post->Position(), OnGround(group.at)) > kPostRadius)) {
            post = &posts.AddChild("Post", OnGround(group.at));
        }
        AddGroup(allied ? allies : *post, group);
    }
}

void AddSpecialTroops(Object& battle, Vec2 at, Player::PlayerTroopData::TroopColor side) {
    auto& handler = battle.AddChild("Special troops", OnGround(at)).Add<Player::PlayerSpecialTroopHandler>();
    handler.troopType = side;
    handler.overrideSpawnRadius = true;
    handler.spawnRadius = kSquadRadius;
}

// Where a walker that makes for a point comes to a halt: there, or as near to it as it can get on the mesh, as an agent
// does. And whether it passes through the trigger on the way.
struct Halt {
    Vec2 at;
    bool throughTrigger = false;
};

Halt WalkTowards(const NavMesh& mesh, Vec2 from, Vec2 goal, const Footprint& trigger) {
    const NavMesh::Spot start = mesh.Nearest(from);
    std::vector<Vec2> way{start.point};
    mesh.FindPath(start, mesh.Nearest(goal), way);
    Halt halt{way.back()};
    for (std::size_t i = 1; i < way.size() && !halt.throughTrigger; ++i) {
        halt.throughTrigger = trigger.Crosses(way[i - 1], way[i]);
    }
    return halt;
}

// A unit makes for one of the targets at a point of the lane, and is sent on as soon as its body touches their trigger.
// Gives, for walkers of that radius who set out from `from`, where they go on from, or where those halt who never
// touch it.
std::pair<Halt, Vec2> WalkTo(const NavMesh& mesh, Vec2 from, const LanePlan& plan, int point, float width,
                             float radius) {
    const Vec2 across = RightOf(OnPlane(LegDirection(plan, point)));
    const Footprint trigger{.center = plan.path[point],
                            .axis = across,
                            .halfSize = Vec2(width / 2 + kTriggerOverhang, kTargetTriggerDepth / 2) + radius};
    Halt onward;
    for (int i = 0; i < RedTroopSpawner::kTargetsPerGroup; ++i) {
        const Vec2 target = plan.path[point] + across * (Across(i) * width);
        const Halt halt = WalkTowards(mesh, from, target, trigger);
        if (!halt.throughTrigger) return {halt, target};
        if (i == RedTroopSpawner::kTargetsPerGroup / 2) onward = halt;
    }
    return {onward, plan.path[point]};
}

// The blocked area nearest to `from` that lies between the two points, as "\"Mesa\" at [-2, 60]", or an empty text.
std::string InTheWay(const Object& scene, float clearance, Vec2 from, Vec2 to) {
    const NavArea* nearest = nullptr;
    Footprint found;
    for (const NavArea* area : scene.GetAllInChildren<NavArea>()) {
        const Footprint footprint = Footprint::Of(area->Owner(), area->size, area->center).Grown(clearance);
        if (area->walkable || !footprint.Crosses(from, to)) continue;
        if (!nearest || Distance(from, footprint.center) < Distance(from, found.center)) {
            nearest = area;
            found = footprint;
        }
    }
    if (!nearest) return {};
    const glm::ivec2 at(glm::round(found.center));
    return Format("\"{0}\" at [{1}, {2}]", nearest->Owner().name, at.x, at.y);
}

// A rest stops whoever walks the lane, the enemies of a wave and a marching column alike.
float RestingTime(const LanePlan& lane) {
    float seconds = 0;
    for (const RestPlan& rest : lane.rests) seconds += rest.seconds;
    return seconds;
}

}  // namespace

// Centred ranks from the front backwards, bowed a little so that they look less like a parade.
std::vector<Vec3> GroupPlaces(const GroupPlan& group) {
    constexpr float kBow = 0.04f;  // metres back for each square metre of distance from the middle
    const float spacing = 2 * RadiusOf(group.unit) + kRankGap;
    const int perRank = static_cast<int>(group.width / spacing) + 1;
    std::vector<Vec3> places;
    for (int i = 0; i < group.count; ++i) {
        const int rank = i / perRank;
        const int inRank = std::min(perRank, group.count - rank * perRank);
        const float x = (static_cast<float>(i % perRank) - static_cast<float>(inRank - 1) / 2) * spacing;
        const float back = static_cast<float>(rank) * spacing + std::min(kBow * x * x, spacing);
        places.push_back(OnGround(group.at) + AngleAxis(group.yaw, kUp) * Vec3(x, group.height, -back));
    }
    return places;
}

// The handler puts each of them anywhere in the square round its point.
std::vector<Vec2> SquadGround(const BattlePlan& plan, float stride) {
    const int steps = static_cast<int>(std::ceil(2 * kSquadRadius / stride));
    std::vector<Vec2> points;
    const float step = 2 * kSquadRadius / static_cast<float>(steps);
    for (int x = 0; x <= steps; ++x) {
        for (int z = 0; z <= steps; ++z) points.push_back(plan.squad - kSquadRadius + Vec2(x, z) * step);
    }
    return points;
}

RedTroopSpawnHandler& BuildBattle(Object& scene, const BattlePlan& plan) {
    Object& battle = scene.AddChild("Battle");
    auto& controller = battle.Add<RedTroopSpawnHandler>();
    controller.missionType = plan.mission;

    const bool escape = plan.mission == Enums::MissionType::Escape;
    for (const LanePlan& lane : plan.lanes) {
        AddLane(battle, lane, escape);
        if (escape) {
            Instantiate(Templates::Get(kLandingPad), LandingPad(lane), LookRotation(LegDirection(lane, 2)), &battle);
        }
    }

    AddGroups(battle, plan.groups);
    if (!plan.targets.empty()) {
        Object& targets = battle.AddChild("Targets");
        targets.Add<StaticSoldiers>().Bind(Events::UIEvents::onTriggerNextWave, &StaticSoldiers::StartActualWave);
        for (const GroupPlan& group : plan.targets) AddGroup(targets, group);
    }
    AddSpecialTroops(battle, plan.squad, Player::PlayerTroopData::TroopColor::Blue);
    for (const Vec2 at : plan.enemySpecials) AddSpecialTroops(battle, at, Player::PlayerTroopData::TroopColor::Red);
    return controller;
}

// Walkers who never reach the trigger at the end of their lane stand where they halt: a column never boards the
// helicopter, and the enemies of a defence never come on to fight, but wait where shots may not reach them. Those who
// come by boat or by air walk from where they are put down, as near to that point of the lane as the ground allows.
bool CheckWalks(Object& scene, const BattlePlan& plan, const std::string& file) {
    NavMeshSurface* surface = scene.GetInChildren<NavMeshSurface>(true);
    const NavMesh* mesh = surface ? surface->Build() : nullptr;
    if (!mesh) return true;  // told already, and agents then walk straight

    const bool escape = plan.mission == Enums::MissionType::Escape;
    bool walked = true;
    for (std::size_t i = 0; i < plan.lanes.size(); ++i) {
        const LanePlan& lane = plan.lanes[i];
        const bool fromStart = plan.AlliesMarch() || lane.over == NavMedium::Land;
        Vec2 from = fromStart ? lane.path[0] : OnPlane(PointAlong(lane, UnloadLocation(lane) * LengthOf(lane)));
        for (int point = fromStart ? 1 : 2; point < 3; ++point) {
            // The mesh keeps the centre of a walker that far from its edges.
            const auto [halt, goal] =
                WalkTo(*mesh, from, lane, point, TargetsWidth(lane, point, escape), surface->clearance);
            from = halt.at;
            if (halt.throughTrigger) continue;
            const char* start = fromStart                       ? "its start"
                                : lane.over == NavMedium::Water ? "where its boats land"
                                                                : "where its aircraft set troops down";
            const std::string blocker = InTheWay(scene, surface->clearance, halt.at, goal);
            Assets().Report({file, Format("battle.lanes[{0}].path", i),
                             Format("cannot be walked from {0} to its end: {1} keeps its walkers {2} m from its {3}",
                                    start, blocker.empty() ? "the ground" : blocker,
                                    static_cast<int>(std::round(Distance(halt.at, lane.path[point]))),
                                    point == 1 ? "bend" : "end")});
            walked = false;
            break;
        }
    }
    return walked;
}

std::vector<Route> BattleRoutes(const BattlePlan& plan) {
    std::vector<Route> routes;
    for (const LanePlan& lane : plan.lanes) {
        // Those who come by air need the ground only from where they are put down.
        const bool overLand = lane.over == NavMedium::Land;
        const float start = lane.over != NavMedium::Air ? 0 : UnloadLocation(lane) * LengthOf(lane) + kRouteStep;
        Route route{.width = lane.width, .worn = overLand, .gate = overLand && !plan.AlliesMarch()};
        for (float along = start; along < LengthOf(lane) - kRouteStep / 2; along += kRouteStep) {
            route.points.push_back(PointAlong(lane, along));
        }
        route.points.push_back(OnGround(lane.path[2]));
        routes.push_back(std::move(route));
    }
    return routes;
}

std::vector<Clearing> BattleClearings(const BattlePlan& plan) {
    std::vector<Clearing> clearings{{OnGround(plan.squad), kSquadRadius + kRankGap}};
    for (const Vec2 at : plan.enemySpecials) clearings.push_back({OnGround(at), kSquadRadius + kRankGap});
    for (const std::vector<GroupPlan>* groups : {&plan.groups, &plan.targets}) {
        for (const GroupPlan& group : *groups) {
            const float radius = RadiusOf(group.unit) + kRankGap;
            for (const Vec3 place : GroupPlaces(group)) clearings.push_back({Flat(place), radius});
        }
    }
    for (const LanePlan& lane : plan.lanes) {
        if (plan.mission == Enums::MissionType::Escape) clearings.push_back({LandingPad(lane), kLandingPadRadius});
        if (lane.over == NavMedium::Air) {
            clearings.push_back(
                {PointAlong(lane, UnloadLocation(lane) * LengthOf(lane) - kRouteStep), kLandingPadRadius});
        }
    }
    return clearings;
}

// The spawner gives special enemies to a batch whose first unit is infantry.
bool JoinedBySpecials(const LanePlan& lane, const TroopCount& batch) {
    return lane.specials && batch.count > 0 && batch.soldier && batch.soldier.Prototype().Get<Soldiers::RedSoldier>();
}

// The lane waits before each batch and after each unit, as its spawner does, and between big vehicles as InConvoy
// sends them.
float SendingTime(const LanePlan& lane, const Wave& wave, int specials) {
    float seconds = RestingTime(lane);
    for (const TroopCount& batch : wave.troopCount) {
        const bool inConvoy = batch.count > 0 && RadiusOf(batch.soldier) >= kBigVehicleRadius;
        const int units = batch.count + (JoinedBySpecials(lane, batch) ? specials : 0);
        seconds += batch.delayBetweenSpawn + lane.gap * static_cast<float>(units) +
                   (inConvoy ? kConvoyGap * static_cast<float>(batch.count - 1) : 0);
    }
    return seconds;
}

float WalkingTime(const LanePlan& lane, float speed) { return LengthOf(lane) / speed + RestingTime(lane); }

}  // namespace Content
