#pragma once

#include "engine/scene/Component.h"

namespace Ads::InterstitialMidVariants {

// A rule only asks. The ad service still applies its level gate, and the unit its cooldown; nothing is asked twice.
class InterstitialMidRule : public Engine::Component {
protected:
    static bool LevelAllowsAds();
    static bool OnCooldown();
    static void Request();
    void RequestAfterDelay();

private:
    float _showDelay = 1;  // seconds of game time
};

// Once in a level, at the first wave end that finds the unit off cooldown.
class InterstitialMidShowOnceEndOfWave : public InterstitialMidRule {
    void OnEnable() override;

    void Show();

    int _showCount = 0;
};

// Whenever a cooldown runs out during a wave, and at every wave end.
class InterstitialMidInGameTimer : public InterstitialMidRule {
    void OnEnable() override;

    void EnableInBattleShowing();
    void DisableInBattleShowing() { _canShowInBattle = false; }
    void ShowOnWaveEnd() { RequestAfterDelay(); }
    void ShowInBattle();

    bool _canShowInBattle = false;
};

// Whenever a group of enemies is wiped out.
class InterstitialMidTimerAndGroupElimination : public InterstitialMidRule {
    void OnEnable() override;

    void Show();
};

// At the first group wiped out in each wave, and at every wave end.
class InterstitialMidFirstGroupEliminationAndEndOfWave : public InterstitialMidRule {
    void OnEnable() override;

    void ResetCount() { _eliminatedGroupCount = 0; }
    void ShowOnElimination();
    void ShowOnEndOfWave() { RequestAfterDelay(); }

    int _eliminatedGroupCount = 0;
};

}  // namespace Ads::InterstitialMidVariants
