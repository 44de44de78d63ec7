#pragma once

#include <string>

#include "ui/screens/ScreenUI.h"

namespace UI {

// The panel that holds the reward, from the win until the last coin has landed.
class LevelCompleteUI : public Core::ScreenUI {
public:
    std::string onShowSoundFX;

private:
    void OnEnable() override;

    void Show();
    void Hide() { HideScreen(); }
};

class UIParticleEffects : public Engine::Component {
public:
    Engine::Ref<Engine::Object> confetti;  // each of its children carries a particle system
    std::string confettiSoundEffect;

private:
    void OnEnable() override;

    void PlayConfetti();
    static void PlayEffect(const Engine::Object& effect);
};

}  // namespace UI
