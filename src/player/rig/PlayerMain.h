#pragma once

#include <vector>

#include "core/settings/PlayerControllerSettings.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

namespace Soldiers {
class SoldierBase;
}

namespace Player {

// The object that carries the player's own rig. The enemy cameras find it by this name.
inline constexpr const char* kRigName = "PlayerController";

// The root of a camera rig: starts its components, and flies it after the first ally of a marching column.
class PlayerMain : public Engine::Component {
public:
    Engine::Asset<Settings::PlayerControllerSettings> settings;
    float cameraFollowSpeed = 2;   // metres per second of game time
    float cameraBlendTime = 1.5f;  // seconds
    Engine::Ref<Engine::Object> airplane;
    Engine::Ref<Engine::Object> spinningCam;
    std::vector<Engine::Ref<Soldiers::SoldierBase>> followTargets;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    template <class RigComponent>
    void InitComponent();

    void SetCameraBlend();
    void AddToFollowList(Soldiers::SoldierBase& unit);
    void RemoveFromFollowList(Soldiers::SoldierBase& unit);
    void SwitchLight();

    Engine::Ref<Engine::Light> _spotLight;
};

}  // namespace Player
