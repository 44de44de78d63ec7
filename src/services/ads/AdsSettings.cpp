/*
 * Gives the asset system the ad settings by field name, with lower limits for the cooldowns, and
 * picks the colours in which developers' tools show two of the choices. The editor override sits
 * inside the settings and is described by its own Describe.
 */
#include "services/ads/AdsSettings.h"

#include "engine/assets/Fields.h"

namespace Ads {

using namespace Engine;

Color AdSettingsEditorOverride::GetSimulationColor() const {
    switch (simulation) {
        case RewardedAdsEditorSimulation::AlwaysSucceed: return Color::Hex(0x00FF00);
        case RewardedAdsEditorSimulation::AlwaysFail: return Color::Hex(0xFF0000);
        default: return kWhite.Shaded(0.5f);
    }
}

void AdSettingsEditorOverride::Describe(Fields& fields) { fields("simulation", simulation); }

Color AdsSettings::GetEditorOnlyColor() { return Color::Hex(0xFFEB04); }

// FirstGroupEliminationAndEndOfWave has no case of its own and takes the default, as would any
// trigger added later.
Color AdsSettings::GetMidLevelTriggerColor() const {
    switch (midLevelTrigger) {
        case MidLevelTrigger::OnceEndOfWave: return Color::Hex(0x00FF00);
        case MidLevelTrigger::InGameTimer: return Color::Hex(0x00FFFF);
        case MidLevelTrigger::TimerAndGroupElimination: return GetEditorOnlyColor();
        default: return Color::Hex(0xFF00FF);
    }
}

void AdsSettings::Describe(Fields& fields) {
    fields("editorOverride", editorOverride);
    fields("bannerLevelStart", bannerLevelStart);
    fields("crossPromoLevelStart", crossPromoLevelStart);
    fields("interstitialCooldown", interstitialCooldown, {.min = 1});  // at 0, idle ads would never stop
    fields("interstitialLevelStart", interstitialLevelStart);
    fields("midLevelTrigger", midLevelTrigger);
    // Zero is accepted for the mid-level cooldowns. The plain interstitial cooldown needs at least
    // 1 because it also reloads the idle timer.
    fields("midInterstitialCooldown", midInterstitialCooldown, kNotNegative);
    fields("midInterstitialCooldownFirstGroupEliminationAndEndOfWave",
           midInterstitialCooldownFirstGroupEliminationAndEndOfWave, kNotNegative);
    fields("midInterstitialLevelStart", midInterstitialLevelStart);
}

}  // namespace Ads
