/*
 * Turns states and transitions into tables for playback: clips become rows of limb poses, and
 * transitions become exits made of state indices and parameter bits. The constructor gathers the
 * limbs of all clips, then bakes each clip, then connects the transitions. The limb list must be
 * complete before the first bake, because its size is the row width of every table. Baking runs a
 * smooth curve through a track's padded keys, and sampling blends two neighbouring rows without
 * touching the keys.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

namespace {

using Key = AnimationClip::Key;

// The keys with two more at each end, so that every phase has two keys on either side of it.
std::vector<Key> PadKeys(std::vector<Key> keys, bool loop) {
    // A last key one full lap after the first would fall on the wrapped copy of the first key, so
    // it is dropped.
    if (loop && keys.size() > 1 && keys.back().phase >= keys.front().phase + 1.0f) keys.pop_back();
    const int count = static_cast<int>(keys.size());
    std::vector<Key> padded;
    for (int i = -2; i < count + 2; ++i) {
        // Adding two laps keeps the left side of % from going negative, even for i = -2 with a
        // single key. The count must not be zero, which Bake ensures by skipping empty tracks.
        const int wrapped = (i + 2 * count) % count;
        const int index = loop ? wrapped : std::clamp(i, 0, count - 1);
        // With 3 looping keys, i = -2 gives key 1 moved by (-2 - 1) / 3 = -1 lap. Without a loop
        // it repeats key 0 two phases earlier, so the value holds still outside the keys.
        const int shift = loop ? (i - wrapped) / count : i - index;
        padded.push_back(keys[index]);
        padded.back().phase += static_cast<float>(shift);
    }
    return padded;
}

// The harmonic mean of the slopes on either side of a key, and level at a turning point: no overshoot.
Vec3 KeySlope(const Key* key, Vec3 Key::*value) {
    const auto slope = [value](const Key& a, const Key& b) {
        return (b.*value - a.*value) / std::max(b.phase - a.phase, 1e-4f);
    };
    const Vec3 in = slope(key[-1], key[0]);
    const Vec3 out = slope(key[0], key[1]);
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, nearer the gentler one. The test for equal
        // signs also keeps the divisor away from zero.
        if (in[axis] * out[axis] > 0) result[axis] = 2.0f * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return result;
}

Vec3 InterpolateKeys(const std::vector<Key>& padded, Vec3 Key::*value, float phase) {
    // Keys must be in phase order. The search leaves out two keys at each end, so KeySlope can
    // still read one key beyond `from` and `to`.
    const Key* to = &*std::find_if(padded.begin() + 2, padded.end() - 2, [&](const Key& k) { return k.phase > phase; });
    const Key* from = to - 1;
    const float span = std::max(to->phase - from->phase, 1e-4f);
    const float t = Clamp01((phase - from->phase) / span);
    // A cubic Hermite curve, written as a smoothstep between the values plus a term for the
    // slopes. That term vanishes at t = 0 and t = 1, so the curve passes through the keys.
    const Vec3 bend = (1.0f - t) * KeySlope(from, value) - t * KeySlope(to, value);
    return glm::mix(from->*value, to->*value, t * t * (3.0f - 2.0f * t)) + bend * (span * t * (1.0f - t));
}

}  // namespace

AnimatorGraph::LimbPose AnimatorGraph::LimbPose::Blend(const LimbPose& from, const LimbPose& to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of `to` and the blend takes the shorter way round.
    const float weight = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {glm::normalize(from.rotation * (1.0f - t) + to.rotation * weight), glm::mix(from.offset, to.offset, t)};
}

AnimatorGraph::AnimatorGraph(std::vector<AnimatorState> states, const std::vector<AnimatorTransition>& transitions) {
    for (AnimatorState& state : states) {
        for (const AnimationClip::Track& track : state.clip.tracks) {
            // A limb's index is its order of first appearance over all clips, and so means the
            // same limb in every node.
            if (std::ranges::find(_limbs, track.limb) == _limbs.end()) _limbs.push_back(track.limb);
        }
        _nodes.push_back({std::move(state), {}, {}});
    }
    for (Node& node : _nodes) Bake(node);
    for (const AnimatorTransition& transition : transitions) Connect(transition);
}

AnimatorGraph::ParameterSet AnimatorGraph::Find(AnimatorParameter parameter) const {
    const auto found = std::ranges::find(_parameters, parameter);
    // The parameter at index 3 gets the bit 1 << 3 = 8; an undeclared one gives the empty set.
    return found == _parameters.end() ? 0 : ParameterSet{1} << (found - _parameters.begin());
}

AnimatorGraph::ParameterSet AnimatorGraph::Declare(const std::vector<AnimatorParameter>& parameters) {
    ParameterSet set = 0;
    for (AnimatorParameter parameter : parameters) {
        // The limit keeps the shift in Find below the width of the set.
        if (!Find(parameter) && _parameters.size() < std::numeric_limits<ParameterSet>::digits) {
            _parameters.push_back(parameter);
        }
        set |= Find(parameter);
    }
    return set;
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find_if(_nodes, [&](const Node& node) { return node.state.name == name; });
    if (found == _nodes.end()) return std::nullopt;
    return found - _nodes.begin();
}

void AnimatorGraph::Connect(const AnimatorTransition& transition) {
    const bool fromAny = transition.from == AnimatorTransition::kAnyState;
    const std::optional<std::size_t> from = FindState(transition.from);
    const std::optional<std::size_t> to = FindState(transition.to);
    if (!to || (!from && !fromAny)) {
        Log::Error(
            Format("Animator transition from '{0}' to '{1}' names an unknown state", transition.from, transition.to));
        return;
    }
    const Exit exit{.to = *to,
                    .trigger = transition.trigger ? Declare({*transition.trigger}) : 0,
                    .ifTrue = Declare(transition.ifTrue),
                    .ifFalse = Declare(transition.ifFalse),
                    .after = transition.after,
                    .fade = transition.fade};
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // A transition from any state, with 4 states and target 2, goes to nodes 0, 1 and 3.
        // Appending keeps the order of the list, which ranks the exits.
        if (fromAny ? i != *to : i == from) _nodes[i].exits.push_back(exit);
    }
}

void AnimatorGraph::Bake(Node& node) const {
    // With 3 limbs, frame 2 of limb 1 sits at 2 * 3 + 1 = 7. A limb without keys in this clip
    // keeps the pose that resize gives it.
    node.frames.resize((kBakedFrames + 1) * _limbs.size());
    for (const AnimationClip::Track& track : node.state.clip.tracks) {
        if (track.keys.empty()) continue;
        const std::size_t limb = std::ranges::find(_limbs, track.limb) - _limbs.begin();
        const std::vector<Key> keys = PadKeys(track.keys, node.state.clip.loop);
        for (int frame = 0; frame <= kBakedFrames; ++frame) {
            const float phase = static_cast<float>(frame) / kBakedFrames;
            node.frames[frame * _limbs.size() + limb] = {Euler(InterpolateKeys(keys, &Key::rotation, phase)),
                                                         InterpolateKeys(keys, &Key::offset, phase)};
        }
    }
}

AnimatorGraph::LimbPose AnimatorGraph::Sample(const Node& node, std::size_t limb, float phase) const {
    const float position = phase * kBakedFrames;
    // The phase must lie from 0 to 1. Phase 0.4 is position 12.8: row 12 blended 0.8 of the way to
    // row 13. Phase 1 stays at row 31 with a full blend into row 32, the last one.
    const int frame = std::min(static_cast<int>(position), kBakedFrames - 1);
    const LimbPose* pose = &node.frames[frame * _limbs.size() + limb];
    return LimbPose::Blend(pose[0], pose[_limbs.size()], position - static_cast<float>(frame));
}

}  // namespace Engine
