/*
 * Plays two kinds of coin animation with tweens, where the end of one stage starts the next and
 * the last stage deactivates the object. A CoinDrop goes from Show to Hide; a Coin3D waits, hops
 * and then disappears. Both remember their scales in OnCreate, before a tween shrinks them, so
 * that they can grow back when enabled again.
 */
#include "battle/props/Coins.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace Props {

using namespace Engine;

namespace {

// Seconds, unless they say otherwise.
constexpr float kCoinPop = 0.5f;
constexpr float kDropLongestWait = 1;
constexpr float kDropRise = 2;
constexpr float kDropRiseMetres = 2;
constexpr float kHopPopDelay = 0.3f;
constexpr float kHopShrink = 0.3f;

}  // namespace

void CoinDrop::OnCreate() {
    _originalScale = Owner().LocalScale();
    Restart(kZero, kZero);
}

void CoinDrop::Show() {
    Restart(kZero, kZero);
    // The rise lasts 2 seconds; the coin pops in during the first 0.5 and the value from 0.5 to 1.
    // With the random wait and the second that Hide takes, a coin lasts 3 to 4 seconds.
    Sequence(Owner())
        .Append(Tweens::Move(Owner(), kUp * kDropRiseMetres, kDropRise).Relative())
        .Join(Tweens::Scale(Owner(), _originalScale, {kCoinPop, Ease::OutBack}))
        .Join(Tweens::Scale(*value, kOne, {kCoinPop, kCoinPop, Ease::OutBack}))
        .Delay(Random().Range(0.0f, kDropLongestWait))
        .OnComplete(*this, &CoinDrop::Hide);
}

void CoinDrop::Hide() {
    Restart(_originalScale, kOne);
    Sequence(Owner())
        .Append(Tweens::Scale(*value, kZero, {kCoinPop, Ease::InBack}))
        .Append(Tweens::Scale(Owner(), kZero, {kCoinPop, Ease::InBack}))
        .OnComplete(*this, [this] { Owner().SetActive(false); });
}

void CoinDrop::Restart(Vec3 ownScale, Vec3 valueScale) {
    Tweens::Kill(Owner());
    Tweens::Kill(*value);
    Owner().SetLocalScale(ownScale);
    value->SetLocalScale(valueScale);
}

void Coin3D::OnCreate() {
    _originalScale = Owner().LocalScale();
    _originalModelScale = model->LocalScale();
}

void Coin3D::OnEnable() {
    Owner().SetLocalScale(_originalScale);
    _pendingStart = After(Seconds(Random().Range(randomStart.x, randomStart.y)), &Coin3D::AnimateModel);
}

// Tweens outlive deactivation: left alone, the spin would never end, and one showing could cut the next one short.
void Coin3D::OnDisable() {
    _pendingStart.Cancel();
    Tweens::Kill(Owner());
    if (model) Tweens::Kill(*model);
}

void Coin3D::AnimateModel() {
    Tweens::Kill(*model);
    model->SetLocalScale(kZero);
    Tweens::Jump(*model, Owner().Position(), jumpForce, {jumpDuration, Ease::OutBounce})
        .OnComplete(*this, &Coin3D::Disappear);
    Tweens::Scale(*model, _originalModelScale, {kCoinPop, kHopPopDelay, Ease::OutBack});
    // Adds half a turn per loop and has no end of its own; it stops when OnDisable kills the
    // model's tweens.
    Tweens::LocalRotate(*model, {0, 180, 0}, {rotateDuration, Ease::Linear}, RotateMode::Beyond360)
        .Relative()
        .Loops(kForever, LoopType::Incremental);
}

void Coin3D::Disappear() {
    Tweens::Kill(Owner());
    // By default the coin starts to shrink 4 seconds after a hop of 3, and is gone 7.3 seconds
    // after the hop began.
    Tweens::Scale(Owner(), kZero, {kHopShrink, stayDuration, Ease::InBack}).OnComplete(*this, [this] {
        Owner().SetActive(false);
    });
}

}  // namespace Props
