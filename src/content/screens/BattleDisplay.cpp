/*
 * Builds what the player sees over a battle: sight, target marker, enemy arrows, wave header and
 * announcements, ally count and shot feedback. Each Add function creates a UI component, then
 * fills its public fields with the labels, images and templates it works with. The component then
 * drives those parts, so a field left unset is a part it cannot reach. Parts that have to wait for
 * an event are switched off as they are built.
 */
#include "content/screens/BattleDisplay.h"

#include "content/screens/Widgets.h"
#include "engine/assets/Assets.h"
#include "ui/hud/CrosshairUI.h"
#include "ui/hud/ShotFeedbackUI.h"
#include "ui/hud/SoldierCounterUI.h"
#include "ui/hud/WaveUI.h"
#include "ui/indicators/EnemyIndicatorHandler.h"
#include "ui/indicators/TargetLockIndicator.h"

namespace Content {

using namespace Engine;
using namespace Widgets;

namespace {

constexpr Color kNightSight = Color::Hex(0x7DFF8A);
// Both the step between dots and the length of the line that joins them, so the two cannot drift
// apart.
constexpr float kWaveDotSpacing = 70;

Asset<Settings::DeveloperSettings> DisplayTexts() {
    return LoadAsset<Settings::DeveloperSettings>(Settings::DeveloperSettings::kPath);
}

// Builds one arrow. The exclamation mark is a child of the arrow and so shares its pulse, from 200
// up to 220 across. The tap area hangs on the root instead, so its 150 stays constant while the
// arrow grows.
void BuildEnemyArrow(Object& root) {
    using UI::OffCamEnemyIndicator::OffCamIndicator;
    Put(root, At(kCenter, {}, {}));
    auto& indicator = root.Add<OffCamIndicator>();
    Object& arrow = AddIcon(root, "enemy-arrow", At(kCenter, {}, Vec2(kEnemyArrowSize))).Owner();
    indicator.exclamationMark = AddIcon(arrow, "exclamation", At(kCenter, {}, Vec2(68))).Owner();
    Pulse(arrow, kEnemyArrowGrowth);
    Button& button = AddTapArea(root, "EnemyIndicator", At(kCenter, {}, Vec2(150)));
    indicator.Bind(button.onClick, &OffCamIndicator::TapIndicator);
    // Arrow and tap area both start off, while the root stays active with the indicator on it.
    arrow.SetActive(false);
    button.Owner().SetActive(false);
}

void BuildWaveDot(Object& root) {
    Put(root, At(kCenter, {}, {}));
    auto& indicator = root.Add<UI::Wave::WaveIndicatorUI>();
    // Centred at 35 and 70 long, the line runs from this dot's centre at 0 to the next one's at
    // 70. It is added first so that ring and dot are drawn over its end.
    indicator.line = AddShape(root, At(kCenter, {kWaveDotSpacing / 2, 0}, {kWaveDotSpacing, 12}), kInk);
    indicator.border = AddIcon(root, "wave-ring", At(kCenter, {}, Vec2(48)));
    indicator.border->color = kMist;
    indicator.dot = AddIcon(root, "wave-dot", At(kCenter, {}, Vec2(24)));
    indicator.dotSelected = Sprite("wave-dot-current");
    indicator.borderSelected = Sprite("wave-ring-current");
}

// The dots hang from an anchor of no size in the middle of the header, and are placed relative to
// that point.
void AddWaveHeader(UI::Wave::WaveUI& waves) {
    Object& header = AddBox(AddSafeArea(waves.Owner()), "Header", At(kTop, {0, -120}, {420, 170}));
    waves.levelTMP = AddLabel(header, "", Across(kTop, -50, 90), 70);
    waves.anchor = RectOf(AddBox(header, "Waves", At(kTop, {0, -128}, {})));
    waves.spacing = kWaveDotSpacing;
    waves.waveIndicatorPrefab = Template("WaveDot", BuildWaveDot);
    // The first dot already exists when the level starts. It is made from the same template that
    // the display keeps for further ones, so all dots look alike.
    waves.waveIndicator =
        Instantiate(waves.waveIndicatorPrefab, &waves.anchor->Owner()).Get<UI::Wave::WaveIndicatorUI>();
}

// Everything shown between waves sits in one group, NextWave, so it can be faded or hidden as a
// whole. The dimmer comes first and therefore lies behind the text and the button.
void AddWaveScreen(UI::Wave::WaveUI& waves) {
    waves.nextWave = AddGroup(waves.Owner(), "NextWave");
    Object& screen = waves.nextWave->Owner();
    waves.dimmer = AddDimmer(screen, 0.4f).Owner();
    waves.dimmer->SetActive(false);

    waves.nextWaveTMP = AddParagraph(AddSafeArea(screen), "", Across(kTop, -480, 300, 60), 140);
    waves.nextWaveShow = {0.5f, 0.15f, Ease::OutBack};
    waves.nextWaveHide = {0.5f, 2};

    waves.imReadyButtonGroup = AddScreen(screen, "Ready", At(kBottom, {0, 560}, {640, 190}));
    const ChunkyButton ready = AddButton(waves.imReadyButtonGroup->Owner(), "NextWave", Fill(), kGreen, "I'm Ready");
    waves.Bind(ready.button.onClick, &UI::Wave::WaveUI::StartNextWave);
    Pulse(ready.object, 0.04f);
    // Only the button's object starts off. Its group stays active, and the display is given both,
    // so they can be controlled separately.
    ready.object.SetActive(false);
    waves.startNextWaveButton = ready.object;
}

// The size is captured by value because the builder is kept in the template and can run after this
// call has returned.
Template TroopMarker(std::string name, Vec2 size) {
    return {std::move(name), [size](Object& marker) {
                Put(marker, At(kCenter, {}, size));
                marker.Add<Image>().cornerRadius = Image::kRound;
                marker.Add<UI::TroopLocationIndicator>();
            }};
}

}  // namespace

void AddCrosshair(Object& parent) {
    auto& sight = AddScreen<UI::CrosshairUI>(parent, "Crosshair", At(kCenter, {}, Vec2(220)));
    sight.interactable = false;
    sight.crosshair = AddIcon(sight.Owner(), "crosshair-1", Fill());
    sight.nightColor = kNightSight;
    sight.specialAim = AddIcon(sight.Owner(), "aim-ring", Fill(-50));
    sight.specialAim->color = kGold;
    // Only the image is disabled, so its object stays active and the sight can turn the ring on
    // through the pointer it holds.
    sight.specialAim->SetEnabled(false);
}

void AddEnemyIndicators(Object& parent, const Place& arrowField) {
    auto& lock = AddIcon(parent, "target-lock", At(kCenter, {}, Vec2(130))).Owner().Add<UI::TargetLockIndicator>();
    lock.vehicleScale = Vec2(1.9f);

    // The field is laid out inside the safe area, so the arrows' bounds also respect notches and
    // rounded corners.
    Object& field = AddBox(AddSafeArea(parent), "EnemyIndicators", arrowField);
    auto& handler = field.Add<UI::OffCamEnemyIndicator::EnemyIndicatorHandler>();
    handler.indicatorPrefab = Template("EnemyArrow", BuildEnemyArrow);
    handler.enemyCam = Templates::Get("EnemyCamera");
}

void AddWaveDisplay(Object& parent, CanvasGroup& battleControls) {
    auto& waves = AddScreen<UI::Wave::WaveUI>(parent, "WaveDisplay");
    waves.devSettings = DisplayTexts();
    waves.noButtonDelay = 2.5f;
    waves.countdownTimer = 4;
    waves.battleUI = {battleControls};
    // The screen between waves goes in before the header, so its dimmer lies behind the header,
    // and the level name and dots stay bright while the rest darkens.
    AddWaveScreen(waves);
    AddWaveHeader(waves);
}

void AddAllyCounter(Object& parent) {
    auto& counter =
        AddScreen<UI::SoldierCounterUI>(AddSafeArea(parent), "AllyCounter", At(kTopLeft, {175, -195}, {250, 76}));
    counter.interactable = false;
    // Icon and number are children of the panel, not of the counter, so whatever moves or hides
    // the panel takes them along.
    counter.panel = AddShape(counter.Owner(), Fill(), kGlass, Image::kRound).Owner();
    AddIcon(*counter.panel, "ally", At(kMidLeft, {28, 2}, Vec2(100)));
    counter.counterTMP = AddLabel(*counter.panel, "", Fill(84, 0, 20, 0), 56);
    counter.shakeStrength = 18;
    counter.shake = {0.45f};
}

void AddShotFeedback(Object& parent) {
    auto& banner = AddScreen<UI::ShotFeedback::ShotFeedbackUI>(parent, "ShotFeedback", Across(kCenter, 260, 130, 60));
    banner.devSettings = DisplayTexts();
    banner.tmp = AddLabel(banner.Owner(), "", Fill(), 90);
}

// The locator is switched off only after both templates are set. The returned reference stays
// valid while it is off, and the level's UI manager keeps it.
UI::TroopLocaltionIndicatorHandler& AddTroopLocator(Object& parent) {
    auto& locator = AddBox(parent, "TroopLocator").Add<UI::TroopLocaltionIndicatorHandler>();
    locator.indicatorPrefab = TroopMarker("TroopMarker", {24, 24});
    locator.indicatorWidePrefab = TroopMarker("WideTroopMarker", {60, 24});
    locator.Owner().SetActive(false);
    return locator;
}

}  // namespace Content
