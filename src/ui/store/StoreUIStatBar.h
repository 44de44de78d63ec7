#pragma once

#include <array>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace UI::Store {

// One of an item's numbers, as a bar. Either label may be left out.
class StoreUIStatBar : public Engine::Component {
public:
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Label> nameText;
    Engine::Ref<Engine::Label> valueText;

    float FillAmount() const { return fillImage->fillAmount; }
    std::string Name() const { return nameText ? nameText->text : ""; }
    std::string Value() const { return valueText ? valueText->text : ""; }

    void Setup(float fillAmount, std::string name, std::string value);
    void Setup(float current, float max, std::string name, std::string value, bool hideTexts);
};

using StatBarSet = std::array<Engine::Ref<StoreUIStatBar>, 3>;

}  // namespace UI::Store
