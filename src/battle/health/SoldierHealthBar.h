#pragma once

#include <string_view>

#include "core/utilities/TweenSetup.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Settings {
struct SoldierStats;
}

namespace Soldiers {

// The bar above a unit or a prop. It shows from the first hit and keeps a count of its own, which for an ally is a
// fifth of the true health. On a unit it is a direct child of the root and listens; elsewhere it is called.
class SoldierHealthBar : public Engine::Component {
public:
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> fill;
    bool enableLevel = false;
    Engine::Ref<Engine::Object> level;  // the level label's object, if there is one
    Utilities::Tween::TweenSetup fillTween;
    Utilities::Tween::TweenSetup disableTween;

    void ShowBar(bool enable);
    void SetData(int maxHP, int unitLevel);
    void Hit(int damage, std::string_view tag = {});

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ShowBar(false); }

    void Initialize(const Settings::SoldierStats& stats);
    void Die();

    Engine::Ref<Engine::Label> _levelText;
    int _currentHp = 0;
    int _maxHp = 0;
    bool _isVisible = false;
};

}  // namespace Soldiers
