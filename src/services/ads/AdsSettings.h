#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace Ads {

// How a rewarded-ad button pretends to show a video when a developer asks it to.
enum class RewardedAdsEditorSimulation { AlwaysSucceed, AlwaysFail, NotAvailable };

struct AdSettingsEditorOverride {
    RewardedAdsEditorSimulation simulation = RewardedAdsEditorSimulation::AlwaysSucceed;

    Engine::Color GetSimulationColor() const;

    void Describe(Engine::Fields& fields);
};

// From which level, and how often, each kind of ad may show. Cooldowns are whole seconds of game time.
struct AdsSettings {
    static constexpr std::string_view kPath = "DevSettings/AdsSettings";

    // The moments of a level at which an interstitial is asked for.
    enum class MidLevelTrigger {
        OnceEndOfWave,
        InGameTimer,
        TimerAndGroupElimination,
        FirstGroupEliminationAndEndOfWave
    };

    AdSettingsEditorOverride editorOverride;
    int bannerLevelStart = 3;
    int crossPromoLevelStart = 3;
    int interstitialCooldown = 20;  // also how long the player may be idle
    int interstitialLevelStart = 1;
    MidLevelTrigger midLevelTrigger = MidLevelTrigger::OnceEndOfWave;
    int midInterstitialCooldown = 30;
    int midInterstitialCooldownFirstGroupEliminationAndEndOfWave = 20;
    int midInterstitialLevelStart = 3;

    // The colours in which developers' tools show these fields.
    static Engine::Color GetEditorOnlyColor();
    Engine::Color GetMidLevelTriggerColor() const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Ads
