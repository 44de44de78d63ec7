/*
 * Builds the pages that show the state of the local providers: an ad banner, ad cards, a privacy
 * page and a review dialog. Control runs in a circle: a page's isOpen predicate reads a provider,
 * and the page's buttons call that provider, which changes what the predicate reads. No builder
 * here opens or closes a page directly. Handlers on onOpened refresh or animate the content, and
 * those on onFrame follow values that change while the page is open. The cross promotion plate
 * stands apart, with its own canvas and the store's events.
 */
#include "content/screens/ProviderScreens.h"

#include <array>
#include <memory>

#include "content/screens/Widgets.h"
#include "core/events/UIEvents.h"
#include "engine/base/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "providers/local/LocalProviders.h"
#include "ui/screens/ProviderPage.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using Providers::Local;
using Providers::LocalAdNetwork;

namespace {

// The cross promotion uses one less than this, so the ad banner covers it where both occupy the
// same strip.
constexpr int kProviderSortingOrder = 900;

struct Tip {
    const char* icon;
    const char* title;
    const char* text;
};

// The array takes its size from the entries, and ShowNext wraps by that size, so a tip can be
// added here alone.
constexpr std::array kTips{
    Tip{"flame", "KEEP IT COOL", "Fire in bursts. An overheated gun leaves your squad on its own."},
    Tip{"ally", "MIND YOUR SQUAD", "Your shots hurt allies too. Every one you save pays gold."},
    Tip{"target-lock", "LOCK ON", "Tap an enemy and your aim follows it wherever it runs."},
    Tip{"missile-1", "WAIT FOR A CROWD", "One missile in the middle of a group beats three at its edge."},
    Tip{"warning", "USE THE SCENERY", "Gas tanks and barrels blow up everything that stands near them."},
    Tip{"enemy-arrow", "WATCH THE EDGES", "Tap a red marker to swing round to enemies out of sight."},
    Tip{"upgrade", "SPEND YOUR GOLD", "Upgrade your guns and your squad before each level."},
};

// Deals the tips out in turn.
struct TipView {
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> text;
    // Counts deals, not tips: with seven tips, deals 0 to 6 show each once and deal 7 shows the
    // first again. Each view has its own count, so the banner and the card both begin with the
    // first tip.
    std::size_t dealt = 0;

    void ShowNext() {
        const Tip& tip = kTips[dealt++ % kTips.size()];
        icon->sprite = Sprite(tip.icon);
        // The banner has no room for a title and leaves this reference empty; the icon and the
        // text are required.
        if (title) title->text = tip.title;
        text->text = tip.text;
    }
};

// The view goes on the canvas and only the page below it is switched off, so the view itself stays
// active while its page is closed. One canvas carries several such views.
UI::ProviderPage& AddProviderPage(Object& canvas, std::string name, std::function<bool()> isOpen) {
    auto& view = canvas.Add<UI::ProviderPage>();
    view.isOpen = std::move(isOpen);
    view.page = AddBox(canvas, std::move(name));
    view.page->SetActive(false);
    return view;
}

// It has an event system of its own, because it may be open while one level gives way to the next.
UI::ProviderPage& AddModalPage(Object& canvas, std::string name, std::function<bool()> isOpen) {
    UI::ProviderPage& view = AddProviderPage(canvas, std::move(name), std::move(isOpen));
    view.takesAllTouches = true;
    view.page->Add<EventSystem>();
    return view;
}

Object& AddPopUpDialog(UI::ProviderPage& view, std::string title, Vec2 size, Color titleColor) {
    AddBackdrop(*view.page, kNavy.Shaded(0.7f));  // opaque, since the pause menu is behind it
    Object& dialog = AddDialog(*view.page, std::move(title), At(kCenter, {}, size), titleColor);
    // The frame is the dialog's parent, so the whole plate with its title grows, while the
    // backdrop keeps its size.
    view.Bind(view.onOpened, [&frame = *dialog.Parent()] {
        // The last opening left the scale at 1, so it has to be set back before each new one.
        frame.SetLocalScale(Vec3(0.8f));
        // Real time, because a dialog can open over the pause menu while game time stands still.
        Tweens::Scale(frame, kOne, {0.25f, Ease::OutBack}).RealTime();
    });
    return dialog;
}

Object& AddBannerPlate(Object& parent, std::string name, Color color) {
    // The place is measured to the plate's middle, so half the height puts its lower edge on the
    // safe area's edge: a height of 200 gives a middle at 100.
    const float height = LocalAdNetwork::kBannerHeight;
    return AddPanel(AddSafeArea(parent), std::move(name), Across(kBottom, height / 2, height, 12), color, 30).Owner();
}

// The ad banner and the cross promotion share both places. The icon spans 28 to 112 from the left,
// which leaves 24 before the text at 136.
Place BannerIconPlace() { return At(kMidLeft, {70, 0}, {84, 84}); }
Place BannerTextPlace() { return Fill(136, 10, 24, 10); }

void AddAdBanner(Object& canvas) {
    UI::ProviderPage& view = AddProviderPage(canvas, "Banner", [] { return Local().ads.IsBannerVisible(); });
    Object& plate = AddBannerPlate(*view.page, "AdBanner", kNavy);
    view.Bind(plate.Parent()->Add<Button>().onClick, [] { Local().ads.ClickBanner(); });

    Image& icon = AddIcon(plate, {}, BannerIconPlace());
    Label& tip = AddParagraph(plate, {}, BannerTextPlace(), 38, kWhite, TextAlign::Left);
    // It lies exactly on top of the tip, so the onFrame handler below must keep just one of the
    // two enabled.
    Label& about = AddParagraph(plate, "Tips stand in for ads here. Nothing leaves your device.", BannerTextPlace(), 38,
                                kGold, TextAlign::Left);
    // The count of deals lives inside the handler, hence mutable: each opening moves on to the
    // next tip.
    view.Bind(view.onOpened, [tips = TipView{.icon = icon, .text = tip}]() mutable { tips.ShowNext(); });
    view.Bind(view.onFrame, [&tip, &about] {
        about.SetEnabled(Local().ads.IsBannerPageOpen());
        tip.SetEnabled(!about.Enabled());
    });
}

void AddTipCard(UI::ProviderPage& view, Object& parent) {
    Object& card = AddPanel(parent, "AdCard", At(kCenter, {0, 130}, {900, 1060}), kSlate, 60).Owner();
    AddBurst(card, At(kTop, {0, -350}, {640, 640}), kWhite.WithAlpha(0.3f));
    // Shared, because opening and tapping must advance one count. Opening shows tip 0, a tap tip
    // 1, the next opening tip 2; with a copy in each handler, that first tap would show tip 0
    // again.
    const auto tips = std::make_shared<TipView>(TipView{
        .icon = AddIcon(card, {}, At(kTop, {0, -350}, {380, 380})),
        .title = AddLabel(card, {}, Across(kBottom, 340, 110, 50), 84, kGold),
        .text = AddParagraph(card, {}, Across(kBottom, 165, 220, 60), 54),
    });
    AddLabel(AddPanel(card, "Title", At(kTop, {}, {440, 110}), kPurple).Owner(), "FIELD TIP", Fill(10), 64);

    view.Bind(view.onOpened, [tips] { tips->ShowNext(); });
    view.Bind(card.Parent()->Add<Button>().onClick, [tips] {
        tips->ShowNext();
        Local().ads.ClickCard();
    });
}

// "AdClose" can be tapped at any time; "AdCollect" appears once a video's reward is earned.
void AddAdCard(Object& canvas) {
    using Card = LocalAdNetwork::Card;
    UI::ProviderPage& view = AddModalPage(canvas, "Ad", [] { return Local().ads.OpenCard() != Card::None; });
    AddBackdrop(*view.page, kNavy);

    Object& area = AddSafeArea(*view.page);
    AddTipCard(view, area);
    Object& countdown = AddPanel(area, "Countdown", At(kCenter, {0, -590}, {760, 220}), kSlate).Owner();
    Label& secondsLeft = AddLabel(countdown, {}, Across(kTop, -62, 90), 64);
    Image& progress = AddBar(countdown, "Progress", Across(kBottom, 56, 52, 40), kGold);

    // The countdown and both lower buttons share one spot, and the onFrame handler chooses between
    // them.
    const Place below = At(kCenter, {0, -590}, {680, 180});
    const ChunkyButton close =
        AddButton(area, "AdClose", At(kTopRight, {-100, -100}, Vec2(kTouchSize)), kGrey, {}, "close");
    const ChunkyButton collect = AddButton(area, "AdCollect", below, kGreen, "COLLECT", "check");
    const ChunkyButton proceed = AddButton(area, "AdContinue", below, kBlue, "CONTINUE", "next");
    // All three ways out make the same call, so nothing here tells the network which was tapped or
    // whether a reward is due.
    for (const ChunkyButton& way : {close, collect, proceed})
        view.Bind(way.button.onClick, [] { Local().ads.CloseCard(); });

    // The buttons are captured by value because these ChunkyButton variables end with this
    // function, whereas the objects they refer to belong to the page. The labels and the bar
    // belong to it too, so references to them are enough.
    view.Bind(view.onFrame, [&countdown, &secondsLeft, &progress, collect, proceed] {
        const LocalAdNetwork& ads = Local().ads;
        const float seconds = ads.SecondsUntilReward();
        // The parent is the whole plate; the countdown object is only its inner face.
        countdown.Parent()->SetActive(seconds > 0);
        // Takes over from the countdown on a rewarded card. The comparison relies on the seconds
        // ending at exactly 0: below that, neither would show.
        collect.object.SetActive(ads.OpenCard() == Card::Rewarded && seconds == 0);
        proceed.object.SetActive(ads.OpenCard() == Card::Interstitial);
        // Rounded up, so 2.3 seconds read as 3, and the last second reads as 1, not 0.
        secondsLeft.text = Format("REWARD IN {0}", std::ceil(seconds));
        // Fills as time runs out: half the time left gives 0.5, none gives 1.
        progress.fillAmount = 1 - seconds / LocalAdNetwork::kRewardSeconds;
    });
}

void AddPrivacyPage(Object& canvas) {
    constexpr std::array kPromises{
        "Ridgewatch has no account, and sends nothing anywhere.",
        "Your progress and a short log of the levels you play stay in the game's folder on this device.",
        "Delete that folder and all of it is gone.",
        "The ads are the game's own tips. They do not track you.",
    };
    constexpr float kRow = 190;
    UI::ProviderPage& view = AddModalPage(canvas, "PrivacyPage", [] { return Local().publisher.IsPrivacyPageOpen(); });
    Object& dialog = AddPopUpDialog(view, "PRIVACY", {940, 1180}, kBlue);
    float y = -210;
    for (const char* promise : kPromises) {
        // The exchange hands over the old y and steps it down, so the rows stand at -210, -400,
        // -590 and -780 with gaps of 20. A fifth at -970 would run into the button.
        Object& row = AddBox(dialog, "Promise", Across(kTop, std::exchange(y, y - kRow), kRow - 20, 50));
        AddIcon(row, "shield", At(kMidLeft, {45, 0}, {90, 90}));
        AddParagraph(row, promise, Fill(120, 0, 0, 0), 46, kWhite, TextAlign::Left);
    }
    view.Bind(AddButton(dialog, "PrivacyClose", At(kBottom, {0, 140}, {520, 160}), kGreen, "GOT IT").button.onClick,
              [] { Local().publisher.ClosePrivacyPage(); });
}

void AddReviewDialog(Object& canvas) {
    UI::ProviderPage& view = AddModalPage(canvas, "ReviewDialog", [] { return Local().review.IsDialogOpen(); });
    Object& dialog = AddPopUpDialog(view, "HAVING FUN?", {900, 760}, kPurple);
    for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f})
        AddIcon(dialog, "star", At(kTop, {step * 145, -190}, {130, 130}));
    AddParagraph(dialog, "This copy has no store page to rate it on. If you like it, tell a friend!",
                 Across(kTop, -380, 200, 60), 50);
    view.Bind(AddButton(dialog, "ReviewClose", At(kBottom, {0, 140}, {520, 160}), kGreen, "OK").button.onClick,
              [] { Local().review.CloseDialog(); });
}

}  // namespace

void AddProviderScreens(Object& sceneRoot) {
    Object& canvas = AddCanvas(sceneRoot, "ProviderScreens", kProviderSortingOrder);
    AddAdBanner(canvas);
    AddPrivacyPage(canvas);
    AddReviewDialog(canvas);
    // Comes last so that an ad card is drawn over the other pages on this canvas.
    AddAdCard(canvas);
}

Object& AddCrossPromo(Object& parent) {
    Object& canvas = AddCanvas(parent, "CrossPromo", kProviderSortingOrder - 1);
    Object& plate = AddBannerPlate(canvas, "Plate", kPurple);
    AddIcon(plate, "troop-dragon", BannerIconPlace());
    AddParagraph(plate, "Bigger guns, robots and a dragon are waiting in the store!", BannerTextPlace(), 38, kWhite,
                 TextAlign::Left);

    // It is only to be read, and makes way for the store.
    auto& group = canvas.Add<CanvasGroup>();
    group.SetTakesInput(false);
    // Uses alpha because the active flag belongs to the ad service: closing the store then cannot
    // bring back a plate which that service has switched off.
    group.Bind(Events::UIEvents::onStoreOpen, [&group] { group.alpha = 0; });
    group.Bind(Events::UIEvents::onStoreClosed, [&group] { group.alpha = 1; });
    canvas.SetActive(false);
    return canvas;
}

}  // namespace Content
