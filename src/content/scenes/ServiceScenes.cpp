/*
 * Fills the start-up scene and "Core" with objects that carry the services. Each helper hangs a
 * new child on the scene root and puts components on it. The sound and provider objects are made
 * by AddLastingObject, which marks them to persist, while the other services are plain children
 * here.
 */
#include "content/scenes/ServiceScenes.h"

#include "content/screens/ProviderScreens.h"
#include "content/screens/Widgets.h"
#include "content/sounds/Sounds.h"
#include "engine/assets/Assets.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialMidHandler.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/rating/RateUsManager.h"
#include "services/sdk/ABTestManager.h"
#include "services/sdk/OrvaneSDKManager.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Persists its own owner as soon as it is created, so adding the component is all a caller has to
// do.
class LastsForTheRun : public Component {
    void OnCreate() override { Owner().Persist(); }
};

// Returns the new object, not the component, so that the caller can build its content straight
// onto it.
Object& AddLastingObject(Object& sceneRoot, std::string name) {
    return sceneRoot.AddChild(std::move(name)).Add<LastsForTheRun>().Owner();
}

void AddTitlePicture(Object& sceneRoot) {
    Object& canvas = AddCanvas(sceneRoot, "Title");
    AddBackdrop(canvas, kSlate);
    AddBurst(canvas, At(kCenter, {0, 200}, {1300, 1300}), kWhite.WithAlpha(0.18f));
    AddIcon(canvas, "emblem", At(kCenter, {0, 220}, {560, 560}));
    AddLabel(canvas, "RIDGEWATCH", At(kCenter, {0, -190}, {980, 200}), 140, kGold);
    AddLabel(canvas, "<wave>LOADING</wave>", At(kBottom, {0, 300}, {600, 90}), 54, kMist);
}

// All the ad components share one object. The manager is added last, when the formats and the mid
// handler are already beside it, and gets its cross-promotion object as a child of that same
// object.
void AddAdService(Object& sceneRoot) {
    Object& ads = sceneRoot.AddChild("AdsManager");
    ads.Add<Ads::Banner>();
    ads.Add<Ads::Interstitial>();
    ads.Add<Ads::InterstitialMid>();
    ads.Add<Ads::Rewarded>();
    ads.Add<Ads::InterstitialMidHandler>();
    ads.Add<Ads::AdsManager>().crossPromoObject = AddCrossPromo(ads);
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

}  // namespace Content
