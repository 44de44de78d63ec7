/*
 * Builds the store under one root object: a menu screen with the button that opens it, and a store
 * screen with four tab pages between a title bar and a tab bar. StoreUI on the root is bound to
 * the open and close buttons and holds both screens. The pages lie on top of each other in the
 * same area, and each has a StoreUITab that is told its tab, its scrolling content and, as a rule,
 * the template for its cards. The weapon and troop pages also carry a showcase above the list.
 * Pages are added before the bars, which have to lie over them.
 */
#include "content/screens/StoreScreens.h"

#include <algorithm>
#include <array>

#include "battle/units/BlueSoldier.h"
#include "content/screens/StoreCards.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "ui/store/StoreUI.h"
#include "ui/store/StoreUITab.h"
#include "ui/store/StoreUITabButton.h"
#include "ui/store/StoreUIWeapons.h"

namespace Content {

using namespace Engine;
using namespace Widgets;
using namespace UI::Store;
using Enums::PlayerWeaponType;

namespace {

// From the top of the safe area down: the title bar, a tab's showcase, its cards, and the tab bar under the thumb.
constexpr float kStoreTitleHeight = 170;
// The headroom a page leaves above its list. The panel itself is 30 shorter, see AddShowcase.
constexpr float kShowcaseHeight = 370;
constexpr float kTabBarHeight = 200;
constexpr float kStoreMargin = 30;
constexpr Color kStoreWall = Color::Hex(0x384B8A);
constexpr Color kStoreBars = Color::Hex(0x1F2B54);

struct TabLook {
    Tab tab;
    const char* caption;
    const char* icon;
};

// The order here is the order of the buttons from left to right. The pages are built separately in
// AddStore, so a new tab needs an entry here and a page there.
constexpr std::array<TabLook, 4> kStoreTabs{{
    {Tab::MachineGuns, "GUNS", "mg-2"},
    {Tab::Missiles, "MISSILES", "missile-1"},
    {Tab::Troops, "TROOPS", "troop-cyborg-1"},
    {Tab::Crosshairs, "SIGHTS", "crosshair-1"},
}};

// A page whose cards scroll below `headroom`.
StoreUITab& AddStorePage(Object& parent, Tab tab, float headroom) {
    auto& page = AddScreen<StoreUITab>(parent, "Tab", Fill(0, kTabBarHeight, 0, kStoreTitleHeight));
    page.tab = tab;
    page.show = {0.12f};
    page.hide = {0.06f};
    // The list starts one margin below the headroom: 400 down with a showcase, 30 down without
    // one.
    ScrollView& view = AddScrollView(page.Owner(), "StoreList", Fill(0, 0, 0, headroom + kStoreMargin));
    page.contentRect = view.content;
    page.itemParent = view.content->Owner();
    return page;
}

Object& AddShowcase(Object& page, Color color) {
    // The middle is at -(370 + 30) / 2 = -200 and the height is 340, so the panel runs from 30 to
    // 370 below the page's top. That leaves 30 free before the list at 400.
    const Place top = Across(kTop, -(kShowcaseHeight + kStoreMargin) / 2, kShowcaseHeight - kStoreMargin, kStoreMargin);
    return AddPanel(page, "Showcase", top, color).Owner();
}

// Serves both weapon tabs. The type is asked of the page, so AddStorePage must have set the page's
// tab first. The same type then picks the cards and the bars of the showcase.
void AddWeaponPage(Object& parent, Tab tab) {
    StoreUITab& page = AddStorePage(parent, tab, kShowcaseHeight);
    const PlayerWeaponType type = page.GetWeaponType();
    page.itemPrefab = StoreCards::WeaponCard(type);

    Object& showcase = AddShowcase(page.Owner(), kBlue);
    auto& current = showcase.Add<StoreUICurrentWeapon>();
    AddBurst(showcase, At(kMidLeft, {220, 0}, Vec2(316)), kWhite.WithAlpha(0.6f));
    current.icon = AddIcon(showcase, "", At(kMidLeft, {220, 0}, {400, 270}));

    // The picture, 400 wide around 220, ends at 420, and the details start 30 further on.
    Object& details = AddBox(showcase, "Details", Fill(450, 24, 30, 20));
    // Stops 170 short of the right edge, which is just the width of the level's label.
    current.name = AddLabel(details, "", {kTopLeft, kTopRight, {0, -92}, {-170, 0}}, 78, kWhite, TextAlign::Left);
    current.level = AddLabel(details, "", At(kTopRight, {-85, -50}, {170, 70}), 54, kGold, TextAlign::Right);
    // Here the bars' names get a width of 196 and can be read, unlike on the cards.
    current.statBars = StoreCards::AddWeaponBars(details, Fill(0, 0, 0, 100), type, 196);
}

// Reads the stats from the prefab's prototype, so no troop has to be spawned. Gives null if the
// prototype has no BlueSoldier or the soldier has no stats, so callers must test the result. The
// pointer is borrowed from the soldier and must not be deleted.
const Settings::SoldierStats* StatsOf(const Settings::TroopStoreExclusive& troop) {
    const auto* soldier = troop.prefab.Prototype().Get<Soldiers::BlueSoldier>();
    return soldier ? soldier->stats.get() : nullptr;
}

// The best of each that any troop has.
TroopRatings BestRatings(const Settings::TroopStoreSettings& settings) {
    TroopRatings best{};
    for (const Settings::TroopStoreExclusive& troop : settings.exclusiveTroops) {
        const Settings::SoldierStats* stats = StatsOf(troop);
        // Takes the larger value slot by slot and writes it back in place: {3, 1, 5} with {2, 4,
        // 5} becomes {3, 4, 5}. The result can thus mix the strengths of several troops.
        if (stats) std::ranges::transform(best, RateTroop(*stats), best.begin(), std::ranges::max);
    }
    return best;
}

// A group photograph in two rows, in which each troop is a shadow until it is hired.
void AddSquadPhoto(Object& showcase, const Settings::TroopStoreSettings& settings) {
    constexpr float kPortrait = 170;
    AddLabel(showcase, "Hired troops fight in every battle at the base", Across(kTop, -44, 60, 30), 46);
    // The pitch puts the first portrait 30 from the left edge and the last 30 from the right. With
    // five troops in a width of 1010 it is (1010 - 170 - 60) / 4 = 195, and the middles run from
    // 115 to 895. The `max` avoids a division by zero for a single troop, which then stands at the
    // left.
    const auto count = static_cast<int>(settings.exclusiveTroops.size());
    const float pitch =
        (RectOf(showcase).Size().x - kPortrait - 2 * kStoreMargin) / static_cast<float>(std::max(count - 1, 1));
    // The back row goes first, so that the front row overlaps it. Row 1 holds the odd indices and
    // stands higher, row 0 holds the even ones.
    for (const int row : {1, 0}) {
        for (int i = row; i < count; i += 2) {
            const Settings::TroopStoreExclusive& troop = settings.exclusiveTroops[i];
            // The place follows from the index, so a skipped troop leaves a gap and the others
            // don't move.
            if (!troop.prefab) continue;
            const Vec2 spot{kStoreMargin + kPortrait / 2 + pitch * static_cast<float>(i), row == 0 ? 96 : 160};
            // The same picture twice: a tinted one as the shadow, and on top of it, as its child,
            // the real one, which starts disabled.
            Image& shadow = AddIcon(showcase, troop.icon.Name(), At(kBottomLeft, spot, Vec2(kPortrait)));
            shadow.color = kPurple.Shaded(row == 0 ? 0.36f : 0.5f);
            Image& photo = AddIcon(shadow.Owner(), troop.icon.Name(), Fill());
            photo.SetEnabled(false);
            // The component needs a troop class, so a troop without stats gets none and keeps its
            // photo disabled.
            if (const auto* stats = StatsOf(troop))
                photo.Owner().Add<StoreUITroopPhoto>().troopClass = stats->troopClass;
        }
    }
}

void AddTroopPage(Object& parent) {
    StoreUITab& page = AddStorePage(parent, Tab::Troops, kShowcaseHeight);
    page.troopStoreSettings = LoadAsset<Settings::TroopStoreSettings>(Settings::TroopStoreSettings::kPath);
    // Without the settings the page stays in place but has no cards and no showcase.
    if (!page.troopStoreSettings) return;
    // Worked out once over all troops and given to both templates, so small and big cards get the
    // same reference.
    const TroopRatings best = BestRatings(*page.troopStoreSettings);
    page.itemPrefab = StoreCards::TroopCard(false, best);
    page.itemPrefabBig = StoreCards::TroopCard(true, best);
    AddSquadPhoto(AddShowcase(page.Owner(), kPurple), *page.troopStoreSettings);
}

void AddTabButton(Object& bar, const TabLook& look, float x) {
    constexpr Vec2 kSize{208, 160};
    constexpr float kFoot = 18;
    constexpr float kSelectedHeight = 200;
    Button& button = AddTapArea(bar, "TabButton", At(kBottomLeft, {x, kFoot + kSize.y / 2}, kSize));
    Object& object = button.Owner();
    auto& image = object.Add<Image>();
    image.sprite = Sprite("tab");
    image.slice = 32;
    // Anchored to opposite corners, so the icon grows with the button. The 58 kept free at the
    // bottom are for the caption.
    AddIcon(object, look.icon, {kBottomLeft, kTopRight, {22, 58}, {-22, -14}});
    AddLabel(object, look.caption, Across(kBottom, 36, 46, 14), 38);

    auto& click = object.Add<SoundEmitter>("Click");
    click.Bind(button.onClick, &SoundEmitter::Play);
    auto& tabButton = object.Add<StoreUITabButton>();
    tabButton.tab = look.tab;
    // Keeps the foot at 18 while the button grows. Unselected, its middle is at 18 + 80 = 98.
    // Selected, it is at 18 + 100 = 118 with a height of 200, so the top reaches 218.
    tabButton.selectedAnchorPosY = kFoot + kSelectedHeight / 2;
    tabButton.selectedHeight = kSelectedHeight;
    tabButton.selectedSprite = Sprite("tab-selected");
}

void AddStoreBars(Object& safeArea, StoreUI& store) {
    constexpr float kPastEdge = 300;  // the bars run on under the notch and the system's own bar
    constexpr float kCloseWidth = 190;
    constexpr float kTabPitch = 218;

    // The gold counter of the level shows above the left half of the title bar.
    AddShape(safeArea, {kTopLeft, kTopRight, {0, -kStoreTitleHeight}, {0, kPastEdge}}, kStoreBars);
    AddShape(safeArea, Across(kTop, -kStoreTitleHeight, 8), kInk);
    Object& title = AddBox(safeArea, "TitleBar", Across(kTop, -kStoreTitleHeight / 2, kStoreTitleHeight));
    AddIcon(title, "store", At(kMidRight, {-96, 0}, Vec2(116)));
    AddLabel(title, "STORE", At(kMidRight, {-380, 0}, {420, 120}), 92, kWhite, TextAlign::Right);

    // Catches taps that land between the buttons, so that they don't go through to what lies
    // beneath.
    AddShape(safeArea, {kBottomLeft, kBottomRight, {0, -kPastEdge}, {0, kTabBarHeight}}, kStoreBars).raycastTarget =
        true;
    AddShape(safeArea, Across(kBottom, kTabBarHeight, 8), kInk);
    Object& bar = AddBox(safeArea, "TabBar", Across(kBottom, kTabBarHeight / 2, kTabBarHeight));
    for (std::size_t i = 0; i < kStoreTabs.size(); ++i) {
        // The middles are at 299, 517, 735 and 953. Buttons 208 wide at a pitch of 218 leave gaps
        // of 10, and the first 190 belong to the close button.
        AddTabButton(bar, kStoreTabs[i], kCloseWidth + kTabPitch * (static_cast<float>(i) + 0.5f));
    }
    const Place left = At(kMidLeft, {kCloseWidth / 2 + 4, -4}, Vec2(146));
    store.Bind(AddButton(bar, "CloseStore", left, kRed, "", "close").button.onClick, &StoreUI::Close);
}

UI::Core::ScreenUI& AddStoreMenu(Object& parent, StoreUI& store) {
    auto& menu = AddScreen(parent, "Menu");
    const ChunkyButton open =
        AddButton(AddSafeArea(menu.Owner()), "Store", At(kBottomRight, {-130, 1010}, {200, 210}), kPurple, "STORE");
    // The caption moves to the foot of the button to make room for the icon above it.
    Put(open.label.Owner(), Across(kBottom, 34, 50, 10));
    open.label.fontSize = 46;
    AddIcon(open.face.Owner(), "store", At(kTop, {0, -66}, Vec2(112)));
    // The store opens on the machine guns, whichever tab was used last.
    store.Bind(open.button.onClick, &StoreUI::OpenMachineGunStore);
    return menu;
}

}  // namespace

void AddStore(Object& parent) {
    Object& root = AddBox(parent, "StoreUI");
    auto& store = root.Add<StoreUI>();
    store.menuScreen = AddStoreMenu(root, store);
    store.storeScreen = AddScreen(root, "StoreScreen");

    AddBackdrop(store.storeScreen->Owner(), kStoreWall);

    Object& safeArea = AddSafeArea(store.storeScreen->Owner());
    AddWeaponPage(safeArea, Tab::MachineGuns);
    AddWeaponPage(safeArea, Tab::Missiles);
    AddTroopPage(safeArea);
    // With no showcase the page needs no headroom, and the list takes its full height.
    AddStorePage(safeArea, Tab::Crosshairs, 0).itemPrefab = StoreCards::CrosshairCard();
    // Last, because a selected tab stands 18 above the tab bar and has to cover the edge of the
    // page.
    AddStoreBars(safeArea, store);
}

}  // namespace Content
