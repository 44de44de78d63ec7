#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace Ads {

// Shows whether a rewarded video is available. Until the first change is reported it assumes that none is.
class RewardedAdsListener : public Engine::Component {
public:
    enum class IfNotAvailable { DisableObject, DisableButton, ChangeText };

    IfNotAvailable ifNotAvailable = IfNotAvailable::DisableObject;
    Engine::Ref<Engine::Object> targetObject;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> text;
    std::string noAvailableAdsText = "Not Available";

private:
    void OnCreate() override;
    void OnEnable() override;

    void RewardedVideoAvailabilityChangedEvent(bool available);

    std::string _originalText;
};

// Shows a rewarded-ad button's outcome for a few seconds. Content binds it to the button's events.
class RewardedAdsButtonResponder : public Engine::Component {
public:
    Engine::Ref<Engine::Label> text;
    Engine::Color defaultColor = Engine::kWhite;
    Engine::Color successColor{0, 1, 0, 1};
    Engine::Color failColor{1, 0, 0, 1};

    void OnStarted();
    void OnCompleted();
    void OnFailed();
    void ResetText();

private:
    void OnStart() override { ResetText(); }

    void ShowText(std::string message, Engine::Color color);
};

}  // namespace Ads
