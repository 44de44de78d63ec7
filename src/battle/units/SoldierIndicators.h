#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Soldiers {

class SoldierBase;

// A marker that flashes above a unit killed by the player's own fire.
class FriendlyFireIndicator : public Engine::Component {
public:
    Utilities::Tween::TweenSetup hide;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Show(SoldierBase& soldier);
    void Hide();

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<SoldierBase> _soldier;
};

// A marker above an ally who has just joined the squad. It goes shortly after the level starts.
class NewMemberIndicator : public Engine::Component {
public:
    void Show();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Hide();

    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Soldiers
