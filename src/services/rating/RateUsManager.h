#pragma once

#include "core/settings/DeveloperSettings.h"
#include "core/utilities/Singleton.h"
#include "services/rating/ReviewFlowRequester.h"

namespace Rating {

// Asks for a store review at the levels that the settings list. Its object also carries the two review flows.
class RateUsManager : public Utilities::Singleton<RateUsManager> {
public:
    Engine::Asset<Settings::DeveloperSettings> settings;

    void Request();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowInLevels();

    Engine::Ref<ReviewFlowRequester> _requester;
    Engine::Ref<ReviewFlowPlaceholder> _placeholder;
};

}  // namespace Rating
