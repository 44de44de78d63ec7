#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Settings {
struct SoldierStats;
}

namespace Soldiers {

class SoldierBase;
class SoldierRenderer;

// Turns the hits that reach a unit into hit points, a flash and death. Every death of a unit starts here.
class SoldierHealth : public Engine::Component {
public:
    enum class RendererColor { Orig, Hit, Die, Fade };

    int CurrentHP() const { return _currentHP; }  // may be below zero
    int MaxHP() const { return _maxHP; }

    // Raises the maximum, and heals to it.
    void AddArmor(int val);

    // Raises the unit's onDie, whatever its hit points.
    void Die();

    // Fades the body, after the delay that its stats give.
    void FadeOut() { Run(FadeOutMaterial()); }

    // Drops the stats' coin effect; only an enemy on foot does.
    void SpawnCoins();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Initialize(const Settings::SoldierStats& stats);
    void Hit(int damage, std::string_view tag);
    void Revive();

    Engine::Routine HitMaterial();
    Engine::Routine DieMaterial();
    Engine::Routine FadeOutMaterial();
    void SetRendererMaterial(RendererColor color);

    Engine::Ref<SoldierBase> _base;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<SoldierRenderer>> _soldierRenderers;
    int _currentHP = 0;
    int _maxHP = 0;
    float _fadeDuration = 0;  // seconds of game time; allies keep 0
    float _fadeDelay = 0;
    bool _hasHitMaterial = false;
    bool _isDead = false;
    bool _unkillable = false;
};

}  // namespace Soldiers
