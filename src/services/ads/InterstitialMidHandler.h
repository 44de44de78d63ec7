#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdsSettings.h"

namespace Ads {

// Adds the configured rule for mid-level interstitials to its own object, which must last for the whole run.
class InterstitialMidHandler : public Engine::Component {
public:
    AdsSettings::MidLevelTrigger trigger = AdsSettings::MidLevelTrigger::OnceEndOfWave;
    int showCount = 0;  // requests heard in this level, for the log

private:
    void OnEnable() override;

    void OnConfigLoaded(AdsSettings::MidLevelTrigger configured);
    void OnShowIntersitialMidVideo(int level);
    void ResetCount() { showCount = 0; }
};

}  // namespace Ads
