#pragma once

#include "core/utilities/Popup.h"
#include "engine/tween/TweenAnimation.h"
#include "ui/screens/ScreenUI.h"

namespace UI {

// Stops the game once the connection has been gone for a while. It switches its object off in its first frame, so it
// stays dormant unless something activates it again.
class NoInternetConnectionUI : public Core::ScreenUI {
public:
    Engine::Ref<Utilities::UI::Popup> popup;
    Engine::Ref<Engine::TweenAnimation> circleAnimation;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnNetworkConnectivityChanged(bool connected);
    void DelayedShow();
    void Show();
    void Hide();

    Engine::Timer _pendingShow;
    bool _isVisible = false;
};

}  // namespace UI
