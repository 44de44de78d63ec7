#pragma once

#include "engine/scene/Component.h"

// Coins that are only for show: they pay nothing. Each plays whenever it is enabled, in game time, and ends by
// deactivating its object.
namespace Props {

// A coin that pops in and rises with its value, and shrinks away.
class CoinDrop : public Engine::Component {
public:
    Engine::Ref<Engine::Object> value;  // the label

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }

    void Restart(Engine::Vec3 ownScale, Engine::Vec3 valueScale);

    Engine::Vec3 _originalScale;
};

// A coin that hops, spins where it landed, and shrinks away.
class Coin3D : public Engine::Component {
public:
    float jumpForce = 3;  // metres of height
    float jumpDuration = 3;
    float rotateDuration = 2;           // for half a turn
    float stayDuration = 4;             // after the hop
    Engine::Vec2 randomStart{0, 0.3f};  // the shortest and longest wait before the hop
    Engine::Ref<Engine::Object> model;  // a child

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AnimateModel();
    void Disappear();

    Engine::Vec3 _originalScale;
    Engine::Vec3 _originalModelScale;
    Engine::Timer _pendingStart;
};

}  // namespace Props
