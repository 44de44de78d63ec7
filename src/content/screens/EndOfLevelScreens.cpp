/*
 * Builds the screens that follow a battle: defeat, reward, troop unlock and special mission.
 * Offers that are paid for by watching an ad follow one pattern: a button is wrapped by MakeOffer
 * with its placement, and completion is passed on to the component that acts on it. Buttons
 * without an ad are bound to a screen's method directly. All screens exist from the start of the
 * level.
 */
#include "content/screens/EndOfLevelScreens.h"

#include "content/screens/Offers.h"
#include "content/screens/RewardScreen.h"
#include "content/screens/UnlockScreen.h"
#include "ui/endlevel/LevelFailUI.h"
#include "ui/endlevel/SpecialMissionScreenUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Holds the pieces for every kind of mission at once; the header stays empty and the pictures off
// until the screen component fills in the one that applies.
void AddSpecialMissionScreen(Object& parent) {
    using UI::SpecialMissionScreenUI;
    auto& offer = AddScreen<SpecialMissionScreenUI>(parent, "SpecialMission");
    offer.show = {0.45f};  // outlasts a double tap on the screen before, which would land on "SKIP"
    Object& screen = offer.Owner();
    offer.panel = AddBackdrop(screen, kNavy);
    offer.black = kNavy.Shaded(0.8f);
    offer.green = kGreen.Shaded(0.55f);
    AddBurst(screen, At(kCenter, {0, 200}, {1150, 1150}), kRed.WithAlpha(0.35f));
    AddHeadline(screen, "SPECIAL MISSION", kRed);

    struct Briefing {
        const char* icon;
        const char* goal;
    };
    // One child for each briefing, named after its icon and switched off. The four overlap in the
    // same place, so more than one switched on would be drawn over each other.
    offer.icons = AddBox(screen, "Icons");
    for (const auto& [icon, goal] : {Briefing{"mission-night", "Hold the line in the dark"},
                                     Briefing{"mission-escape", "Get your squad to the chopper"},
                                     Briefing{"mission-attack", "Cover the march on their base"},
                                     Briefing{"mission-special", "A new challenge awaits"}}) {
        Object& briefing = AddBox(*offer.icons, icon);
        Pulse(AddIcon(briefing, icon, At(kCenter, {0, 200}, {500, 500})).Owner(), 0.04f);
        AddLabel(briefing, goal, At(kCenter, {0, -265}, {940, 80}), 54, kMist);
        briefing.SetActive(false);
    }
    offer.header = AddLabel(screen, {}, At(kCenter, {0, -150}, {900, 140}), 120, kGold);

    offer.playButton = AddButton(screen, "MissionPlay", OfferPlace(), kGreen, "PLAY", "play").button;
    offer.Bind(offer.playButton->onClick, &SpecialMissionScreenUI::LoadNextLevel);
    // Takes the same place as the plain play button, so only one of the two can be on show at a
    // time. The screen is given both to choose from.
    const ChunkyButton byAd = AddAdButton(screen, "MissionPlayByAd", OfferPlace(), "PLAY");
    offer.adButton = byAd.button;
    offer.Bind(MakeOffer(byAd, Placement::SpecialMission).onCompleted, &SpecialMissionScreenUI::AdCompleted);
    offer.Bind(AddButton(screen, "MissionSkip", DeclinePlace(), kGrey, "SKIP").button.onClick,
               &SpecialMissionScreenUI::SkipLevel);
}

// `Offer` is the component that carries out the reward. It is added to the fail screen itself, and
// the ad offer relays to it, so a new kind of offer needs only a new component and one more call.
template <class Offer>
void AddFailOffer(UI::LevelFailUI& fail, const ChunkyButton& button, Placement placement, std::string icon) {
    AddIcon(button.face.Owner(), std::move(icon), At(kMidRight, {-80, 0}, {96, 96}));
    // The icon is 96 wide and centred 80 from the right edge, so it reaches 128 inwards; an inset
    // of 140 clears it. The left inset matches to keep the text centred.
    Put(button.label.Owner(), Fill(140, 8, 140, 4));
    auto& offer = MakeOffer(button, placement);
    offer.resetTriggerOnSuccess = true;
    offer.RelayTo(fail.Owner().Add<Offer>());
    // The screen collects its ad offers here, in the order of the calls: revive first, then skip.
    fail.rvButtons.emplace_back(offer);
}

void AddFailScreen(Object& parent) {
    auto& fail = AddScreen<UI::LevelFailUI>(parent, "LevelFail");
    fail.show = kVerdictFade;
    Object& screen = fail.Owner();
    AddDimmer(screen, 0.84f);
    AddShape(screen, At(kCenter, {0, 250}, {700, 700}), kRed.WithAlpha(0.4f), Image::kRound).softness = 260;
    AddHeadline(screen, "DEFEAT", kRed);
    AddIcon(screen, "skull", At(kCenter, {0, 260}, {400, 400}));
    AddLabel(screen, "Your squad has fallen", At(kCenter, {0, -20}, {940, 90}), 64, kMist);

    AddFailOffer<UI::LevelFailUIReviveTroops>(
        fail, AddAdButton(screen, "FailRevive", At(kCenter, {0, -250}, {720, 200}), "REVIVE"),
        Placement::LevelFailRevive, "heart");
    AddFailOffer<UI::LevelFailUISkipLevel>(
        fail, AddAdButton(screen, "FailSkip", At(kCenter, {0, -475}, {720, 180}), "SKIP LEVEL"),
        Placement::LevelFailSkipLevel, "next");
    // Retrying counts as declining the offers, hence the decline button and the call to
    // AdOfferSkipped.
    fail.skipOfferButton =
        MakeDecline(AddButton(screen, "FailRetry", At(kCenter, {0, -700}, {560, 160}), kBlue, "RETRY", "retry"));
    fail.Bind(fail.skipOfferButton->onClick, &UI::LevelFailUI::AdOfferSkipped);
}

}  // namespace

void AddEndOfLevelScreens(Object& parent) {
    AddFailScreen(parent);
    // The reward screen is built second but needs the gold counter, which must come last to lie on
    // top. The reference is kept so that the two can be joined at the end.
    UI::GoldUI& reward = AddLevelCompleteScreen(parent);
    AddTroopUnlockScreen(parent);
    AddSpecialMissionScreen(parent);
    AddConfetti(parent);
    reward.totalImage = AddGoldCounter(AddSafeArea(parent));
}

}  // namespace Content
