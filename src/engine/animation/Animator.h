#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

// Runs a graph in game time and poses the limbs below its object. The limbs' places at creation are the rest pose.
// A disabled animator keeps its state and its parameters, calls no hook, and leaves the limbs to others (a ragdoll).
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorGraph> graph;

    // A trigger stays set until a transition consumes it or it is reset. A name that the graph lacks is ignored.
    void SetTrigger(AnimatorParameter trigger) { SetBool(trigger, true); }
    void ResetTrigger(AnimatorParameter trigger) { SetBool(trigger, false); }
    void SetBool(AnimatorParameter parameter, bool value);

    // Empty until the animator's first frame.
    std::string_view StateName() const;

    // The frame's animation step.
    static void StepAll(float deltaTime);

private:
    struct Limb {
        Ref<Object> object;
        AnimatorGraph::LimbPose rest, shown, fadeFrom;
    };

    void OnCreate() override;
    void OnEnable() override;

    void Step(float deltaTime);
    void TakeTransition();
    void Enter(std::size_t state, float fade);
    void Advance(float deltaTime);
    void Pose();

    std::vector<Limb> _limbs;
    std::vector<std::unique_ptr<StateHook>> _hooks;  // by state; made on first entry
    const AnimatorGraph::Node* _node = nullptr;
    StateHook* _hook = nullptr;
    AnimatorGraph::ParameterSet _parameters = 0;
    float _phase = 0;
    float _timeInState = 0;
    float _fade = 0;
    bool _listed = false;
};

}  // namespace Engine
