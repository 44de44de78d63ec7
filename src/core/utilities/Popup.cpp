/*
 * Runs the scale tween behind a popup's showing and hiding, ending an earlier tween on the object
 * first.
 */
#include "core/utilities/Popup.h"

#include "engine/tween/Tween.h"

namespace Utilities::UI {

using namespace Engine;

void Popup::KillTween() { Tweens::Kill(Owner()); }

void Popup::ResetState() {
    KillTween();
    Owner().SetLocalScale(startScale);
}

void Popup::DoScale(Vec3 initialScale, Vec3 target, TweenTiming timing, Callback onComplete) {
    KillTween();
    // Set at once, so the object has its starting size even during the tween's delay. A popup
    // interrupted halfway jumps to that size.
    Owner().SetLocalScale(initialScale);
    Tweens::Scale(Owner(), target, timing).RealTime(ignoreTimeScale).OnComplete(std::move(onComplete));
}

}  // namespace Utilities::UI
