/*
 * Turns presses and releases into shots, and locks the button while its weapon cools. A press runs
 * StopShoot and then StartShoot, which either starts a firing routine beside a rising heat meter
 * or fires once and begins the cooldown. Both paths share the lock flags, the dimmers and a single
 * meter tween, and both come back to rest through OnCooldownCompleted and ResetCooldown. Special
 * rounds are counted down here shot by shot and handed back to the manager when the button is
 * disabled.
 */
#include "ui/weaponbuttons/WeaponButtonUI.h"

#include <utility>

#include "core/events/BattleEvents.h"
#include "core/events/InputEvents.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/managers/PlayerWeaponsManager.h"
#include "core/utilities/SoundGroupUtility.h"
#include "player/weapons/Weapon.h"

namespace UI::WeaponUI {

using namespace Engine;
using namespace Events;
using Utilities::SoundGroupUtility;

namespace {

constexpr float kDimSeconds = 0.2f;
constexpr float kHeatLag = 0.15f;  // seconds before the meter follows a press or a release
constexpr int kLevelsInPitchCycle = 10;

}  // namespace

// The running fade is killed first, so a quick lock and unlock cannot leave two tweens pulling at
// one colour. Undimming aims at the colour saved in OnCreate, not at the current one, which may be
// half faded.
void WeaponButtonDimmer::SetDim(bool enableDim) {
    if (!_image) return;
    Tweens::Kill(*_image);
    Tweens::To(*_image, _image->color, enableDim ? dim : _originalColor, kDimSeconds);
}

void WeaponButtonDimmer::OnCreate() {
    _image = Owner().Get<Image>();
    if (_image) _originalColor = _image->color;
}

void WeaponButtonTriggerUI::AddEventTrigger(PointerEventType type, Callback action) {
    Bind(Owner().Get<EventTrigger>()->On(type), std::move(action));
}

// The sounds are refreshed for a regular weapon too, but the count is then ignored and the counter
// hidden.
void WeaponButtonUI::UpdateBulletValues(int count) {
    isSpecialBullet = Managers::PlayerWeaponsManager::Instance()->IsSpecialWeaponUsed;
    SetSoundEffects();
    bulletCounterUI->SetActive(isSpecialBullet);
    if (!isSpecialBullet) return;
    bulletCount = count;
    _bulletCounterText->text = std::to_string(bulletCount);
}

void WeaponButtonUI::UpdateIcon(const Sprite& icon, const std::string& weaponName) {
    iconImage->sprite = icon;
    nameText->text = weaponName;
}

void WeaponButtonUI::KeyboardInput() {
    if (Input::KeyWentDown(keyCode)) OnPointerDown();
    if (Input::KeyWentUp(keyCode)) OnPointerUp();
}

void WeaponButtonUI::OnCreate() {
    _weapon = Owner().GetInParent<Player::Weapons::Weapon>();
    _bulletCounterText = bulletCounterUI->GetInChildren<Label>(true);
}

void WeaponButtonUI::OnEnable() { Listen(UIEvents::onTriggerNextWave, &WeaponButtonUI::ResetCooldown); }

void WeaponButtonUI::OnStart() {
    for (auto* dimmer : Owner().GetAllInChildren<WeaponButtonDimmer>()) _dimmers.emplace_back(dimmer);
    _weaponsManager = Managers::PlayerWeaponsManager::Instance();

    auto& trigger = *Owner().Get<WeaponButtonTriggerUI>();
    trigger.AddEventTrigger(PointerEventType::Down, [this] { OnPointerDown(); });
    trigger.AddEventTrigger(PointerEventType::Up, [this] { OnPointerUp(); });
    trigger.AddEventTrigger(PointerEventType::Exit, [this] { OnPointerExit(); });
    _origScale = Owner().LocalScale();
    fillImage->fillAmount = 0;
}

// The next level's slot hands the special rounds back.
void WeaponButtonUI::OnDisable() {
    // StopShoot comes first, so that no further shot is taken off bulletCount after it has been
    // handed back.
    if (!_weapon || !_weapon->HasWeapon() || !_weaponsManager) return;
    StopShoot();
    (Overheats() ? _weaponsManager->MGBulletCount : _weaponsManager->MissileBulletCount) = bulletCount;
}

void WeaponButtonUI::OnPointerDown() {
    if (!_weapon->HasWeapon()) return;
    if (_isCoolingDown) return ShowCooldownHeader();
    // A press can arrive while the routine still runs, as from a key and a finger together. Ending
    // it first keeps a single routine firing.
    StopShoot();
    StartShoot();
}

// A finger that slides off the button also ends up here, so this may run with nothing firing.
void WeaponButtonUI::OnPointerUp() {
    InputEvents::Release();
    StopShoot();
}

bool WeaponButtonUI::Overheats() const { return _weapon->Stats().fillType == Enums::ButtonFillType::Overheat; }

void WeaponButtonUI::StartShoot() {
    if (Overheats()) {
        _firing = Run(ShootContinuously());
    } else {
        Shoot();
        OnCooldownStarted();
    }
    SoundGroupUtility::Play(shootSound);
    BattleEvents::OnPlayerShoot();
}

void WeaponButtonUI::StopShoot() {
    if (!Overheats()) return;
    _firing.Stop();
    VibrationEvents::Vibrate(Enums::VibrationType::MachineGun);
    VibrationEvents::ResetTempIntensity();
    OnHeatFillDown();
    SoundGroupUtility::Stop(shootSound);
}

void WeaponButtonUI::Shoot() {
    InputEvents::StartShoot(*_weapon);
    CheckBullets();
}

// A wait ends on a frame, so each is shortened by what the last overran: the gun is as fast at any frame rate.
Routine WeaponButtonUI::ShootContinuously() {
    OnHeatFillUp();
    double due = Time::Now();
    // The rate is read again for each shot, and a rate of zero ends the routine.
    while (_weapon->GetFireRate() > 0) {
        Shoot();
        // The next shot is due one period after the last was due, not after it was fired. At 10
        // shots a second, a shot due at 0.10 s but fired at 0.11 s is followed by one due at 0.20
        // s. The lower bound limits the arrears to one frame's length, so a long backlog is not
        // fired off in a burst.
        due = std::max(due + 1 / _weapon->GetFireRate(), Time::Now() - Time::Delta());
        // When the period is shorter than a frame the next shot may already be due. It is then
        // fired in the same frame without a wait.
        if (due > Time::Now()) co_await Seconds(static_cast<float>(due - Time::Now()));
    }
}

void WeaponButtonUI::CheckBullets() {
    if (!isSpecialBullet) return;
    // The shot just fired is taken off before the test: with 2 left the label shows 1, and with 1
    // left the weapon turns regular.
    if (--bulletCount > 0) {
        _bulletCounterText->text = std::to_string(bulletCount);
        return;
    }
    _weapon->SetToRegular();
    isSpecialBullet = false;
    bulletCounterUI->SetActive(false);
}

// The pitch climbs with the weapon's level, and starts over every ten levels.
void WeaponButtonUI::SetSoundEffects() {
    if (!_weapon) return;
    const Settings::SoundEffects& sounds = _weapon->Stats().soundEffects;
    shootSound = sounds.shootSound;
    // Levels 1, 10 and 11 all give 0 steps, level 2 gives 1 and level 9 gives 8. Without the lower
    // bound level 10 would give -1 and fall below the base pitch.
    const int steps = std::max(0, _weapon->CurrentWeapon().CurrentLevel() % kLevelsInPitchCycle - 1);
    const Vec2 range = sounds.shootPitchMinMax;
    const float pitch = range.x * std::pow(sounds.pitchMultiplier, static_cast<float>(steps));
    SoundGroupUtility::SetSoundGroupPitch(shootSound, std::max(range.x, std::min(pitch, range.y)));
}

// Replacing the tween also drops its pending completion: a release during heating must not be
// followed by an overheat.
Tween WeaponButtonUI::MoveMeter(float to, float seconds, float delay) {
    _meter.Kill();
    return _meter = Tweens::To(*fillImage, fillImage->fillAmount, to, {seconds, delay, Ease::Linear});
}

// The time is scaled by what is left to fill, so heat builds at one speed: from 0.25 with 4 s to
// overheat, it takes 3 s.
void WeaponButtonUI::OnHeatFillUp() {
    MoveMeter(1, (1 - fillImage->fillAmount) * _weapon->Stats().timeBeforeOverheat, kHeatLag)
        .OnComplete(*this, &WeaponButtonUI::OnOverheat);
}

void WeaponButtonUI::OnHeatFillDown() {
    // Once overheated, the lock drains the meter itself. A finger lifted now must not start a
    // second, earlier drain that would unlock the button.
    if (_overheated) return;
    MoveMeter(0, fillImage->fillAmount * _weapon->GetCooldown(), kHeatLag)
        .OnComplete(*this, &WeaponButtonUI::OnCooldownCompleted);
}

void WeaponButtonUI::OnOverheat() {
    DimButton(true);
    // Must be set before StopShoot, which calls OnHeatFillDown and would otherwise begin draining
    // before the delay has passed.
    _overheated = true;
    _isCoolingDown = true;
    StopShoot();
    After(RealSeconds(_weapon->Stats().overheatCooldownDelay), &WeaponButtonUI::OnCooldownStarted);
    SoundGroupUtility::Play(cooldownSound);
}

void WeaponButtonUI::OnCooldownStarted() {
    DimButton(true);
    StopShoot();
    _isCoolingDown = true;
    // MoveMeter starts from the current fill, and a launcher's meter is still empty at this point.
    fillImage->fillAmount = 1;
    MoveMeter(0, _weapon->GetCooldown(), 0).OnComplete(*this, &WeaponButtonUI::OnCooldownCompleted);
    // A weapon that overheats has already played this sound in OnOverheat.
    if (!Overheats()) SoundGroupUtility::Play(cooldownSound);
}

// Also runs when the heat of an ordinary release has drained away. The button was not locked then,
// so it does not punch.
void WeaponButtonUI::OnCooldownCompleted() {
    constexpr Vec3 kPunch{0.12f, 0.12f, 0};
    constexpr float kPunchSeconds = 0.4f;
    constexpr int kVibrato = 5;
    constexpr float kElasticity = 0.5f;
    if (cooldownHeader) cooldownHeader->Hide(0);
    Tweens::Kill(Owner());
    // A punch cut short would leave the button at an odd size, and the next would start from
    // there.
    Owner().SetLocalScale(_origScale);
    // Has to come before ResetCooldown, which clears the flag.
    if (_isCoolingDown) Tweens::PunchScale(Owner(), kPunch, kPunchSeconds, kVibrato, kElasticity);
    ResetCooldown();
}

void WeaponButtonUI::ResetCooldown() {
    _isCoolingDown = false;
    _overheated = false;
    DimButton(false);
    _meter.Kill();
    fillImage->fillAmount = 0;
}

void WeaponButtonUI::ShowCooldownHeader() {
    if (!cooldownHeader) return;
    cooldownHeader->Show();
    VibrationEvents::Vibrate(Overheats() ? Enums::VibrationType::WeaponOverheat : Enums::VibrationType::WeaponCoolDown);
}

void WeaponButtonUI::DimButton(bool dim) {
    for (const auto& dimmer : _dimmers) dimmer->SetDim(dim);
}

}  // namespace UI::WeaponUI
