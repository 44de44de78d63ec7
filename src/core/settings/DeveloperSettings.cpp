/*
 * Each setting is passed to Fields under its own name, and the numeric ones carry a rule that
 * bounds them.
 */
#include "core/settings/DeveloperSettings.h"

#include "engine/assets/Fields.h"

namespace Settings {

using namespace Engine;

void DeveloperSettings::ShotFeedback::Describe(Fields& fields) {
    fields("shotFeedbackType", shotFeedbackType);
    fields("text", text);
    fields("color", color);
    fields("outlineColor", outlineColor);
}

void DeveloperSettings::Describe(Fields& fields) {
    fields("enableHandUI", enableHandUI);
    fields("enableDebugUIs", enableDebugUIs);
    fields("enableSpecialAmmoUI", enableSpecialAmmoUI);
    fields("specialAmmoTimer", specialAmmoTimer, kNotNegative);
    fields("startWaveText", startWaveText);
    fields("middleWaveText", middleWaveText);
    fields("finalWaveText", finalWaveText);
    fields("defenseColor", defenseColor);
    fields("attackStartWaveText", attackStartWaveText);
    fields("attackColor", attackColor);
    fields("escapeStartWaveText", escapeStartWaveText);
    fields("escapeColor", escapeColor);
    fields("shotFeedbacks", shotFeedbacks);
    fields("initialGold", initialGold, kNotNegative);
    // The caps keep the level reward well inside an int: at both maxima, level 100 pays 10,000 +
    // 100 x 1000 = 110,000 per ally, or 1,100,000 for ten.
    fields("goldReward", goldReward, {.min = 0, .max = 10'000});
    fields("increasePerLevel", increasePerLevel, {.min = 0, .max = 1000});
    fields("overrideInitialGold", overrideInitialGold);
    fields("initialGoldOverride", initialGoldOverride, kNotNegative);
    // The slow motion lasts its duration in game time, so its time scale stretches it: at most 5 s by the wall.
    fields("slowMotionTimeScale", slowMotionTimeScale, {.min = 0.2, .max = 1});
    // The longest case is 1 s at scale 0.2, which is 1 / 0.2 = 5 s. The scale must stay above 0,
    // because at 0 game time stands still and the delay before the return to normal speed would
    // never run out.
    fields("slowMotionDuration", slowMotionDuration, {.min = 0, .max = 1});
    fields("onVehicleExplosion", onVehicleExplosion);
    fields("onSoldierHit", onSoldierHit);
    // TimeController tests count >= soldierCount, so 0 lets a hit of any size slow time.
    fields("soldierCount", soldierCount, kNotNegative);
    fields("rateUsLevelTrigger", rateUsLevelTrigger, {.min = 1});
    fields("rateUsDelay", rateUsDelay, kNotNegative);
}

}  // namespace Settings
