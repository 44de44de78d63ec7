#include "content/scenes/ServiceScenes.h"

#include "content/screens/Offers.h"
#include "content/screens/ProviderScreens.h"
#include "content/sounds/Sounds.h"
#include "engine/assets/Assets.h"
#include "engine/ui/EventSystem.h"
#include "services/ads/AdDebugButtons.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialMidHandler.h"
#include "services/ads/RewardedAdsDisplays.h"
#include "services/analytics/AnalyticsTestPanel.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/rating/RateUsManager.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/OrvaneSDKManager.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

class LastsForTheRun : public Component {
    void OnCreate() override { Owner().Persist(); }
};

Object& AddLastingObject(Object& sceneRoot, std::string name) {
    return sceneRoot.AddChild(std::move(name)).Add<LastsForTheRun>().Owner();
}

void AddTitlePicture(Object& sceneRoot) {
    Object& canvas = AddCanvas(sceneRoot, "Title");
    AddShape(canvas, Fill(), kSlate).bottomTint = kWhite.Shaded(0.5f);
    AddBurst(canvas, At(kCenter, {0, 200}, {1300, 1300}), kWhite.WithAlpha(0.18f));
    AddIcon(canvas, "emblem", At(kCenter, {0, 220}, {560, 560}));
    AddLabel(canvas, "RIDGEWATCH", At(kCenter, {0, -190}, {980, 200}), 140, kGold);
    AddLabel(canvas, "<wave>LOADING</wave>", At(kBottom, {0, 300}, {600, 90}), 54, kMist);
}

void AddAdService(Object& sceneRoot) {
    Object& ads = sceneRoot.AddChild("AdsManager");
    ads.Add<Ads::Banner>();
    ads.Add<Ads::Interstitial>();
    ads.Add<Ads::InterstitialMid>();
    ads.Add<Ads::Rewarded>();
    ads.Add<Ads::InterstitialMidHandler>();
    ads.Add<Ads::AdsManager>().crossPromoObject = AddCrossPromo(ads);
}

Place TestRow(float row, float height = 160) { return Across(kTop, -130 - row * 200, height, 130); }

void AddAdTestRows(Object& panel) {
    const ChunkyButton banner = AddButton(panel, "TestBanner", TestRow(1), kBlue, "Show Banner");
    banner.object.Add<Ads::BannerAdsButton>().text = banner.label;

    const ChunkyButton interstitial = AddButton(panel, "TestInterstitial", TestRow(2), kBlue, "Interstitial");
    Image& cooldown = AddShape(interstitial.face.Owner(), Fill(), kInk.WithAlpha(0.6f), interstitial.face.cornerRadius);
    cooldown.fillMethod = FillMethod::Horizontal;
    interstitial.object.Add<Ads::InterstitialAdsButton>().cooldownFill = cooldown;

    const ChunkyButton video = AddAdButton(panel, "TestRewarded", TestRow(3), "Rewarded Video");
    auto& offer = MakeOffer(video, Placement::StoreCoins);
    offer.resetTriggerOnSuccess = true;
    auto& listener = video.object.Add<Ads::RewardedAdsListener>();
    listener.ifNotAvailable = Ads::RewardedAdsListener::IfNotAvailable::ChangeText;
    listener.text = video.label;

    using Responder = Ads::RewardedAdsButtonResponder;
    auto& responder = video.object.Add<Responder>();
    responder.text = AddLabel(panel, {}, TestRow(3.7f, 80), 54);
    responder.Bind(offer.onStarted, &Responder::OnStarted);
    responder.Bind(offer.onCompleted, &Responder::OnCompleted);
    responder.Bind(offer.onFailed, &Responder::OnFailed);
}

void AddAnalyticsTestRows(Object& panel) {
    using Progression = Analytics::AnalyticsButton::Progression;
    float row = 4.5f;
    for (const Progression progression : {Progression::Started, Progression::Completed, Progression::Failed}) {
        const std::string name = EnumName(progression);
        const ChunkyButton button = AddButton(panel, "Test" + name, TestRow(row++), kPurple, "Level " + name);
        button.object.Add<Analytics::AnalyticsButton>().progression = progression;
    }
    AddLabel(panel, "No event yet", TestRow(row - 0.2f, 80), 54, kMist).Owner().Add<Utilities::OrvaneSDKTestLogger>();
}

void BuildServicesTestScene(Object& sceneRoot) {
    sceneRoot.AddChild("EventSystem").Add<EventSystem>();
    Object& canvas = AddCanvas(sceneRoot, "Canvas");
    AddShape(canvas, Fill(), kNavy);
    Object& panel = AddSafeArea(canvas);
    AddLabel(panel, "ADS AND ANALYTICS", TestRow(0), 84, kGold);
    AddAdTestRows(panel);
    AddAnalyticsTestRows(panel);
}

}  // namespace

void AddStartupServices(Object& sceneRoot) {
    AddTitlePicture(sceneRoot);
    BuildSoundStage(AddLastingObject(sceneRoot, "Sound"));
    AddProviderScreens(AddLastingObject(sceneRoot, "Providers"));
    AddAdService(sceneRoot);
    sceneRoot.AddChild("ABTestManager").Add<Managers::ABTestManager>();
    sceneRoot.AddChild("OrvaneSDKManager").Add<Managers::OrvaneSDKManager>();
}

void AddCoreServices(Object& sceneRoot) {
    sceneRoot.AddChild("InternetConnectionManager").Add<Managers::InternetConnectionManager>();

    Object& rating = sceneRoot.AddChild("RateUsManager");
    rating.Add<Rating::ReviewFlowRequester>();
    rating.Add<Rating::ReviewFlowPlaceholder>();
    rating.Add<Rating::RateUsManager>().settings =
        LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
}

void RegisterServicesTestScene() { World::RegisterScene("ServicesTest", BuildServicesTestScene); }

}  // namespace Content
