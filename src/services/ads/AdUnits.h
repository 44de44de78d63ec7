#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "providers/AdNetwork.h"

namespace Ads {

// The ad units keep the state that the ad network does not, and stop the game while a full-screen ad is open.
// AdsManager, on the same object, drives them once it has applied its gates.
class AdUnit : public Engine::Component {
protected:
    static Providers::AdNetwork& Network();

    void Log(std::string_view message) const;
    void LogFailure(std::string_view pattern, const Providers::AdError& error) const;

    void Pause() const { SetTimeScale(0); }
    void Resume() const { SetTimeScale(1); }  // whatever the time scale was before the ad

private:
    void SetTimeScale(float scale) const;
};

class Banner : public AdUnit {
public:
    void Load();
    void Show();
    void Hide();

private:
    void OnEnable() override;

    void OnLoaded();
    void OnLoadFailed(const Providers::AdError& error);

    bool _loaded = false;
};

// A view of the network's one interstitial with a cooldown of its own. Each view hears all of the interstitial's news,
// whichever asked for the show.
class InterstitialUnit : public AdUnit {
public:
    void Load();
    void Show();
    void SetCooldownTime(int cooldown) { _cooldown = cooldown; }

    int Cooldown() const { return _cooldown; }  // seconds of game time
    bool CanShow() const { return _canShow; }   // not on cooldown

protected:
    explicit InterstitialUnit(std::string_view notReadyMessage) : _notReadyMessage(notReadyMessage) {}

private:
    void OnEnable() override;
    void OnStart() override;

    void StartCooldown();
    void CooldownComplete();

    void OnReady();
    void OnLoadFailed(const Providers::AdError& error);
    void OnOpened();
    void OnClosed();
    void OnShowFailed(const Providers::AdError& error);

    std::string_view _notReadyMessage;
    bool _isReady = false;  // cleared only by a failed load
    int _cooldown = 0;
    bool _isShowing = false;
    bool _canShow = false;
    Engine::Timer _cooldownEnd;
};

// For an idle player, and for the end of a level.
class Interstitial : public InterstitialUnit {
public:
    Interstitial() : InterstitialUnit("Not ready. Loading new") {}
};

// For the moments within a level that InterstitialMidHandler's rule picks.
class InterstitialMid : public InterstitialUnit {
public:
    InterstitialMid() : InterstitialUnit("Not yet ready.") {}
};

class Rewarded : public AdUnit {
public:
    void Load();

    // With a video open, or none available, no callback is ever called. `completed` or `failed` runs while the game is
    // still stopped.
    void Show(std::string_view placement, const Engine::Callback& started, const Engine::Callback& completed,
              const Engine::Callback& failed);

private:
    void OnEnable() override;

    void OnOpened();
    void OnRewarded();
    void OnClosed();
    void OnShowFailed(const Providers::AdError& error);
    void OnAvailabilityChanged(bool available);

    Engine::Callback _started;
    Engine::Callback _completed;
    Engine::Callback _failed;
    bool _giveReward = false;
    bool _isShowing = false;
};

}  // namespace Ads
