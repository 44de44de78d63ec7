/*
 * Turns connectivity events into a panel that stops game time. A loss starts a timer that leads to
 * Show, and a return of the connection leads to Hide, which also cancels the timer. _isVisible
 * keeps the two paired.
 */
#include "ui/screens/NoInternetConnectionUI.h"

#include "core/utilities/CustomLogger.h"
#include "engine/base/Format.h"
#include "services/connectivity/NetworkEvents.h"

namespace UI {

using namespace Engine;

void NoInternetConnectionUI::OnEnable() {
    Listen(Events::NetworkEvents::onNetworkConnectivityChanged, &NoInternetConnectionUI::OnNetworkConnectivityChanged);
}

void NoInternetConnectionUI::OnStart() {
    Owner().SetActive(false);
    ScreenUI::OnStart();
}

void NoInternetConnectionUI::OnNetworkConnectivityChanged(bool connected) {
    CustomLogger::Log(*this, Format("Network connected: {0}", connected));
    if (connected) {
        Hide();
    } else {
        DelayedShow();
    }
}

void NoInternetConnectionUI::DelayedShow() {
    constexpr Duration kGrace = Seconds(10);
    // Each new report of a loss restarts the wait: losses at 0 and 4 seconds show the panel at 14,
    // not at 10.
    _pendingShow.Cancel();
    _pendingShow = After(kGrace, &NoInternetConnectionUI::Show);
}

void NoInternetConnectionUI::Show() {
    if (_isVisible) return;
    _isVisible = true;
    ShowScreen();
    popup->Show();
    Time::SetScale(0);
    circleAnimation->Play();
    CustomLogger::Log(*this, "Show");
}

void NoInternetConnectionUI::Hide() {
    _pendingShow.Cancel();
    // A connection that returns within the wait ends here, with the time scale untouched.
    if (!_isVisible) return;
    _isVisible = false;
    HideScreen();
    popup->Hide();
    Time::SetScale(1);
    circleAnimation->Pause();
    CustomLogger::Log(*this, "Hide");
}

}  // namespace UI
