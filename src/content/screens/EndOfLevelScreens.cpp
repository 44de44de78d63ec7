#include "content/screens/EndOfLevelScreens.h"

#include <array>

#include "content/screens/Offers.h"
#include "core/events/CurrencyEvents.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/endlevel/GoldCounterUI.h"
#include "ui/endlevel/GoldMultiplierBarUI.h"
#include "ui/endlevel/GoldUI.h"
#include "ui/endlevel/LevelCompleteUI.h"
#include "ui/endlevel/LevelFailUI.h"
#include "ui/endlevel/SpecialMissionScreenUI.h"
#include "ui/endlevel/TroopUnlockUI.h"
#include "ui/endlevel/WeaponTrialUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Every screen here keeps its headline, its offer and its way out in the same places, about the screen's middle.
Place HeadlinePlace() { return At(kCenter, {0, 620}, {860, 190}); }
Place OfferPlace() { return At(kCenter, {0, -490}, {720, 210}); }
Place DeclinePlace() { return At(kCenter, {0, -710}, {560, 140}); }

// Long enough for a thumb that is still firing to lift before anything can be tapped.
const Utilities::Tween::TweenSetup kVerdictFade{0.45f, 0.25f, Ease::OutQuad};

Label& AddHeadline(Object& screen, std::string text, Color color) {
    Object& ribbon = AddBox(screen, "Headline", HeadlinePlace());
    for (const Vec2& side : {kMidLeft, kMidRight}) {
        AddPanel(ribbon, "Tail", At(side, {0, -30}, {150, 150}), color.Shaded(0.68f), 26);
    }
    return AddLabel(AddPanel(ribbon, "Plate", Fill(), color).Owner(), std::move(text), Fill(40, 10, 40, 6), 118);
}

Image& AddBackdrop(Object& screen, Color color) {
    Image& backdrop = AddShape(screen, Fill(), color);
    backdrop.bottomTint = kWhite.Shaded(0.55f);
    backdrop.raycastTarget = true;
    return backdrop;
}

// --- Gold

Image& AddGoldCounter(Object& parent) {
    Object& plate = AddShape(parent, At(kTopLeft, {175, -85}, {260, 84}), kGlass, Image::kRound).Owner();
    plate.name = "GoldCounter";
    Image& coin = AddIcon(plate, "coin", At(kMidLeft, {28, 0}, {100, 100}));
    auto& counter = coin.Owner().Add<UI::GoldCounterUI>();
    counter.goldIcon = coin.Owner();
    counter.goldCounterText = AddLabel(plate, "0", Fill(84, 4, 22, 0), 56);
    counter.shakeTween = {0.4f};
    counter.Bind(Events::CurrencyEvents::onNotEnoughGold, &UI::GoldCounterUI::Shake);
    return coin;
}

void BuildFlyingCoin(Object& coin) {
    RectOf(coin).SetSize({130, 130});
    coin.Add<Image>().sprite = Sprite("coin");
    coin.Add<UI::GoldCollectUI>().fly = {0.55f, Ease::InQuad};
}

UI::GoldUI& AddRewardCard(Object& screen) {
    AddBurst(screen, At(kCenter, {0, 240}, {1100, 1100}), kGold.WithAlpha(0.35f));
    Object& card = AddPanel(screen, "Reward", At(kCenter, {0, 220}, {760, 460}), kNavy, 60).Owner();
    Object& squad = AddShape(card, Across(kTop, -95, 110, 40), kInk.WithAlpha(0.55f), Image::kRound).Owner();
    AddIcon(squad, "ally", At(kMidLeft, {75, 0}, {90, 90}));

    auto& gold = AddBox(screen, "Coins").Add<UI::GoldUI>();
    gold.devSettings = LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
    gold.alliesSaved = AddLabel(squad, {}, Fill(130, 4, 40, 0), 58);
    gold.levelImage = AddIcon(card, "coin", At(kBottom, {-205, 150}, {200, 200}));
    gold.levelGold = AddLabel(card, {}, At(kBottom, {115, 150}, {410, 200}), 150, kGold);
    gold.coinCollectSFX = "Coin";
    gold.goldCollectPrefab = Template("FlyingCoin", BuildFlyingCoin);
    gold.goldReduction = 10;
    gold.collectionDelay = 0.11f;
    return gold;
}

void AddMultiplierMeter(UI::GoldMultiplierBarUI& meter) {
    struct Band {
        float multiplier;
        float width;
        Color color;
    };
    constexpr std::array kBands{Band{2, 190, kBlue}, Band{3, 150, kPurple}, Band{4, 120, kGreen}, Band{3, 150, kPurple},
                                Band{2, 190, kBlue}};
    constexpr float kWidth = 800;
    constexpr float kSwing = kWidth / 2 - 20;

    meter.barCanvasGroup = AddGroup(meter.Owner(), "Meter", At(kCenter, {0, -170}, {kWidth + 22, 136}));
    Object& bar = AddShape(meter.barCanvasGroup->Owner(), Fill(), kInk, 36).Owner();
    meter.multipliers.clear();
    float left = -kWidth / 2;
    for (const auto& [multiplier, width, color] : kBands) {
        meter.multipliers.push_back({multiplier, {left, left + width}});
        Image& band = AddShape(bar, At(kCenter, {left + width / 2, 0}, {width - 8, 108}), color, 24);
        band.bottomTint = kWhite.Shaded(0.8f);
        AddLabel(band.Owner(), Format("x{0}", multiplier), Fill(8), 68);
        left += width;
    }

    Object& pointer = AddBox(bar, "Pointer", At(kBottom, {-kSwing, -26}, {90, 90}));
    AddIcon(pointer, "arrow", Fill());
    meter.pointer = RectOf(pointer);
    meter.pointerAnimation = {0.8f, Ease::InOutSine};
}

void AddMultiplierOffer(Object& screen) {
    auto& meter = AddBox(screen, "Multiplier").Add<UI::GoldMultiplierBarUI>();
    AddMultiplierMeter(meter);

    const ChunkyButton claim = AddAdButton(meter.Owner(), "RewardClaim", OfferPlace(), "CLAIM");
    Put(claim.label.Owner(), Fill(150, 86, 40, 10));
    AddIcon(claim.face.Owner(), "coin", At(kBottom, {-55, 50}, {68, 68}));
    meter.productText =
        AddLabel(claim.face.Owner(), {}, At(kBottom, {145, 50}, {310, 76}), 66, kWhite, TextAlign::Left);
    meter.multiplierText = claim.label;
    meter.multiplyRewardButton = claim.button;
    MakeOffer(claim, Placement::LevelWinMultiplyReward).RelayTo(meter);

    const ChunkyButton decline = AddButton(meter.Owner(), "RewardDecline", DeclinePlace(), kGrey, {});
    auto& skip = MakeDecline(decline);
    meter.isEnoughText = decline.label;
    meter.skipRewardButton = skip;
    meter.Bind(skip.onClick, &UI::GoldMultiplierBarUI::AdOfferSkipped);
    skip.Bind(skip.onClick, &Ads::RewardedAdsButtonSkipOffer::Hide);
}

UI::GoldUI& AddLevelCompleteScreen(Object& parent) {
    auto& screen = AddScreen<UI::LevelCompleteUI>(parent, "LevelComplete");
    screen.show = kVerdictFade;
    screen.hide = {0.1f, 0.25f, Ease::Linear};  // stays until the next screen covers it
    screen.onShowSoundFX = "Win";
    AddDimmer(screen.Owner(), 0.72f);

    UI::GoldUI& gold = AddRewardCard(screen.Owner());
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const float away = std::abs(side);
        Image& star =
            AddIcon(screen.Owner(), "star", At(kCenter, {side * 165, 790 - away * 28}, Vec2(190 - away * 45)));
        star.Owner().SetLocalEulerAngles({0, 0, -side * 16});
    }
    AddHeadline(screen.Owner(), "VICTORY!", kGreen);
    AddMultiplierOffer(screen.Owner());
    gold.Owner().SetSiblingIndex(static_cast<int>(screen.Owner().Children().size()) -
                                 1);  // the coins fly over all else
    return gold;
}

// --- Troop unlock

UI::TroopUnlockUIButtonGroup& AddUnlockOffer(Object& screen, std::string name, std::string text, Placement placement) {
    auto& group = AddScreen<UI::TroopUnlockUIButtonGroup>(screen, name + "Group");
    group.showButton = {0.3f, Ease::OutBack};
    group.hideButton = {0.2f};

    auto& offer = MakeOffer(AddAdButton(group.Owner(), std::move(name), OfferPlace(), std::move(text)), placement);
    offer.resetTriggerOnSuccess = true;
    offer.RelayTo(group);
    group.rewardedAdsButton = offer;
    group.skipOfferButton = MakeDecline(AddButton(group.Owner(), "UnlockContinue", DeclinePlace(), kBlue, "CONTINUE"));
    group.Bind(group.skipOfferButton->onClick, &UI::TroopUnlockUIButtonGroup::AdOfferSkipped);
    return group;
}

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
    claim.object.SetActive(false);

    auto& claimByAd = MakeOffer(AddAdButton(screen, "UnlockClaimByAd", OfferPlace(), "CLAIM"), Placement::SkinClaim);
    unlock.Bind(claimByAd.onStarted, &TroopUnlockUI::OnClaimRVStarted);
    unlock.Bind(claimByAd.onCompleted, &TroopUnlockUI::OnClaimRVCompleted);
    unlock.Bind(claimByAd.onFailed, &TroopUnlockUI::OnClaimRVFailed);
    unlock.claimButtonRV = claimByAd.Owner();
    claimByAd.Owner().SetActive(false);
    unlock.skipClaimButtonRV = AddUnlockExit(unlock, "UnlockPass", kGrey, "NO THANKS");
    unlock.skipClaimContinueButton = AddUnlockExit(unlock, "UnlockContinue", kBlue, "CONTINUE");
}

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
    AddBurst(screen, At(kCenter, {0, 220}, {1150, 1150}), kWhite.WithAlpha(0.28f));
    AddHeadline(screen, "NEW TROOP", kPurple);
    Object& frame = AddPanel(screen, "Portrait", At(kCenter, {0, 220}, {500, 500}), kGold, 90).Owner();
    unlock.icon = AddIcon(frame, {}, Fill(24));
    unlock.troopName =
        AddLabel(screen, {}, At(kCenter, {0, -105}, {900, 120}), 96, kGold).Owner().Add<Utilities::UI::TextUnderlay>();

    unlock.progressFill = AddBar(screen, "UnlockBar", At(kCenter, {0, -245}, {780, 96}), kGreen);
    unlock.progressBar = unlock.progressFill->Owner().Parent();
    unlock.progressText = AddLabel(*unlock.progressBar, {}, Fill(8), 62);
    AddUnlockButtons(unlock);
}

ParticleSystem& AddConfettiCannon(Object& parent, Vec2 anchor) {
    auto& cannon = AddBox(parent, "Cannon", At(anchor, {0, -200}, {})).Add<ParticleSystem>();
    cannon.screenSpace = true;
    cannon.realTime = true;
    cannon.duration = 0.1f;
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

void AddConfetti(Object& parent) {
    auto& effects = AddBox(parent, "Confetti").Add<UI::UIParticleEffects>();
    effects.confetti = effects.Owner();
    effects.confettiSoundEffect = "Confetti";
    for (const Vec2& side : {kMidLeft, kMidRight}) AddConfettiCannon(effects.Owner(), side);
}

// --- The other ways out of a level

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
    const ChunkyButton byAd = AddAdButton(screen, "MissionPlayByAd", OfferPlace(), "PLAY");
    offer.adButton = byAd.button;
    offer.Bind(MakeOffer(byAd, Placement::SpecialMission).onCompleted, &SpecialMissionScreenUI::AdCompleted);
    offer.Bind(AddButton(screen, "MissionSkip", DeclinePlace(), kGrey, "SKIP").button.onClick,
               &SpecialMissionScreenUI::SkipLevel);
}

template <class Offer>
void AddFailOffer(UI::LevelFailUI& fail, const ChunkyButton& button, Placement placement, std::string icon) {
    AddIcon(button.face.Owner(), std::move(icon), At(kMidRight, {-80, 0}, {96, 96}));
    Put(button.label.Owner(), Fill(140, 8, 140, 4));
    auto& offer = MakeOffer(button, placement);
    offer.resetTriggerOnSuccess = true;
    offer.RelayTo(fail.Owner().Add<Offer>());
    fail.rvButtons.emplace_back(offer);
}

void AddFailScreen(Object& parent) {
    auto& fail = AddScreen<UI::LevelFailUI>(parent, "LevelFail");
    fail.show = kVerdictFade;
    Object& screen = fail.Owner();
    AddDimmer(screen, 0.78f);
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
    fail.skipOfferButton =
        MakeDecline(AddButton(screen, "FailRetry", At(kCenter, {0, -700}, {560, 160}), kBlue, "RETRY", "retry"));
    fail.Bind(fail.skipOfferButton->onClick, &UI::LevelFailUI::AdOfferSkipped);
}

}  // namespace

void AddWeaponTrial(Object& parent) {
    using UI::WeaponTrialUI;
    auto& trial = AddScreen<WeaponTrialUI>(parent, "WeaponTrial");
    AddDimmer(trial.Owner());
    Object& dialog = AddDialog(trial.Owner(), "TRY IT OUT", At(kCenter, {}, {900, 1100}), kOrange);
    AddBurst(dialog, At(kTop, {0, -350}, {560, 560}), kGold.WithAlpha(0.4f));
    trial.icon = AddIcon(dialog, {}, At(kTop, {0, -350}, {560, 380}));
    trial.icon->color = kClear;
    trial.weaponNameTMP = AddLabel(dialog, {}, Across(kTop, -630, 100, 60), 80, kGold);

    trial.tryWeaponButton = AddButton(dialog, "TrialTry", At(kBottom, {0, 300}, {600, 160}), kGreen, "TRY").button;
    trial.buyWeaponButton =
        AddButton(dialog, "TrialBuy", At(kBottom, {0, 120}, {600, 150}), kBlue, "STORE", "store").button;
    trial.closeButton =
        AddButton(dialog, "TrialClose", At(kTopRight, {-20, -10}, Vec2(kTouchSize)), kRed, {}, "close").button;
    trial.Bind(trial.tryWeaponButton->onClick, &WeaponTrialUI::TryWeapon);
    trial.Bind(trial.buyWeaponButton->onClick, &WeaponTrialUI::OpenStore);
}

void AddEndOfLevelScreens(const LevelCanvas& canvas) {
    AddWeaponTrial(canvas.screens);
    AddFailScreen(canvas.screens);
    UI::GoldUI& reward = AddLevelCompleteScreen(canvas.screens);
    AddTroopUnlockScreen(canvas.screens);
    AddSpecialMissionScreen(canvas.screens);
    AddConfetti(canvas.screens);
    reward.totalImage = AddGoldCounter(AddSafeArea(canvas.screens));
}

}  // namespace Content
