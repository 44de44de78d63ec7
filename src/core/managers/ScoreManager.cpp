/*
 * Points arrive through LevelEvents, are multiplied, added to a running total and announced to the
 * UI. With the combo meter on, each score also lengthens a streak and refills the meter, which a
 * tween then drains; when that tween completes, the combo is reset. A scene load resets the streak
 * and multiplier but keeps the total.
 */
#include "core/managers/ScoreManager.h"

#include <algorithm>

#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "engine/tween/Tween.h"

namespace Scoring {

using namespace Engine;
using Events::LevelEvents;
using Events::UIEvents;

void ScoreManager::OnEnable() {
    Listen(LevelEvents::onGivePoints, &ScoreManager::AddScore);
    Listen(LevelEvents::onLevelCompleted, &ScoreManager::SetTotalScore);
    Listen(Events::ProgressionEvents::onSceneLoaded, &ScoreManager::ResetValues);
    ResetValues();
}

void ScoreManager::AddScore(int val) {
    // The multiplier is read before ComboUpdate raises it, so from a fresh combo three scores of
    // 10 give 10, 10 and 20.
    const int points = val * _multiplier;
    UpdateScore(points);
    UIEvents::ScoreAdded(points);
    if (enableComboMeter) ComboUpdate();
}

void ScoreManager::DeductScore(int val) {
    UpdateScore(-val);
    UIEvents::ScoreDeducted(val);
    if (enableComboMeter) ResetCombo();
}

void ScoreManager::UpdateScore(int val) {
    _total += val;
    UIEvents::ScoreGetTotal(_total);
}

void ScoreManager::SetTotalScore() const { LevelEvents::GetTotalPoints(_total); }

void ScoreManager::ResetValues() {
    _streak = 0;
    meter = 0;
    _multiplier = 1;
    _timer = timer;
}

void ScoreManager::ResetCombo() {
    ResetValues();
    UIEvents::ScoreComboBreak();
}

void ScoreManager::ComboUpdate() {
    ++_streak;
    if (_streak == 2) UIEvents::ScoreComboStarted();
    if (_streak > 1) UIEvents::ScoreCombo(++_multiplier);
    // The test for 0 must come before the remainder, which would otherwise divide by zero. With
    // the defaults the drain time falls from 10 s to 9 at multiplier 4 and to 8 at 6; the clamp
    // below holds it at 1.5 or more.
    if (_multiplier > 2 && timerReductionInterval != 0 && _multiplier % timerReductionInterval == 0) {
        _timer -= timerReduction;
    }
    _timer = std::max(_timer, timerMinLimit);
    ResetComboBar();
    UpdateComboBar();
}

void ScoreManager::ResetComboBar() {
    Tweens::Kill(MeterID);
    meter = 1;
    UIEvents::ScoreComboMeterUpdate(meter);
}

void ScoreManager::UpdateComboBar() {
    // A first score fills the meter without draining it; the countdown begins with the second.
    if (_streak <= 1) return;
    ResetComboBar();
    Tweens::To(*this, meter, 0, {_timer, Ease::Linear})
        .Id(MeterID)
        .OnUpdate([this] { UIEvents::ScoreComboMeterUpdate(meter); })
        .OnComplete(*this, &ScoreManager::ResetCombo);
}

}  // namespace Scoring
