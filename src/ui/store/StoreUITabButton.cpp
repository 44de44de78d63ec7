/*
 * A click only raises the store-open event with this button's tab; the look changes when that
 * event comes back, so a tab opened by other means marks the right button too.
 */
#include "ui/store/StoreUITabButton.h"

#include "core/events/UIEvents.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Store {

using namespace Engine;

void StoreUITabButton::OnValidate() { Owner().name = Format("Tab Button {0}", EnumName(tab)); }

void StoreUITabButton::OnEnable() { Listen(Events::UIEvents::onStoreOpen, &StoreUITabButton::OnStoreOpen); }

void StoreUITabButton::OnStart() {
    Bind(Owner().Get<Button>()->onClick, &StoreUITabButton::OnClick);
    // What the button looks like at start is what deselecting restores.
    _originalSize = RectOf(Owner()).Size();
    _originalAnchorPos = RectOf(Owner()).AnchoredPosition();
    _originalSprite = Owner().Get<Image>()->sprite;
}

void StoreUITabButton::OnClick() const { Events::UIEvents::StoreOpen(tab); }

void StoreUITabButton::OnStoreOpen(Tab shown) {
    if (shown == tab && _selected) return;
    _selected = shown == tab;
    Owner().Get<Button>()->SetEnabled(!_selected);
    Owner().Get<Image>()->sprite = _selected ? selectedSprite : _originalSprite;
    RectTransform& rect = RectOf(Owner());
    // Selection alters only the height and vertical position, so x and the width keep their
    // original values.
    rect.SetAnchoredPosition({_originalAnchorPos.x, _selected ? selectedAnchorPosY : _originalAnchorPos.y});
    rect.SetSize({_originalSize.x, _selected ? selectedHeight : _originalSize.y});
}

}  // namespace UI::Store
