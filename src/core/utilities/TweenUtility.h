/*
 * Starts local tweens and attaches a caller's optional callbacks in the same expression. Both
 * kinds of motion pass the new tween through AttachTo and return it, so the caller can go on
 * configuring or controlling it.
 */
#pragma once

#include "engine/tween/Tween.h"

namespace Utilities::Tween {

// Each is optional.
struct TweenCallbacks {
    Engine::Callback onStart;
    Engine::Callback onComplete;
    Engine::Callback onUpdate;

    // Passes the callbacks as const members, so they cannot be moved out and one record can serve
    // several tweens.
    Engine::Tween AttachTo(const Engine::Tween& tween) const {
        return tween.OnStart(onStart).OnComplete(onComplete).OnUpdate(onUpdate);
    }
};

// Local moves and turns in one call.
struct TweenUtility {
    TweenUtility() = delete;

    static Engine::Tween LocalMove(Engine::Object& t, Engine::Vec3 target, Engine::TweenTiming timing,
                                   bool isRelative = false, const TweenCallbacks& callbacks = {}) {
        return callbacks.AttachTo(Engine::Tweens::LocalMove(t, target, timing).Relative(isRelative));
    }

    static Engine::Tween LocalRotate(Engine::Object& t, Engine::Vec3 target, Engine::TweenTiming timing,
                                     bool isRelative = false, const TweenCallbacks& callbacks = {}) {
        // A single run has no next loop, so the loop type left at its zero value has no effect.
        return LocalRotate(t, target, timing, Engine::RotateMode::Shortest, isRelative, 1, {}, callbacks);
    }

    // Chosen when the fourth argument is a rotate mode. The relative flag and both loop arguments
    // have no defaults here and must be given.
    static Engine::Tween LocalRotate(Engine::Object& t, Engine::Vec3 target, Engine::TweenTiming timing,
                                     Engine::RotateMode rotateMode, bool isRelative, int loopCount,
                                     Engine::LoopType loopType, const TweenCallbacks& callbacks = {}) {
        const Engine::Tween turn = Engine::Tweens::LocalRotate(t, target, timing, rotateMode);
        return callbacks.AttachTo(turn.Relative(isRelative).Loops(loopCount, loopType));
    }
};

}  // namespace Utilities::Tween
