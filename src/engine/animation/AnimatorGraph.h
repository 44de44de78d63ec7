#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

// The name of a trigger or a boolean, hashed at compile time.
class AnimatorParameter {
public:
    constexpr AnimatorParameter(const char* name) {
        for (; *name; ++name) _hash = (_hash ^ static_cast<std::uint8_t>(*name)) * 16777619u;
    }
    bool operator==(const AnimatorParameter&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

// Behaviour attached to one state. Every animator has hook objects of its own.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

template <class Hook>
std::unique_ptr<StateHook> MakeHook() {
    return std::make_unique<Hook>();
}

struct AnimatorState {
    std::string name;
    AnimationClip clip{};
    std::unique_ptr<StateHook> (*hook)() = nullptr;  // for example MakeHook<Patrol>
    // The playback rate, asked every frame (1 when empty): how feet keep pace with the ground.
    std::function<float(const Animator&)> rate{};
    bool randomStart = false;  // the clip starts at a random phase, so that a crowd is out of step
};

// Taken when all of its conditions hold.
struct AnimatorTransition {
    static constexpr const char* kAnyState = "";  // any state other than the transition's own target

    std::string from;
    std::string to;
    std::optional<AnimatorParameter> trigger{};  // consumed when the transition is taken
    std::vector<AnimatorParameter> ifTrue{};
    std::vector<AnimatorParameter> ifFalse{};
    float after = 0;     // seconds of game time that the state must have run
    float fade = 0.12f;  // seconds of game time over which the old pose blends into the new
};

// A state machine with its clips, baked once and shared by every figure that uses it. The first state is the starting
// one. At most one transition is taken in a frame: the first in the list that applies.
class AnimatorGraph {
public:
    // A transition that names an unknown state is a logged error, and is left out.
    AnimatorGraph(std::vector<AnimatorState> states, const std::vector<AnimatorTransition>& transitions);

private:
    friend class Animator;

    static constexpr int kBakedFrames = 32;  // poses are stored at this many equal steps of a clip
    using ParameterSet = std::uint64_t;      // one bit for each entry of _parameters

    struct LimbPose {
        Quat rotation;
        Vec3 offset;

        static LimbPose Blend(const LimbPose& from, const LimbPose& to, float t);
    };

    struct Exit {
        std::size_t to;
        ParameterSet trigger, ifTrue, ifFalse;
        float after, fade;
    };

    struct Node {
        AnimatorState state;
        std::vector<Exit> exits;
        std::vector<LimbPose> frames;  // kBakedFrames + 1 rows with one pose for each limb
    };

    ParameterSet Find(AnimatorParameter parameter) const;
    ParameterSet Declare(const std::vector<AnimatorParameter>& parameters);
    std::optional<std::size_t> FindState(std::string_view name) const;
    void Connect(const AnimatorTransition& transition);
    void Bake(Node& node) const;
    LimbPose Sample(const Node& node, std::size_t limb, float phase) const;

    std::vector<Node> _nodes;
    std::vector<std::string> _limbs;
    std::vector<AnimatorParameter> _parameters;
};

}  // namespace Engine
