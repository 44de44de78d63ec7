#pragma once

#include <string>

#include "core/settings/DeveloperSettings.h"
#include "core/utilities/TweenSetup.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace UI {

// A coin that flies to the balance and pays its share when it lands.
class GoldCollectUI : public Engine::Component {
public:
    Utilities::Tween::TweenSetup fly;

    void MoveTo(const Engine::Object& target, int gold);

private:
    void AddTotalGold(int addGold);
};

// Works out the reward of a won level, shows it, and pays it out as a stream of coins.
class GoldUI : public Engine::Component {
public:
    Engine::Asset<Settings::DeveloperSettings> devSettings;
    int goldCount = 0;  // the reward still to be paid
    Engine::Ref<Engine::Label> levelGold;
    Engine::Ref<Engine::Label> alliesSaved;
    Engine::Ref<Engine::Image> levelImage;  // where the coins start
    Engine::Ref<Engine::Image> totalImage;  // where they land
    std::string coinCollectSFX;
    Engine::Template goldCollectPrefab;  // carries a GoldCollectUI
    int goldReduction = 50;              // gold in each coin; raised when the stream would take too long
    float collectionDelay = 0.5f;        // seconds of game time between coins

private:
    void OnEnable() override;

    void SetReward(int remainingSoldier);
    void OnLevelCompleted();
    void OnChangeReward(int reward);
    void SetLevelGoldText(int gold);

    void StartGoldCollection() { Run(GoldCollection()); }
    Engine::Routine GoldCollection();
    void CollectGoldFly(int gold);
    void PayAtOnce();
};

}  // namespace UI
