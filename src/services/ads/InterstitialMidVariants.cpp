/*
 * Decides when to ask for a mid-level interstitial. Each rule subscribes to battle or ad events in
 * OnEnable and ends in Request, directly or after the delay. The rules differ in what they check
 * first: some test level and cooldown themselves, others leave that to the ad service and the
 * unit.
 */
#include "services/ads/InterstitialMidVariants.h"

#include "core/events/BattleEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/level/LevelManager.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdsManager.h"

namespace Ads::InterstitialMidVariants {

using Events::BattleEvents;
using Events::ProgressionEvents;
using Managers::Level::LevelManager;

bool InterstitialMidRule::LevelAllowsAds() {
    // The limit is inclusive: with the default of 3, level counts 1 and 2 are refused and 3 is the
    // first allowed.
    return LevelManager::Instance()->LevelCount() >= AdsManager::Instance()->Settings().midInterstitialLevelStart;
}

bool InterstitialMidRule::OnCooldown() { return !AdsManager::Instance()->InterstitialMid().CanShow(); }

void InterstitialMidRule::Request() { AdEvents::ShowInterstitialMidVideo(LevelManager::Instance()->LevelCount()); }

// Request reads the level count when the delay ends, not now, and the caller's checks are not
// repeated then.
void InterstitialMidRule::RequestAfterDelay() { After(Engine::Seconds(_showDelay), &Request); }

void InterstitialMidShowOnceEndOfWave::OnEnable() {
    Listen(ProgressionEvents::onSceneLoaded, [this] { _showCount = 0; });
    Listen(BattleEvents::onEndWave, &InterstitialMidShowOnceEndOfWave::Show);
}

void InterstitialMidShowOnceEndOfWave::Show() {
    if (!LevelAllowsAds() || _showCount > 0 || OnCooldown()) return;
    // Counted before the delay, so another wave end during it cannot ask again. A wave end refused
    // above leaves the count at 0, and the next may try.
    ++_showCount;
    RequestAfterDelay();
}

void InterstitialMidInGameTimer::OnEnable() {
    Listen(BattleEvents::onStartWave, &InterstitialMidInGameTimer::EnableInBattleShowing);
    Listen(BattleEvents::onEndWave, &InterstitialMidInGameTimer::DisableInBattleShowing);
    Listen(BattleEvents::onEndWave, &InterstitialMidInGameTimer::ShowOnWaveEnd);
    Listen(ProgressionEvents::onEnded, &InterstitialMidInGameTimer::DisableInBattleShowing);
    Listen(AdEvents::onInterstitialCooldownEnded, &InterstitialMidInGameTimer::ShowInBattle);
}

void InterstitialMidInGameTimer::EnableInBattleShowing() {
    _canShowInBattle = true;
    AdEvents::StartInterstitialCooldown();
}

void InterstitialMidInGameTimer::ShowInBattle() {
    if (_canShowInBattle && LevelAllowsAds()) Request();
}

void InterstitialMidTimerAndGroupElimination::OnEnable() {
    Listen(BattleEvents::onEnemyGroupEliminated, &InterstitialMidTimerAndGroupElimination::Show);
}

void InterstitialMidTimerAndGroupElimination::Show() {
    if (LevelAllowsAds()) RequestAfterDelay();
}

void InterstitialMidFirstGroupEliminationAndEndOfWave::OnEnable() {
    using Rule = InterstitialMidFirstGroupEliminationAndEndOfWave;
    Listen(BattleEvents::onStartWave, &Rule::ResetCount);
    Listen(BattleEvents::onEnemyGroupEliminated, &Rule::ShowOnElimination);
    Listen(BattleEvents::onEndWave, &Rule::ShowOnEndOfWave);
}

void InterstitialMidFirstGroupEliminationAndEndOfWave::ShowOnElimination() {
    // A group that falls during the cooldown is not counted. If the first falls then and the
    // second after it, the second asks, and the third stops here because the count is 1.
    if (_eliminatedGroupCount > 0 || OnCooldown()) return;
    ++_eliminatedGroupCount;
    RequestAfterDelay();
}

}  // namespace Ads::InterstitialMidVariants
