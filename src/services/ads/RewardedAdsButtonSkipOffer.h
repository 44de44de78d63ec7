#pragma once

#include "engine/ui/Button.h"
#include "ui/screens/ScreenUI.h"

namespace Ads {

// The decline button beside an offer. It acts once, until a revive arms it again, and must start hidden.
class RewardedAdsButtonSkipOffer : public UI::Core::ScreenUI {
public:
    Engine::Event<> onClick;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnClick();
    void OnRevived() { _triggered = false; }

    Engine::Ref<Engine::Button> _button;
    bool _triggered = false;
    bool _withdrawn = false;  // from Hide on: a second finger can click before the fade has switched input off
};

}  // namespace Ads
