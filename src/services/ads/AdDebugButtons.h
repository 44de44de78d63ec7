#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "services/ClickHandler.h"

// Buttons for a test screen. Their requests pass every level gate; the ad units' own checks still apply.
namespace Ads {

class BannerAdsButton : public Utilities::ClickHandler {
public:
    Engine::Ref<Engine::Label> text;  // optional

    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnClick() override { _displayed ? Hide() : Show(); }

    void BannerAdLoadedEvent() { SetText("Hide Banner"); }
    void SetText(const char* caption);

    bool _displayed = false;
};

class InterstitialAdsButton : public Utilities::ClickHandler {
public:
    Engine::Ref<Engine::Image> cooldownFill;  // drawn over the button

    void Show();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick() override { Show(); }

    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }
    void ShowCooldownFill();
    void HideCooldownFill();
};

}  // namespace Ads
