/*
 * Stands between the game's ad requests and the ad units, and decides which requests go through.
 * It hears AdEvents and the level, scene and store events from OnEnable on. The SDK's ready event
 * leads to Init, which sets the cooldowns and starts the first loads. Interstitials and banners
 * must pass a level gate, while rewarded videos go straight to their unit. Once Init has run, an
 * idle countdown makes interstitial requests of its own.
 */
#include "services/ads/AdsManager.h"

#include "core/data/DataManager.h"
#include "core/events/BattleEvents.h"
#include "core/events/LevelEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/events/UIEvents.h"
#include "core/utilities/CustomLogger.h"
#include "engine/assets/Assets.h"
#include "player/rig/PlayerInputHandler.h"
#include "providers/Providers.h"
#include "services/ads/AdEvents.h"
#include "services/sdk/OrvaneSDKEvents.h"

namespace Ads {

using namespace Engine;
using namespace Events;

namespace {

int SavedLevelCount() { return Managers::Data::DataManager::Instance()->Progress().LevelCount(); }

// A manager that was created on demand has no units yet.
template <class Unit>
Unit& UnitOn(Object& object) {
    Unit* unit = object.Get<Unit>();
    return unit ? *unit : object.Add<Unit>();
}

}  // namespace

const AdsSettings& AdsManager::Settings() const {
    static constexpr AdsSettings kDefaults;
    // The asset set on the manager comes first, then the one at kPath, then the defaults, which
    // are static because the result is a reference.
    const Asset<AdsSettings> asset = settings ? settings : LoadAsset<AdsSettings>(AdsSettings::kPath);
    return asset ? *asset : kDefaults;
}

void AdsManager::OnCreate() {
    // The units must be there before the event bound below can reach Init, which uses all four.
    _interstitial = UnitOn<Interstitial>(Owner());
    _interstitialMid = UnitOn<Ads::InterstitialMid>(Owner());
    _rewarded = UnitOn<Rewarded>(Owner());
    _banner = UnitOn<Banner>(Owner());
    // Keeps the asset, so that Settings need not load it at each call.
    if (!settings) settings = LoadAsset<AdsSettings>(AdsSettings::kPath);
    Bind(OrvaneSDKEvents::onReady, &AdsManager::Init);
    Singleton::OnCreate();
}

void AdsManager::OnEnable() {
    Listen(AdEvents::onShowRewardedVideo, &AdsManager::ShowRewarded);
    Listen(AdEvents::onShowInterstitialVideo, &AdsManager::ShowInterstitial);
    Listen(AdEvents::onShowMidInterstitialVideo, &AdsManager::ShowInterstitialMid);
    // ShowBanner has two overloads, and the lambdas choose between them: a request brings its own
    // level, the game events below use the saved one.
    Listen(AdEvents::onShowBanner, [this](int level) { ShowBanner(level); });
    Listen(AdEvents::onHideBanner, &AdsManager::HideBanner);
    Listen(AdEvents::onMidInterstitialConfigLoaded, &AdsManager::OnInterstitialMidConfigLoaded);
    Listen(Player::Components::PlayerInputHandler::OnTap, &AdsManager::OnInput);
    Listen(Player::Components::PlayerInputHandler::OnRelease, &AdsManager::OnInput);
    Listen(ProgressionEvents::onSceneLoaded, &AdsManager::RestartInterstitialOnIdle);
    Listen(ProgressionEvents::onSceneLoaded, &AdsManager::ShowCrossPromoAds);
    Listen(LevelEvents::onLevelStarted, [this] { ShowBanner(); });
    Listen(LevelEvents::onLevelStarted, &AdsManager::HideCrossPromoAds);
    Listen(LevelEvents::onLevelFailed, &AdsManager::HideBanner);
    Listen(LevelEvents::onLevelCompleted, &AdsManager::HideBanner);
    Listen(ProgressionEvents::onSceneLoaded, &AdsManager::HideBanner);  // the debug panels leave a level in mid-fight
    // Asks for the banner again after onLevelFailed has hidden it.
    Listen(BattleEvents::onReviveBlueSoldiers, [this] { ShowBanner(); });
    Listen(UIEvents::onStoreOpen, &AdsManager::OnStoreOpen);
    Listen(UIEvents::onStoreClosed, &AdsManager::OnStoreClosed);
}

void AdsManager::OnStart() {
    // Starts hidden; onSceneLoaded shows it once the saved level passes the gate.
    HideCrossPromoAds();
    Singleton::OnStart();
}

void AdsManager::Init() {
    CustomLogger::Log(*this, "Initialized");
    _interstitial->SetCooldownTime(InterstitialCooldown());
    Providers::Current().ads.TrackNetworkState();
    _initialized = true;
    LoadAds();
}

void AdsManager::LoadAds() {
    CustomLogger::Log(*this, "Loading Ads...");
    _interstitial->Load();
    _interstitialMid->Load();
    _rewarded->Load();
    _banner->Load();
    AdEvents::Initialize();
    // Comes back to OnInterstitialMidConfigLoaded through the listener from OnEnable. That is how
    // _interstitialMid gets its cooldown, which Init does not set.
    AdEvents::LoadMidInterstitialConfig(Settings().midLevelTrigger);
}

void AdsManager::OnInterstitialMidConfigLoaded(AdsSettings::MidLevelTrigger trigger) {
    _interstitialMid->SetCooldownTime(trigger == AdsSettings::MidLevelTrigger::FirstGroupEliminationAndEndOfWave
                                          ? Settings().midInterstitialCooldownFirstGroupEliminationAndEndOfWave
                                          : InterstitialMidCooldown());
}

void AdsManager::ShowRewarded(std::string_view placement, const Callback& started, const Callback& completed,
                              const Callback& failed) {
    CustomLogger::Log(*this, "Rewarded ads triggered");
    LogIdleTimer();
    _rewarded->Show(placement, started, completed, failed);
}

void AdsManager::ShowInterstitial(int level) {
    // Holds for idle requests too, since they come through here. ShowInterstitialMid and
    // ShowRewarded have no such check.
    if (_inStoreUI) return;
    LogIdleTimer();
    CustomLogger::Log(*this, "Interstitial ads triggered");
    // The start level itself passes: with a start of 5, level 4 is logged but shows nothing, and
    // level 5 goes on to the unit, which still checks its cooldown.
    if (level >= Settings().interstitialLevelStart) _interstitial->Show();
}

void AdsManager::ShowInterstitialMid(int level) {
    LogIdleTimer();
    CustomLogger::Log(*this, "Interstitial Mid ads triggered");
    if (level >= Settings().midInterstitialLevelStart) _interstitialMid->Show();
}

void AdsManager::ShowBanner(int level) {
    CustomLogger::Log(*this, "Banner ads triggered");
    if (level >= Settings().bannerLevelStart) _banner->Show();
}

// For callers without a level of their own: the saved progress is measured against the gate.
void AdsManager::ShowBanner() { ShowBanner(SavedLevelCount()); }

void AdsManager::ShowCrossPromoAds() {
    if (!crossPromoObject || SavedLevelCount() < Settings().crossPromoLevelStart) return;
    crossPromoObject->SetActive(true);
    CustomLogger::Log(*this, "Showing cross promo ads");
}

void AdsManager::HideCrossPromoAds() {
    if (crossPromoObject) crossPromoObject->SetActive(false);
    CustomLogger::Log(*this, "Hiding cross promo ads");
}

void AdsManager::InterstitialIdleCountdown() {
    // Time before Init does not count as idle.
    if (!_initialized) return;
    idleTimer -= Time::Delta();
    if (idleTimer > 0) return;
    ShowInterstitialOnIdle();
    // Follows even when the gate, the store or a cooldown has refused the request. Without it the
    // timer would stay below zero and ask again every frame: 0.01 left and a frame of 0.016 give
    // -0.006.
    RestartInterstitialOnIdle();
}

void AdsManager::ShowInterstitialOnIdle() {
    CustomLogger::Log(*this, "Showing idle interstitial");
    ShowInterstitial(SavedLevelCount());
}

void AdsManager::LogIdleTimer() const { CustomLogger::Log(*this, Format("Idle interstitial timer {0}", idleTimer)); }

}  // namespace Ads
