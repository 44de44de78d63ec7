/*
 * Plays the state graph of the enabled animators once a frame. StepAll walks a shared list that
 * animators join on enabling, and Step changes state, runs the state's hook, advances the clip and
 * writes the limbs. Hooks and events can switch an animator off midway, so liveness is tested
 * again between these stages. Limb and hook slots are sized from the graph at creation, so the
 * graph must be set by then and kept.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Facility.h"
#include "engine/base/Prefetch.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

struct RunningAnimators {
    std::vector<Ref<Animator>> list;  // in order of enabling
};

}  // namespace

void Animator::SetBool(AnimatorParameter parameter, bool value) {
    if (!graph) return;
    const AnimatorGraph::ParameterSet bit = graph->Find(parameter);
    // Triggers and bools share one bit set; only a transition's use of a trigger clears it.
    _parameters = value ? _parameters | bit : _parameters & ~bit;
}

std::string_view Animator::StateName() const { return _node ? std::string_view(_node->state.name) : ""; }

void Animator::StepAll(float deltaTime) {
    std::vector<Ref<Animator>>& list = Facility<RunningAnimators>().list;
    std::erase_if(list, [](const Ref<Animator>& animator) {
        // Clearing _listed lets a later OnEnable add the animator again. One switched off and on
        // between two steps is still listed and gains no second entry.
        if (animator) animator->_listed = animator->IsLive();
        return !animator || !animator->_listed;
    });
    // By index: a hook may enable further animators. Animators, their limbs and their hooks lie apart: the walk asks
    // for them a place or two ahead.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 2 < list.size()) Prefetch(list[i + 2].Get(), sizeof(Animator));
        if (const Animator* next = i + 1 < list.size() ? list[i + 1].Get() : nullptr) {
            Prefetch(next->_limbs.data(), next->_limbs.size() * sizeof(Limb));
            Prefetch(next->_hook, 1);
        }
        // Tested again because a hook run earlier in this walk may have disabled or destroyed it.
        if (list[i] && list[i]->IsLive()) list[i]->Step(deltaTime);
    }
}

void Animator::OnCreate() {
    if (!graph) return;
    _hooks.resize(graph->_nodes.size());
    for (const std::string& name : graph->_limbs) {
        Limb& limb = _limbs.emplace_back();
        // A limb that is not found keeps its empty slot, so that indices still match the graph's
        // limb order.
        limb.object = Owner().FindChild(name);
        if (limb.object) limb.rest = {limb.object->LocalRotation(), limb.object->LocalPosition()};
    }
}

void Animator::OnEnable() {
    // Without a graph at creation _hooks is empty, and the animator is never listed or stepped.
    if (_listed || _hooks.empty()) return;
    _listed = true;
    Facility<RunningAnimators>().list.emplace_back(this);
}

// A hook or an event may switch the animator off, after which the limbs are no longer its own.
void Animator::Step(float deltaTime) {
    for (const Limb& limb : _limbs) Prefetch(limb.object.Get(), sizeof(Object));
    if (!_node) Enter(0, 0.0f);
    if (IsLive()) TakeTransition();
    if (IsLive() && _hook) _hook->OnStateUpdate(*this);
    if (IsLive()) Advance(deltaTime);
    if (IsLive()) Pose();
}

void Animator::TakeTransition() {
    for (const AnimatorGraph::Exit& exit : _node->exits) {
        const AnimatorGraph::ParameterSet needed = exit.trigger | exit.ifTrue;
        // All needed bits must be set and no forbidden one: with needed 011, parameters 001 fail.
        // The first exit that fits wins.
        if ((_parameters & needed) != needed || (_parameters & exit.ifFalse) || _timeInState < exit.after) continue;
        // Cleared before the hooks run, so a trigger that a hook sets again survives for a later
        // step.
        _parameters &= ~exit.trigger;
        // _node is still the old state here, so StateName gives the state being left.
        if (_hook) _hook->OnStateExit(*this);
        Enter(exit.to, exit.fade);
        return;
    }
}

void Animator::Enter(std::size_t state, float fade) {
    _node = &graph->_nodes[state];
    _phase = _node->state.randomStart ? Random().Value() : 0.0f;
    _timeInState = 0;
    _fade = fade;
    // Takes the pose last shown, blended or not, so a fade that is interrupted goes on without a
    // jump.
    for (Limb& limb : _limbs) limb.fadeFrom = limb.shown;

    // The hook is kept for later visits, so whatever it stores outlasts the state.
    if (!_hooks[state] && _node->state.hook) _hooks[state] = _node->state.hook();
    _hook = _hooks[state].get();
    if (_hook) _hook->OnStateEnter(*this);
}

void Animator::Advance(float deltaTime) {
    const AnimationClip& clip = _node->state.clip;
    const float rate = _node->state.rate ? std::max(_node->state.rate(*this), 0.0f) : 1.0f;
    const float from = _phase;
    float to = clip.duration > 0 ? from + deltaTime * rate / clip.duration : from;
    if (!clip.loop) to = std::min(to, 1.0f);
    // The wrapped phase is stored, while to stays unwrapped for the event test below: from 0.95 to
    // 1.05 stores 0.05.
    _phase = clip.loop ? to - std::floor(to) : to;
    _timeInState += deltaTime;

    // A long frame can pass an event more than once. A clip that holds its last pose also passes its very end.
    for (const AnimationClip::Cue& event : clip.events) {
        // Held just under 1, so an event at phase 1 fires once as a held clip arrives at its end.
        const float phase = std::min(event.phase, std::nextafter(1.0f, 0.0f));
        // The span includes from but not to, so an event on the border of two steps fires once.
        // Going from 0.95 to 1.05, an event at 0.02 is tested as 1.02 and fires.
        for (float at = phase < from ? phase + 1.0f : phase; at < to && IsLive(); at += 1.0f) event.call(*this);
    }
}

void Animator::Pose() {
    for (std::size_t i = 0; i < _limbs.size(); ++i) {
        Limb& limb = _limbs[i];
        Object* object = limb.object.Get();
        if (!object) continue;
        limb.shown = graph->Sample(*_node, i, _phase);
        // With no fade this is false, which also keeps the division from meeting zero. At 0.1
        // seconds into a 0.4 second fade the blend is 0.25.
        if (_timeInState < _fade) {
            limb.shown = AnimatorGraph::LimbPose::Blend(limb.fadeFrom, limb.shown, _timeInState / _fade);
        }
        // Built from the rest pose each time, so offsets never pile up from frame to frame.
        object->SetLocalPosition(limb.rest.offset + limb.shown.offset);
        object->SetLocalRotation(limb.rest.rotation * limb.shown.rotation);
    }
}

}  // namespace Engine
