#pragma once

#include "core/Enums.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace UI::Store {

// Beside a button and an image: selects its tab, and stands out and takes no clicks while that tab shows.
class StoreUITabButton : public Engine::Component {
public:
    Tab tab = Tab::Unset;
    float selectedAnchorPosY = 0;
    float selectedHeight = 0;
    Engine::Sprite selectedSprite;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnClick() const;
    void OnStoreOpen(Tab shown);

    bool _selected = false;
    Engine::Vec2 _originalSize;
    Engine::Vec2 _originalAnchorPos;
    Engine::Sprite _originalSprite;
};

}  // namespace UI::Store
