/*
 * Edits one line of text while its field holds the focus, a single reference shared by all fields,
 * so that focusing one takes it from another.
 */
#include "engine/text/TextField.h"

#include <algorithm>
#include <utility>

#include "engine/base/Facility.h"

namespace Engine {
namespace {

struct TextFocus {
    Ref<TextField> field;
};

void RemoveLastCharacter(std::string& utf8) {
    // UTF-8 continuation bytes look like 10xxxxxx: for "é" (C3 A9) the loop drops A9 and the last
    // pop drops C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

bool TextField::AnyHasFocus() {
    const Ref<TextField>& field = Facility<TextFocus>().field;
    return field && field->TakesInput();
}

bool TextField::HasFocus() const { return Facility<TextFocus>().field == this; }

void TextField::OnPointerClick() { Facility<TextFocus>().field = this; }

void TextField::OnUpdate() {
    if (HasFocus()) TakeKeys();
    if (label) label->text = HasFocus() ? text + "|" : text.empty() ? placeholder : text;
}

void TextField::TakeKeys() {
    // A touch that begins on this very field ends typing too; only a click gives the focus back.
    const bool touched = std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    if (touched || !TakesInput()) {
        Facility<TextFocus>().field = nullptr;
        return;
    }

    text += Input::TypedText();
    if (Input::KeyWentDown(Key::Backspace)) RemoveLastCharacter(text);
    if (Input::KeyWentDown(Key::Enter)) {
        Facility<TextFocus>().field = nullptr;
        // The text is emptied before the handlers run, so one of them may set a new one.
        onSubmit.Raise(std::exchange(text, {}));
    }
}

}  // namespace Engine
