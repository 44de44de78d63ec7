/*
 * Keeps a unit's hit points and changes its materials when it is hit, dies, fades or comes back.
 * Initialize sets the hit points and puts a SoldierRenderer beside each renderer that OnCreate
 * collected; until the unit is initialized, Hit does nothing. Hit lowers the count, restarts the
 * flash and calls Die at zero or below. The timed material changes are routines, and Hit and
 * Revive stop whichever are pending before they set a new look.
 */
#include "battle/health/SoldierHealth.h"

#include "battle/health/SoldierRenderer.h"
#include "battle/units/BlueSoldier.h"
#include "battle/units/RedSoldier.h"
#include "core/events/BattleEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/managers/TutorialManager.h"
#include "core/settings/SoldierStats.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace Soldiers {

using namespace Engine;

namespace {

// The health bar counts without this factor. With a blueMaxHP of 20 an ally really has 100, so a
// hit of 10 empties half the bar but takes a tenth of its health.
constexpr int kAllyHealthFactor = 5;
constexpr float kCoinHeight = 0.5f;  // metres

Enums::VibrationType DeathVibration(const SoldierBase& unit) {
    if (dynamic_cast<const BlueSoldier*>(&unit)) return Enums::VibrationType::BlueSoldierDeath;
    if (dynamic_cast<const RedSoldier*>(&unit)) return Enums::VibrationType::RedSoldierDeath;
    return Enums::VibrationType::VehicleDeath;
}

}  // namespace

void SoldierHealth::OnCreate() {
    _base = Owner().Get<SoldierBase>();
    if (Owner().Children().empty()) return;
    const auto renderers = Owner().Children().front()->GetAllInChildren<Renderer>();
    _renderers.assign(renderers.begin(), renderers.end());
}

void SoldierHealth::OnEnable() {
    SoldierEvents& events = *Owner().Get<SoldierEvents>();
    Listen(events.onInitialize, &SoldierHealth::Initialize);
    Listen(events.onHit, &SoldierHealth::Hit);
    Listen(events.onRevive, &SoldierHealth::Revive);
}

void SoldierHealth::Initialize(const Settings::SoldierStats& stats) {
    const bool blue = _base->IsBlue();
    _currentHP = _maxHP = blue ? stats.blueMaxHP * kAllyHealthFactor : stats.redMaxHP;
    _fadeDuration = blue ? 0 : stats.fadeDuration;
    _fadeDelay = blue ? 0 : stats.fadeDelay;

    const auto& hitMaterial = blue ? stats.blueHitMaterial : stats.redHitMaterial;
    _hasHitMaterial = hitMaterial.has_value();
    for (const Ref<Renderer>& renderer : _renderers) {
        if (!renderer) continue;
        auto& switcher = renderer->Owner().Add<SoldierRenderer>();
        switcher.SetMaterials(hitMaterial, blue ? stats.blueDieMaterial : stats.redDieMaterial);
        _soldierRenderers.emplace_back(switcher);
    }

    _unkillable = Owner().Get<BlueSoldier>() && Managers::TutorialManager::Instance()->IsDefaultTutorial();
}

// Comes after Initialize, which would overwrite both values. The armor is added as it stands,
// without kAllyHealthFactor.
void SoldierHealth::AddArmor(int val) {
    _maxHP += val;
    _currentHP = _maxHP;
}

void SoldierHealth::Hit(int damage, std::string_view tag) {
    // A stray shot can meet a unit in the very frame of its release, before it has any hit points.
    if (_isDead || !_base->IsInitialized()) return;
    _currentHP -= damage;
    // Ends the previous flash first. With a hitTime of 0.2, a second hit at 0.15 would otherwise
    // lose its flash at 0.2 instead of 0.35.
    StopRoutines();
    Run(HitMaterial());
    if (_unkillable || _currentHP > 0) return;

    Die();
    if (tag == Tags::kPlayer) {
        Events::BattleEvents::FriendlyFire(*_base);
        Events::VibrationEvents::Vibrate(DeathVibration(*_base));
    }
}

void SoldierHealth::Die() {
    // From here on Hit returns early, so a later shot cannot stop the routine that brings the die
    // material.
    _isDead = true;
    Run(DieMaterial());
    _base->SoldierEvents().Die();
}

void SoldierHealth::Revive() {
    _isDead = false;
    _currentHP = _maxHP;
    StopRoutines();  // the die material may still be on its way
    SetRendererMaterial(RendererColor::Orig);
}

void SoldierHealth::SpawnCoins() {
    const Template& coins = _base->Stats().coinDropPrefab;
    if (coins && Owner().Get<RedSoldier>()) Instantiate(coins, Owner().Position() + kUp * kCoinHeight).SetActive(true);
}

Routine SoldierHealth::HitMaterial() {
    if (!_hasHitMaterial) {
        Log::Warning("Hit Material not found");
        co_return;
    }
    SetRendererMaterial(RendererColor::Hit);
    co_await Seconds(_base->Stats().hitTime);
    SetRendererMaterial(RendererColor::Orig);
}

Routine SoldierHealth::DieMaterial() {
    // After a fatal hit the flash is still running beside this. dieTime has to be longer than
    // hitTime, or the end of the flash would put the original material over this one.
    co_await Seconds(_base->Stats().dieTime);
    SetRendererMaterial(RendererColor::Die);
}

Routine SoldierHealth::FadeOutMaterial() {
    co_await Seconds(_fadeDelay);
    SetRendererMaterial(RendererColor::Fade);
}

void SoldierHealth::SetRendererMaterial(RendererColor color) {
    for (const Ref<SoldierRenderer>& renderer : _soldierRenderers) {
        if (!renderer) continue;
        switch (color) {
            case RendererColor::Orig: renderer->Orig(); break;
            case RendererColor::Hit: renderer->Hit(); break;
            case RendererColor::Die: renderer->Die(); break;
            case RendererColor::Fade: renderer->FadeOut(_fadeDuration); break;
        }
    }
}

}  // namespace Soldiers
