#pragma once

#include "core/utilities/TweenSetup.h"
#include "engine/text/Label.h"

namespace UI {

// Shows the balance. It belongs on the coin icon, whose place of rest it notes when it is created.
class GoldCounterUI : public Engine::Component {
public:
    Engine::Ref<Engine::Object> goldIcon;
    Engine::Ref<Engine::Label> goldCounterText;
    bool shakeOnNotEnoughGold = true;
    float shakeForce = 20;  // canvas units
    Utilities::Tween::TweenSetup shakeTween;

    void Shake();

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnLoad(int total);
    void OnSpend(int amount) { ChangeTotal(-static_cast<long long>(amount)); }
    void OnAdd(int amount) { ChangeTotal(amount); }
    void ChangeTotal(long long change);
    void UpdateText();

    int _totalGold = 0;
    Engine::Vec3 _originalLocalPos;
};

}  // namespace UI
