/*
 * Opens the reward panel when a level is won and closes it once the gold has been collected.
 * Confetti is handled by a separate component with its own event. The two share no state.
 */
#include "ui/endlevel/LevelCompleteUI.h"

#include "core/events/LevelEvents.h"
#include "core/events/UIEvents.h"
#include "core/utilities/SoundGroupUtility.h"
#include "engine/particles/ParticleSystem.h"

namespace UI {

void LevelCompleteUI::OnEnable() {
    Listen(Events::LevelEvents::onLevelCompleted, &LevelCompleteUI::Show);
    Listen(Events::UIEvents::onGoldCollectCompleted, &LevelCompleteUI::Hide);
}

void LevelCompleteUI::Show() {
    ShowScreen();
    Utilities::SoundGroupUtility::Play(onShowSoundFX);
}

void UIParticleEffects::OnEnable() { Listen(Events::UIEvents::onPlayConfetti, &UIParticleEffects::PlayConfetti); }

void UIParticleEffects::PlayConfetti() {
    // The effect is optional; the sound is requested either way.
    if (confetti) PlayEffect(*confetti);
    Utilities::SoundGroupUtility::Play(confettiSoundEffect);
}

void UIParticleEffects::PlayEffect(const Engine::Object& effect) {
    // Looks at direct children, not at the object itself or at deeper levels.
    for (const Engine::Object* child : effect.Children()) {
        if (auto* particles = child->Get<Engine::ParticleSystem>()) particles->Play();
    }
}

}  // namespace UI
