#include "benchmarks/PitchedBattle.h"

#include <algorithm>

#include "battle/ai/SoldierShoot.h"
#include "battle/units/SoldierBase.h"
#include "engine/base/Random.h"
#include "engine/scene/Template.h"

namespace Benchmarks {

using namespace Engine;
using Soldiers::SoldierBase;

namespace {

// The mix of both armies, repeated as often as it takes.
constexpr const char* kMuster[]{
    "BlueRegular", "RedRegular", "RedRegular",  "BlueRegular", "RedRegular",  "RedShotgun",  "BlueMG",
    "RedRegular",  "RedMG",      "BlueRegular", "RedRegular",  "RedSniper",   "BlueShotgun", "RedRegular",
    "Zombie",      "BlueSniper", "RedRegular",  "RedGrenade",  "BlueGrenade", "RedRobot",
};

// Metres. The sides form up facing each other along z, in sight and mostly in range.
constexpr float kHalfFront = 25;
constexpr float kFrontLine = 12;
constexpr float kNearestToFront = 4;
constexpr float kFarthestFromFront = 14;

constexpr Duration kAllyLiesFor = Seconds(4);

}  // namespace

int PitchedBattle::Shooting() const {
    return static_cast<int>(std::ranges::count_if(_ranks, [](const Ref<SoldierBase>& unit) {
        const auto* gun = unit ? unit->Owner().Get<Soldiers::Base::SoldierShoot>() : nullptr;
        return gun && gun->IsShooting();
    }));
}

SoldierBase* PitchedBattle::ForemostEnemy() const {
    SoldierBase* foremost = nullptr;
    const auto reach = [](const SoldierBase& unit) { return Length(unit.Owner().Position()); };
    for (const Ref<SoldierBase>& unit : _ranks) {
        if (unit && !unit->IsBlue() && !unit->IsDead() && (!foremost || reach(*unit) < reach(*foremost))) {
            foremost = unit.Get();
        }
    }
    return foremost;
}

void PitchedBattle::OnUpdate() {
    for (std::size_t place = 0; place < _ranks.size(); ++place) {
        Ref<SoldierBase>& unit = _ranks[place];
        if (unit && !unit->IsDead()) continue;
        if (unit) Bury(*unit);
        unit = Recruit(place);
    }
}

// The game clears away enemies itself. Allies it keeps for a revive, which here would pile them up without end.
void PitchedBattle::Bury(SoldierBase& fallen) {
    ++_deaths;
    if (fallen.IsBlue()) fallen.After(kAllyLiesFor, &SoldierBase::DestroySoldier);
}

SoldierBase& PitchedBattle::Recruit(std::size_t place) {
    const std::string_view kind = kMuster[place % std::size(kMuster)];
    const float side = kind.starts_with("Blue") ? -1 : 1;
    const float x = Random().Range(-kHalfFront, kHalfFront);
    const float z = kFrontLine + side * Random().Range(kNearestToFront, kFarthestFromFront);
    return *Instantiate(Templates::Get(kind), {x, 0, z}, Euler(0, side > 0 ? 180 : 0, 0), &Owner()).Get<SoldierBase>();
}

}  // namespace Benchmarks
