/*
 * Sets off a prop's blast a moment after StartExplode: damage first, then the push on loose
 * bodies, then effects, scorch mark, sound and vibration. One Overlap call supplies the colliders
 * for both damage and push. PropsExplosion swaps the models at once and leaves the rest to the
 * base class.
 */
#include "battle/props/Explosion.h"

#include "battle/health/SoldierHealth.h"
#include "battle/props/PropsHealth.h"
#include "battle/props/Shockwave.h"
#include "battle/units/SoldierBase.h"
#include "core/Tags.h"
#include "core/events/UIEvents.h"
#include "core/events/VibrationEvents.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "player/projectiles/ScorchMark.h"

namespace Props {

using namespace Engine;

namespace {

// Seconds of game time.
constexpr float kFuse = 0.05f;
constexpr float kScorchStays = 7;
constexpr float kScorchFades = 2;

}  // namespace

Routine Explosion::Explode() {
    co_await Seconds(kFuse);
    HitAllInReach();
    if (explosionEffects) explosionEffects->Play();
    Scorch();
    Utilities::SoundGroupUtility::Play(soundEffect);
    Events::VibrationEvents::Vibrate(vibrationType);
}

void Explosion::HitAllInReach() {
    const Shockwave wave{Owner().Position(), explosionForce, explosionRadius, upwardForce};
    const std::vector<Collider*> colliders = wave.Overlap();
    // With a damage of 100, an enemy left with 50 counts and one left with 150 does not. Several
    // kills still give a single feedback.
    int soldierDeathCount = 0;
    for (const Collider* collider : colliders) {
        const Object& object = collider->Owner();
        if (const auto* unit = Soldiers::SoldierBase::Of(object)) {
            // The tag is not kPlayer, so SoldierHealth::Hit reports no friendly fire for units
            // that die here, whoever set off the prop.
            wave.Strike(unit->SoldierEvents(), Owner(), damage, Tags::kRedSoldier);
            // Generously, an enemy counts as killed if another such blast would finish it.
            if (!unit->IsBlue() && unit->Health().CurrentHP() < damage) ++soldierDeathCount;
        } else if (auto* prop = object.GetInParent<PropsHealth>()) {
            prop->Hit(damage);
        }
    }
    if (soldierDeathCount > 0) Events::UIEvents::ShowShotFeedback(Enums::ShotFeedbackType::ExplosionKill);
    wave.PushLooseBodies(colliders);
}

void Explosion::Scorch() {
    if (!scorchEffect) return;
    scorchEffect->SetActive(true);
    if (auto* mark = scorchEffect->Get<Weapons::ScorchMark>()) mark->Reposition(true);
    if (auto* decal = scorchEffect->Get<Renderer>()) Weapons::FadeDecal(*decal, kScorchStays, kScorchFades);
}

void PropsExplosion::OnStart() {
    if (!switchModel) return;
    if (defaultModels) defaultModels->SetActive(true);
    if (deformedModels) deformedModels->SetActive(false);
}

void PropsExplosion::StartExplode() {
    // Hidden even without switchModel, in which case no deformed model takes their place.
    if (defaultModels) defaultModels->SetActive(false);
    if (switchModel && deformedModels) deformedModels->SetActive(true);
    // Named with its class, as a plain StartExplode() would call this override again.
    Explosion::StartExplode();
}

}  // namespace Props
