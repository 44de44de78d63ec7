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

Color AdsSettings::GetMidLevelTriggerColor() const {
    switch (midLevelTrigger) {
        case MidLevelTrigger::OnceEndOfWave: return Color::Hex(0x00FF00);
        case MidLevelTrigger::InGameTimer: return Color::Hex(0x00FFFF);
        case MidLevelTrigger::TimerAndGroupElimination: return GetEditorOnlyColor();
        default: return Color::Hex(0xFF00FF);
    }
}

void AdsSettings::Describe(Fields& fields) {
    constexpr Rule kCooldown{.min = 1};  // with none, one idle ad would follow the other without end
    fields("editorOverride", editorOverride);
    fields("bannerLevelStart", bannerLevelStart);
    fields("crossPromoLevelStart", crossPromoLevelStart);
    fields("interstitialCooldown", interstitialCooldown, kCooldown);
    fields("interstitialLevelStart", interstitialLevelStart);
    fields("midLevelTrigger", midLevelTrigger);
    fields("midInterstitialCooldown", midInterstitialCooldown, kCooldown);
    fields("midInterstitialCooldownFirstGroupEliminationAndEndOfWave",
           midInterstitialCooldownFirstGroupEliminationAndEndOfWave, kCooldown);
    fields("midInterstitialLevelStart", midInterstitialLevelStart);
}

}  // namespace Ads
