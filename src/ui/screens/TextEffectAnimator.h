#pragma once

#include "core/utilities/TextUtility.h"
#include "engine/scene/Component.h"

namespace UI::Texts {

// Makes the letters of its object's label move, by wrapping the text that it is created with in an effect tag.
class TextEffectAnimator : public Engine::Component {
public:
    Utilities::TextUtility::Effect effect = Utilities::TextUtility::Effect::None;

private:
    void OnValidate() override;
    void OnCreate() override;
};

}  // namespace UI::Texts
