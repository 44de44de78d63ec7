/*
 * Builds the screen on which the next troop is shown and claimed, and separately the confetti.
 * AddTroopUnlockScreen creates the TroopUnlockUI, sets its tweens and sounds, and then hands it
 * the portrait, the bar and the buttons. The buttons are alternatives laid over each other in two
 * places, one for the offer and one for leaving, and the TroopUnlockUI receives each alternative
 * in a field of its own. Button events go to its handlers directly, or to a button group for the
 * two offers that come with their own way out.
 */
#include "content/screens/UnlockScreen.h"

#include "content/screens/Offers.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/endlevel/LevelCompleteUI.h"
#include "ui/endlevel/TroopUnlockUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Makes an ad button and the button that turns it down, as one screen that can come and go as a
// whole. `name` is used for the group first and moved from afterwards, so the two steps can't be
// swapped: "UnlockBoost" gives "UnlockBoostGroup" and then the button "UnlockBoost".
UI::TroopUnlockUIButtonGroup& AddUnlockOffer(Object& screen, std::string name, std::string text, Placement placement) {
    auto& group = AddScreen<UI::TroopUnlockUIButtonGroup>(screen, name + "Group");
    group.showButton = {0.3f, Ease::OutBack};
    group.hideButton = {0.2f};

    auto& offer = MakeOffer(AddAdButton(group.Owner(), std::move(name), OfferPlace(), std::move(text)), placement);
    offer.resetTriggerOnSuccess = true;
    // Connected to the group, not to the TroopUnlockUI, so the group gets both the offer and,
    // through AdOfferSkipped, the refusal.
    offer.RelayTo(group);
    group.rewardedAdsButton = offer;
    group.skipOfferButton = MakeDecline(AddButton(group.Owner(), "UnlockContinue", DeclinePlace(), kBlue, "CONTINUE"));
    group.Bind(group.skipOfferButton->onClick, &UI::TroopUnlockUIButtonGroup::AdOfferSkipped);
    return group;
}

// Makes the button a screen in its own right, so that it can be shown apart from the claim button.
// Both exits end in OnContinue and differ in name, colour and words.
UI::Core::ScreenUI& AddUnlockExit(UI::TroopUnlockUI& unlock, std::string name, Color color, std::string text) {
    const ChunkyButton exit = AddButton(unlock.Owner(), std::move(name), DeclinePlace(), color, std::move(text));
    unlock.Bind(exit.button.onClick, &UI::TroopUnlockUI::OnContinue);
    return MakeScreen(exit.object);
}

void AddUnlockButtons(UI::TroopUnlockUI& unlock) {
    using UI::TroopUnlockUI;
    Object& screen = unlock.Owner();
    unlock.groupAddProgress = AddUnlockOffer(screen, "UnlockBoost", "SPEED UP", Placement::SkinProgression);
    unlock.groupAddProgressAndClaim = AddUnlockOffer(screen, "UnlockNow", "GET IT NOW", Placement::SkinClaim);

    const ChunkyButton claim = AddButton(screen, "UnlockClaim", OfferPlace(), kGreen, "CLAIM", "check");
    unlock.Bind(claim.button.onClick, &TroopUnlockUI::OnClaimButtonClicked);
    unlock.claimButton = claim.object;
    // The two claim buttons share a place with each other and with the offers, so they start
    // inactive.
    claim.object.SetActive(false);

    auto& claimByAd = MakeOffer(AddAdButton(screen, "UnlockClaimByAd", OfferPlace(), "CLAIM"), Placement::SkinClaim);
    // Here the TroopUnlockUI listens to the ad itself and needs all three events: a started ad can
    // end in success or in failure.
    unlock.Bind(claimByAd.onStarted, &TroopUnlockUI::OnClaimRVStarted);
    unlock.Bind(claimByAd.onCompleted, &TroopUnlockUI::OnClaimRVCompleted);
    unlock.Bind(claimByAd.onFailed, &TroopUnlockUI::OnClaimRVFailed);
    unlock.claimButtonRV = claimByAd.Owner();
    claimByAd.Owner().SetActive(false);
    unlock.skipClaimButtonRV = AddUnlockExit(unlock, "UnlockPass", kGrey, "NO THANKS");
    // The decline button of both groups is also called "UnlockContinue", so the name alone doesn't
    // tell these buttons apart.
    unlock.skipClaimContinueButton = AddUnlockExit(unlock, "UnlockContinue", kBlue, "CONTINUE");
}

// Stands at the given side, 200 below its anchor, and fires a single burst of 70 pieces.
ParticleSystem& AddConfettiCannon(Object& parent, Vec2 anchor) {
    auto& cannon = AddBox(parent, "Cannon", At(anchor, {0, -200}, {})).Add<ParticleSystem>();
    cannon.screenSpace = true;
    cannon.realTime = true;
    cannon.duration = 0.1f;
    // The direction leans towards the middle of the screen: x is 0.5 at the left side, where the
    // anchor is 0, and -0.5 at the right, where it is 1. With y at 1 that is about 27 degrees off
    // the vertical.
    cannon.emitters = {{.burst = 70,
                        .direction = {0.5f - anchor.x, 1, 0},
                        .cone = 22,
                        .life = {1.4f, 2.2f},
                        .speed = {1300, 3600},
                        .gravity = 1300,
                        .drag = 2.4f,
                        .spin = {120, 520},
                        .stamp = Stamp::Square,
                        .size = {22, 40},
                        .palette = {kGold, kRed, kGreen, kBlue, kPurple, kWhite},
                        .fadeOut = 0.25f}};
    return cannon;
}

}  // namespace

void AddTroopUnlockScreen(Object& parent) {
    auto& unlock = AddScreen<UI::TroopUnlockUI>(parent, "TroopUnlock");
    unlock.settings = LoadAsset<Settings::TroopSettings>(Settings::TroopSettings::kPath);
    unlock.hide = {0.3f, Ease::InQuad};
    unlock.fillTween = {0.7f, 0.1f, Ease::InOutSine};
    unlock.unlockTween = {0.8f};
    unlock.progressBarFillSound = "ProgressFill";
    unlock.unlockRewardSound = "Unlock";

    Object& screen = unlock.Owner();
    AddBackdrop(screen, kSlate);
    // Centred on the portrait. It is 1150 wide against 500, so its rays stand out 325 on every
    // side.
    AddBurst(screen, At(kCenter, {0, 220}, {1150, 1150}), kWhite.WithAlpha(0.28f));
    AddHeadline(screen, "NEW TROOP", kPurple);
    Object& frame = AddPanel(screen, "Portrait", At(kCenter, {0, 220}, {500, 500}), kGold, 90).Owner();
    unlock.icon = AddIcon(frame, {}, Fill(24));
    // Portrait, name and bar are stacked below each other: the portrait ends at -30, the name
    // spans -45 to -165, and the bar starts at -197. Moving one means checking the next.
    unlock.troopName =
        AddLabel(screen, {}, At(kCenter, {0, -105}, {900, 120}), 96, kGold).Owner().Add<Utilities::UI::TextUnderlay>();

    unlock.progressFill = AddBar(screen, "UnlockBar", At(kCenter, {0, -245}, {780, 96}), kGreen);
    // AddBar gives the moving fill, whose parent is the whole bar. The text hangs on the parent,
    // so it stays centred however full the bar is.
    unlock.progressBar = unlock.progressFill->Owner().Parent();
    unlock.progressText = AddLabel(*unlock.progressBar, {}, Fill(8), 62);
    AddUnlockButtons(unlock);
}

void AddConfetti(Object& parent) {
    auto& effects = AddBox(parent, "Confetti").Add<UI::UIParticleEffects>();
    effects.confetti = effects.Owner();
    effects.confettiSoundEffect = "Confetti";
    // Both cannons are children of the object kept in `confetti`, so they can be switched together
    // through it.
    for (const Vec2& side : {kMidLeft, kMidRight}) AddConfettiCannon(effects.Owner(), side);
}

}  // namespace Content
