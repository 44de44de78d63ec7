/*
 * Shows damage as a shrinking fill, from a count that SetData fills and Hit lowers. Under a unit
 * both are driven by its SoldierEvents; where no parent has them, the owner has to call SetData
 * before the first Hit. The bar stays hidden until a hit shows it and is scaled away when the
 * count runs out.
 */
#include "battle/health/SoldierHealthBar.h"

#include "battle/units/SoldierEvents.h"
#include "core/Tags.h"
#include "core/settings/SoldierStats.h"
#include "engine/base/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Soldiers {

using namespace Engine;

void SoldierHealthBar::OnValidate() {
    if (level) level->SetActive(enableLevel);
}

void SoldierHealthBar::OnCreate() { _levelText = Owner().GetInChildren<Label>(true); }

void SoldierHealthBar::OnEnable() {
    if (auto* events = Owner().GetInParent<SoldierEvents>()) {
        Listen(events->onInitialize, &SoldierHealthBar::Initialize);
        Listen(events->onHit, &SoldierHealthBar::Hit);
    }
}

void SoldierHealthBar::Initialize(const Settings::SoldierStats& stats) {
    const bool blue = Owner().Parent() && Owner().Parent()->HasTag(Tags::kBlueSoldier);
    SetData(blue ? stats.blueMaxHP : stats.redMaxHP, 0);
}

void SoldierHealthBar::ShowBar(bool enable) {
    _isVisible = enable;
    if (auto* canvas = Owner().Get<Canvas>()) canvas->SetEnabled(enable);
    bg->Owner().SetActive(enable);
    if (level) level->SetActive(enable && enableLevel);
}

void SoldierHealthBar::SetData(int maxHP, int unitLevel) {
    _currentHp = _maxHp = maxHP;
    if (_levelText) _levelText->text = Format("LVL {0}", unitLevel);
}

void SoldierHealthBar::Hit(int damage, std::string_view /*tag*/) {
    // Covers both a bar that has already run out, whose closing tween must not start twice, and
    // one without SetData yet, where the share would divide by a maximum of 0.
    if (_currentHp <= 0) return;
    _currentHp -= damage;
    if (!_isVisible) ShowBar(true);

    // Overkill makes this negative: 20 points hit for 25 give -0.25, which is clamped to an empty
    // bar.
    const float share = static_cast<float>(_currentHp) / static_cast<float>(_maxHp);
    Tweens::To(*fill, fill->fillAmount, Clamp01(share), fillTween);
    if (_currentHp <= 0) Die();
}

void SoldierHealthBar::Die() {
    Tweens::Scale(Owner(), kZero, disableTween).OnComplete([&bar = Owner()] { bar.SetActive(false); });
}

}  // namespace Soldiers
