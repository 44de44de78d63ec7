#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace Utilities::UI {

// Keeps a label and the outline or shadow copies below it saying the same.
class TextUnderlay : public Engine::Component {
public:
    void SetText(const std::string& text) {
        for (const auto& label : _texts) {
            if (label) label->text = text;
        }
    }

private:
    void OnCreate() override {
        for (Engine::Label* label : Owner().GetAllInChildren<Engine::Label>()) _texts.emplace_back(label);
    }

    std::vector<Engine::Ref<Engine::Label>> _texts;
};

}  // namespace Utilities::UI
