/*
 * Builds the screen of a won level and the gold counter. The victory screen has two components
 * that do the work: GoldUI, which holds the reward's labels and its coin template, and
 * GoldMultiplierBarUI, which holds the meter and the buttons to claim or decline a multiplied
 * reward. The builders only create widgets and hand them over, so most labels start empty.
 * Siblings are drawn in the order they are added, which is why the order of the calls matters.
 */
#include "content/screens/RewardScreen.h"

#include <array>

#include "content/screens/Offers.h"
#include "core/events/CurrencyEvents.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "ui/endlevel/GoldCounterUI.h"
#include "ui/endlevel/GoldMultiplierBarUI.h"
#include "ui/endlevel/LevelCompleteUI.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

// Builds one coin for the template; InQuad makes it set off slowly and arrive fast.
void BuildFlyingCoin(Object& coin) {
    RectOf(coin).SetSize({130, 130});
    coin.Add<Image>().sprite = Sprite("coin");
    coin.Add<UI::GoldCollectUI>().fly = {0.55f, Ease::InQuad};
}

UI::GoldUI& AddRewardCard(Object& screen) {
    AddBurst(screen, At(kCenter, {0, 240}, {1100, 1100}), kGold.WithAlpha(0.6f));
    Object& card = AddPanel(screen, "Reward", At(kCenter, {0, 220}, {760, 460}), kNavy, 60).Owner();
    Object& squad = AddShape(card, Across(kTop, -95, 110, 40), kInk.WithAlpha(0.55f), Image::kRound).Owner();
    AddIcon(squad, "ally", At(kMidLeft, {75, 0}, {90, 90}));

    // GoldUI gets a box directly under the screen, not under the card, so that it can later be
    // moved in front of everything else.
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
    // The widths must add up to kWidth: 190 + 150 + 120 + 150 + 190 = 800. The highest multiplier
    // has the narrowest band.
    constexpr std::array kBands{Band{2, 190, kBlue}, Band{3, 150, kPurple}, Band{4, 120, kGreen}, Band{3, 150, kPurple},
                                Band{2, 190, kBlue}};
    constexpr float kWidth = 800;
    // Stops 20 short of the bar's end, so the pointer starts at -380, inside the first band.
    constexpr float kSwing = kWidth / 2 - 20;

    meter.barCanvasGroup = AddGroup(meter.Owner(), "Meter", At(kCenter, {0, -170}, {kWidth + 22, 136}));
    Object& bar = AddShape(meter.barCanvasGroup->Owner(), Fill(), kInk, 36).Owner();
    // Drops whatever the component came with, so that only the bands drawn below count.
    meter.multipliers.clear();
    float left = -kWidth / 2;
    for (const auto& [multiplier, width, color] : kBands) {
        // Ranges are measured from the bar's middle, like the pointer's x, and touch without gaps:
        // x2 covers -400 to -210, x3 -210 to -60, x4 -60 to 60. Only the drawn band is 8 narrower.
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
    // Lifts the caption 86 from the bottom edge to clear the row with the coin, whose top is at
    // 84.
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
    // A tap on the refusal has two listeners: the meter learns that the offer was skipped, and the
    // button hides itself.
    meter.Bind(skip.onClick, &UI::GoldMultiplierBarUI::AdOfferSkipped);
    skip.Bind(skip.onClick, &Ads::RewardedAdsButtonSkipOffer::Hide);
}

}  // namespace

UI::GoldUI& AddLevelCompleteScreen(Object& parent) {
    auto& screen = AddScreen<UI::LevelCompleteUI>(parent, "LevelComplete");
    screen.show = kVerdictFade;
    screen.hide = {0.1f, 0.25f, Ease::Linear};  // stays until the next screen covers it
    screen.onShowSoundFX = "Win";
    AddDimmer(screen.Owner(), 0.84f);

    UI::GoldUI& gold = AddRewardCard(screen.Owner());
    // The middle star comes last, so it is drawn over the other two. Those stand at x = -165 and
    // 165, 28 lower, at size 145 instead of 190, and tilt outwards by 16 degrees.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const float away = std::abs(side);
        Image& star =
            AddIcon(screen.Owner(), "star", At(kCenter, {side * 165, 790 - away * 28}, Vec2(190 - away * 45)));
        star.Owner().SetLocalEulerAngles({0, 0, -side * 16});
    }
    // Added after the stars, so the ribbon, whose top is at 715, covers the tips that reach down
    // to about 690.
    AddHeadline(screen.Owner(), "VICTORY!", kGreen);
    AddMultiplierOffer(screen.Owner());

    // The coins fly over all else.
    gold.Owner().SetSiblingIndex(static_cast<int>(screen.Owner().Children().size()) - 1);
    return gold;
}

Image& AddGoldCounter(Object& parent) {
    Object& plate = AddShape(parent, At(kTopLeft, {175, -85}, {260, 84}), kGlass, Image::kRound).Owner();
    plate.name = "GoldCounter";
    // The coin juts out 22 beyond the plate's left end and ends at 78, just before the text at 84.
    Image& coin = AddIcon(plate, "coin", At(kMidLeft, {28, 0}, {100, 100}));
    auto& counter = coin.Owner().Add<UI::GoldCounterUI>();
    counter.goldIcon = coin.Owner();
    counter.goldCounterText = AddLabel(plate, "0", Fill(84, 4, 22, 0), 56);
    counter.shakeTween = {0.4f};
    counter.Bind(Events::CurrencyEvents::onNotEnoughGold, &UI::GoldCounterUI::Shake);
    return coin;
}

}  // namespace Content
