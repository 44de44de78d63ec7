/*
 * Fills a stat's bar and writes the labels that exist; the longer overload works out the fraction
 * and can hide the labels.
 */
#include "ui/store/StoreUIStatBar.h"

namespace UI::Store {

void StoreUIStatBar::Setup(float fillAmount, std::string name, std::string value) {
    fillImage->fillAmount = fillAmount;
    if (nameText) nameText->text = std::move(name);
    if (valueText) valueText->text = std::move(value);
}

void StoreUIStatBar::Setup(float current, float max, std::string name, std::string value, bool hideTexts) {
    // A current value of 30 with a max of 120 fills 0.25.
    Setup(Engine::InverseLerp(0, max, current), std::move(name), std::move(value));
    if (nameText) nameText->SetEnabled(!hideTexts);
    if (valueText) valueText->SetEnabled(!hideTexts);
}

}  // namespace UI::Store
