#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace UI {

// Fades the group to that opacity in game time, in place of any fade that it is in.
inline Engine::Tween FadeGroup(Engine::CanvasGroup& group, float alpha, Engine::TweenTiming timing) {
    Engine::Tweens::Kill(group);
    return Engine::Tweens::To(group, group.alpha, alpha, timing);
}

// Fades the group in or out, and switches its input at once. Does nothing without a group.
inline void SwitchGroup(Engine::CanvasGroup* group, bool active, float seconds) {
    if (!group) return;
    FadeGroup(*group, active ? 1 : 0, seconds);
    group->SetTakesInput(active);
}

}  // namespace UI
