#pragma once

#include "core/utilities/Singleton.h"

namespace Scoring {

// A points total with a combo: each score made before the meter has drained raises the multiplier of the next.
// Nothing in the game gives points yet.
class ScoreManager : public Utilities::Singleton<ScoreManager> {
public:
    static constexpr const char* MeterID = "Meter";  // of the tween that drains the meter

    bool enableComboMeter = true;
    float timer = 10;                // seconds of game time that the meter takes to drain at first
    float timerReduction = 1;        // seconds taken off...
    int timerReductionInterval = 2;  // ...whenever the multiplier, above 2, is a multiple of this; 0 for never
    float timerMinLimit = 1.5f;
    float meter = 0;  // 1 when full

    int Total() const { return _total; }  // of the whole run

    void AddScore(int val);
    void DeductScore(int val);  // also breaks the combo
    void UpdateScore(int val);  // leaves the combo alone

private:
    void OnEnable() override;

    void SetTotalScore() const;
    void ResetValues();
    void ResetCombo();
    void ComboUpdate();
    void ResetComboBar();
    void UpdateComboBar();

    int _total = 0;
    int _streak = 0;
    int _multiplier = 1;
    float _timer = 0;
};

}  // namespace Scoring
