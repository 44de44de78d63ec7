#include "content/units/FigureGraphs.h"

#include "battle/ai/SoldierBehaviours.h"
#include "battle/ai/ZombieAttack.h"
#include "battle/units/AnimationHandler.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/navigation/NavAgent.h"

namespace Content {

using namespace Engine;

namespace {

using Anim = Soldiers::AnimationHandler;
using Soldiers::Zombie::ZombieLayerSwitcher;
namespace Behaviours = Soldiers::SoldierBehaviours;

constexpr float kSecondsBetweenPatrols = 3;
constexpr float kLongestSally = 2.5f;  // seconds; a longer chase would draw the defenders all the way up a lane

bool HasArrived(const Soldiers::SoldierBase& unit) {
    return unit.Agent().Enabled() && unit.Agent().RemainingDistance() == 0;
}

// A rest that ends in mid-fight hands the unit its speed back, which would slide it along while it shoots.
class StandFirm : public Behaviours::ShootBehaviour {
    void OnStateUpdate(Animator&) override { _soldier->Agent().speed = 0; }
};

// A patrol or a chase. Its own destinations set "Run", which must not be left to start a run when it is over.
template <class Behaviour>
class Errand : public Behaviour {
    void OnStateExit(Animator& animator) override {
        Behaviour::OnStateExit(animator);
        animator.ResetTrigger(Anim::kRunAnim);
    }
};

// Does not run on the spot where its way ends.
class RunToTheEnd : public Behaviours::RunBehaviour {
    void OnStateUpdate(Animator& animator) override {
        RunBehaviour::OnStateUpdate(animator);
        if (HasArrived(*_soldier)) animator.SetTrigger(Anim::kIdleAnim);
    }
};

// Past the end of its lane, takes up the hunt again: its quarry may have moved on, or been revived.
class AwaitQuarry : public Behaviours::IdleBehaviour {
    void OnStateUpdate(Animator& animator) override {
        const bool hunts = _soldier->EndPathPointPassed() && _soldier->Agent().Enabled();
        if (hunts && !EnemySoldierList().empty()) animator.SetTrigger(Anim::kRunAnim);
    }
};

// A zombie with nowhere left to go makes for the nearest ally, in sight or not.
class SniffOutQuarry : public Behaviours::IdleBehaviour {
    void OnStateUpdate(Animator& animator) override {
        const bool hunts = _soldier->attackMode && (HasArrived(*_soldier) || _soldier->EndPathPointPassed());
        if (hunts && !EnemySoldierList().empty()) animator.SetTrigger(Anim::kChaseAnim);
    }
};

class FigureStates {
public:
    using HookMaker = std::unique_ptr<StateHook> (*)();

    explicit FigureStates(const FigureMotion& motion) : _motion(motion) {}

    AnimatorState Idle(HookMaker hook) const { return {"Idle", Clips::Idle(_motion.gait), hook, {}, true}; }
    AnimatorState Dance() const { return {"Dance", Clips::Dance(_motion.gait), MakeHook<StandFirm>, {}, true}; }

    AnimatorState Shoot(void (*release)(Animator&)) const {
        return {"Shoot", Clips::Fight(_motion.attack, _motion.gait, _motion.attackPeriod, release),
                MakeHook<StandFirm>};
    }

    // The feet keep pace with the ground.
    AnimatorState Moving(std::string name, HookMaker hook) const {
        static constexpr float kTreadingSpeed = 0.5f;  // metres a second: held up in a crowd, it marks time
        const float legLength = _motion.figure.limbs[Models::kRightLeg].pivot.y;
        const auto rate = [stride = Clips::Stride(_motion.gait, legLength)](const Animator& animator) {
            // With its agent off, a tween is carrying it off a vehicle or into the helicopter.
            const NavAgent& agent = *animator.Owner().Parent()->Get<NavAgent>();
            return std::max(agent.Enabled() ? Length(agent.Velocity()) : agent.speed, kTreadingSpeed) / stride;
        };
        return {std::move(name), Clips::Run(_motion.gait, legLength), hook, rate, true};
    }

private:
    const FigureMotion& _motion;
};

void FireBullet(Animator& animator) { animator.Owner().Get<Anim>()->SpawnBullet(); }
void LandBlow(Animator& animator) {
    animator.Owner().Get<Anim>()->ZombieAttack();
    Utilities::SoundGroupUtility::Play("ZombieStrike");
}

// A revive and a win cut into whatever else a soldier does.
std::vector<AnimatorTransition> Interruptions() {
    return {
        {.from = AnimatorTransition::kAnyState, .to = "Idle", .trigger = Anim::kReviveAnim, .fade = 0},
        {.from = "Idle", .to = "Idle", .trigger = Anim::kReviveAnim, .fade = 0},
        {.from = AnimatorTransition::kAnyState, .to = "Dance", .trigger = Anim::kDanceAnim},
    };
}

// Fighting comes before chasing, and chasing before the rest. Every destination sets "Run", also those of a chase or
// a patrol, so only Idle answers it.
void AddWalkerTransitions(std::vector<AnimatorTransition>& transitions, const std::vector<std::string>& movingStates) {
    transitions.push_back({.from = "Idle", .to = "Shoot", .ifTrue = {Anim::kShootAnim}});
    transitions.push_back({.from = "Idle", .to = "Chase", .trigger = Anim::kChaseAnim});
    transitions.push_back({.from = "Idle", .to = "Run", .trigger = Anim::kRunAnim});
    for (const std::string& moving : movingStates) {
        transitions.push_back({.from = moving, .to = "Shoot", .ifTrue = {Anim::kShootAnim}});
        if (moving != "Chase") transitions.push_back({.from = moving, .to = "Chase", .trigger = Anim::kChaseAnim});
        transitions.push_back({.from = moving, .to = "Idle", .trigger = Anim::kIdleAnim});
    }
}

}  // namespace

SharedGraph MakeSoldierGraph(const FigureMotion& motion) {
    const FigureStates make(motion);
    std::vector<AnimatorState> states{
        make.Idle(MakeHook<AwaitQuarry>),
        make.Moving("Patrol", MakeHook<Errand<Behaviours::PatrolBehaviour>>),
        make.Moving("Run", MakeHook<RunToTheEnd>),
        make.Moving("Chase", MakeHook<Errand<Behaviours::ChaseBehaviour>>),
        make.Shoot(FireBullet),
        make.Dance(),
    };

    std::vector<AnimatorTransition> transitions = Interruptions();
    AddWalkerTransitions(transitions, {"Patrol", "Run", "Chase"});
    transitions.insert(
        transitions.end(),
        {
            {.from = "Shoot", .to = "Idle", .trigger = Anim::kIdleAnim, .ifFalse = {Anim::kShootAnim}},
            {.from = "Shoot", .to = "Run", .ifTrue = {Anim::kAttackMode}, .ifFalse = {Anim::kShootAnim}},
            {.from = "Shoot", .to = "Idle", .ifFalse = {Anim::kShootAnim}, .fade = 0.3f},
            {.from = "Idle", .to = "Patrol", .ifFalse = {Anim::kAttackMode}, .after = kSecondsBetweenPatrols},
            {.from = "Chase", .to = "Idle", .after = kLongestSally},
        });
    return std::make_shared<AnimatorGraph>(std::move(states), transitions);
}

SharedGraph MakeSentryGraph(const FigureMotion& motion) {
    const FigureStates make(motion);
    std::vector<AnimatorState> states{make.Idle(MakeHook<Behaviours::IdleBehaviour>), make.Shoot(FireBullet),
                                      make.Dance()};

    std::vector<AnimatorTransition> transitions = Interruptions();
    transitions.push_back({.from = "Idle", .to = "Shoot", .ifTrue = {Anim::kShootAnim}});
    transitions.push_back({.from = "Shoot", .to = "Idle", .ifFalse = {Anim::kShootAnim}, .fade = 0.3f});
    return std::make_shared<AnimatorGraph>(std::move(states), transitions);
}

SharedGraph MakeZombieGraph(const FigureMotion& motion) {
    AnimationClip climb = Clips::Climb(motion.figure.height);
    climb.events = {
        {0, [](Animator& animator) { animator.Owner().Get<ZombieLayerSwitcher>()->SetToDefault(); }},
        {0.5f, [](Animator& animator) { animator.Owner().Get<ZombieLayerSwitcher>()->SetToZombie(); }},
    };
    std::vector<AnimatorTransition> transitions{
        {.from = "Climb", .to = "Idle", .after = climb.duration},
        {.from = "Shoot", .to = "Chase", .ifFalse = {Anim::kShootAnim}},
    };
    AddWalkerTransitions(transitions, {"Run", "Chase"});

    const FigureStates make(motion);
    std::vector<AnimatorState> states{
        {"Climb", std::move(climb), MakeHook<StandFirm>},
        make.Idle(MakeHook<SniffOutQuarry>),
        make.Moving("Run", MakeHook<RunToTheEnd>),
        make.Moving("Chase", MakeHook<Errand<Behaviours::ChaseBehaviour>>),
        make.Shoot(LandBlow),
    };
    return std::make_shared<AnimatorGraph>(std::move(states), transitions);
}

}  // namespace Content
