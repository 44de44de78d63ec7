#pragma once

#include "engine/ui/Image.h"

namespace UI::Wave {

// One wave's dot: an empty ring until its wave comes, large while it runs, and filled from then on.
class WaveIndicatorUI : public Engine::Component {
public:
    Engine::Ref<Engine::Image> line;  // to the next dot
    Engine::Ref<Engine::Image> dot;
    Engine::Ref<Engine::Image> border;
    Engine::Sprite dotSelected;
    Engine::Sprite borderSelected;

    void Init(bool select, bool showLine);
    void Select();
    void Deselect();

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetSprites(const Engine::Sprite& dotSprite, const Engine::Sprite& borderSprite, Engine::Color borderColor);

    Engine::Color _originalBorderColor;
    Engine::Sprite _originalDotSprite;
    Engine::Sprite _originalBorderSprite;
    bool _selected = false;
};

}  // namespace UI::Wave
