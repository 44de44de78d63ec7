/*
 * Wraps a label's text in its effect once, at creation, so text that is assigned later is not
 * wrapped; validation warns if an active object has no label.
 */
#include "ui/screens/TextEffectAnimator.h"

#include "core/utilities/CustomLogger.h"
#include "engine/text/Label.h"

namespace UI::Texts {

using namespace Engine;

void TextEffectAnimator::OnValidate() {
    if (Owner().ActiveSelf() && !Owner().Get<Label>()) CustomLogger::LogWarning(*this, "Text component is missing");
}

void TextEffectAnimator::OnCreate() {
    if (auto* label = Owner().Get<Label>()) label->text = Utilities::TextUtility::AnimatedText(effect, label->text);
}

}  // namespace UI::Texts
