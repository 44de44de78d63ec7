#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace Settings {

// Display texts, rewards, slow motion and the levels at which a review is asked for.
struct DeveloperSettings {
    static constexpr std::string_view kPath = "DevSettings/DevSettings";

    // The label for one kind of kill.
    struct ShotFeedback {
        Enums::ShotFeedbackType shotFeedbackType = Enums::ShotFeedbackType::PerfectShot;
        std::string text;
        Engine::Color color = Engine::kClear;
        Engine::Color outlineColor = Engine::kClear;  // also the underlay's

        void Describe(Engine::Fields& fields);
    };

    bool enableHandUI = true;
    bool enableDebugUIs = false;
    bool enableSpecialAmmoUI = true;
    float specialAmmoTimer = 5;  // seconds until the special ammunition is free

    std::string startWaveText = "Get Ready!";
    std::vector<std::string> middleWaveText;  // one is picked at random
    std::string finalWaveText = "Final Wave!";
    Engine::Color defenseColor = Engine::kClear;
    std::string attackStartWaveText = "Attack the Base!";
    Engine::Color attackColor = Engine::kClear;
    std::string escapeStartWaveText = "Help to the Chopper";
    Engine::Color escapeColor = Engine::kClear;
    std::vector<ShotFeedback> shotFeedbacks;

    // A level pays allies saved x (goldReward + level number x increasePerLevel).
    int initialGold = 100;
    int goldReward = 5;
    int increasePerLevel = 1;
    bool overrideInitialGold = false;
    int initialGoldOverride = 10000;

    float slowMotionTimeScale = 0.5f;
    float slowMotionDuration = 1;  // seconds of game time
    bool onVehicleExplosion = true;
    bool onSoldierHit = true;
    int soldierCount = 5;  // soldiers that one shot must hit to slow time

    std::vector<int> rateUsLevelTrigger;  // level numbers
    float rateUsDelay = 1;                // seconds

    void Describe(Engine::Fields& fields);
};

}  // namespace Settings
