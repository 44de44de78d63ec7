/*
 * Lays out one column of buttons that drive the ad and analytics components, with labels for what
 * comes of it. The rewarded video and the simulated one work on a single offer, whose events go to
 * one responder. TestRow places everything, and the two Add functions share out its row numbers:
 * the ads take 1 to 4.7, and the analytics go on from 5.45.
 */
#include "content/screens/Offers.h"
#include "content/testscenes/TestScenes.h"
#include "content/testscenes/TestStage.h"
#include "services/ads/AdDebugButtons.h"
#include "services/ads/RewardedAdsDisplays.h"
#include "services/analytics/AnalyticsTestPanel.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Rows lie 176 apart and are 146 high, which leaves a gap of 30: row 1 is at -286 and row 2 at
// -462. A row may be a fraction, which lets the lower labels sit between buttons.
Place TestRow(float row, float height = 146) { return Across(kTop, -110 - row * 176, height, 130); }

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

    Button& simulate = AddButton(panel, "TestSimulated", TestRow(4), kGrey, "Simulated Video").button;
    // One click makes both calls, on the offer of the real video button and not on one of its own.
    offer.Bind(simulate.onClick, &Ads::RewardedAdsButton::DebugCheckAvailability);
    offer.Bind(simulate.onClick, &Ads::RewardedAdsButton::EditorCallback);

    using Responder = Ads::RewardedAdsButtonResponder;
    auto& responder = video.object.Add<Responder>();
    responder.text = AddLabel(panel, {}, TestRow(4.7f, 80), 54);
    responder.Bind(offer.onStarted, &Responder::OnStarted);
    responder.Bind(offer.onCompleted, &Responder::OnCompleted);
    responder.Bind(offer.onFailed, &Responder::OnFailed);
}

void AddAnalyticsTestRows(Object& panel) {
    using Progression = Analytics::AnalyticsButton::Progression;
    float row = 5.45f;
    for (const Progression progression : {Progression::Started, Progression::Completed, Progression::Failed}) {
        const std::string name = EnumName(progression);
        const ChunkyButton button = AddButton(panel, "Test" + name, TestRow(row++), kPurple, "Level " + name);
        button.object.Add<Analytics::AnalyticsButton>().progression = progression;
    }
    // The loop leaves row at 8.45, so this label goes at 8.25, a little closer to the last button
    // at 7.45.
    AddLabel(panel, "No event yet", TestRow(row - 0.2f, 80), 54, kMist).Owner().Add<Utilities::OrvaneSDKTestLogger>();
}

}  // namespace

void BuildServicesTest(Object& scene) {
    Object& panel = AddTestScreen(scene, "ADS AND ANALYTICS", kNavy);
    AddAdTestRows(panel);
    AddAnalyticsTestRows(panel);
}

}  // namespace Content
