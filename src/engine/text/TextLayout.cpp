/*
 * Turns tagged UTF-8 text into placed characters and line widths in a single pass. Tags and
 * characters are taken off the front of a shrinking view, so both helpers move the caller's
 * position. Words are placed on the current line at once and moved down only when they turn out
 * too long.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/text/Font.h"

namespace Engine {
namespace {

constexpr float kTracking = 0.02f;  // room between characters, for their outlines

// Takes an effect tag off the front of the text, if there is one, and switches its effect.
bool TakeTag(std::string_view& text, TextEffects& effects) {
    if (!text.starts_with('<')) return false;
    const std::size_t start = text.starts_with("</") ? 2 : 1;
    const std::size_t end = text.find('>');
    // An effect of 0 leaves the text untouched, so the caller then reads the "<" as an ordinary
    // character.
    const TextEffects effect = end == text.npos ? 0 : TextEffectNamed(text.substr(start, end - start));
    if (effect == 0) return false;
    effects = static_cast<TextEffects>(start == 1 ? effects | effect : effects & ~effect);
    text.remove_prefix(end + 1);
    return true;
}

// The text must not be empty. The leading one bits of the first byte give the length: C3 A9 has
// two, so C3 leaves 3, and 3 << 6 | 0x29 makes E9, "é". The clamp gives ASCII its one byte and
// keeps a cut-off character within the text.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const int ones = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(static_cast<std::size_t>(ones), 1, utf8.size());
    char32_t code = lead & (0x7FU >> ones);
    for (const char byte : utf8.substr(1, length - 1)) code = code << 6 | (static_cast<char32_t>(byte) & 0x3F);
    utf8.remove_prefix(length);
    return code;
}

}  // namespace

void TextLayout::Set(std::string_view utf8, float wrapWidth) {
    characters.clear();
    lineWidths.assign(1, 0);
    TextEffects effects = 0;
    // The word being set: its first character, its left edge, and the width of the line without it
    // and the space before it.
    std::size_t wordStart = 0;
    float wordX = 0;
    float widthBeforeWord = 0;

    while (utf8.ends_with('\n')) utf8.remove_suffix(1);
    while (!utf8.empty()) {
        if (TakeTag(utf8, effects)) continue;
        const char32_t code = TakeCharacter(utf8);
        const float width = code == U'\n' ? 0 : Font::Shared().Advance(code) + kTracking;

        if (code == U'\n' || code == U' ') {
            widthBeforeWord = lineWidths.back();
            if (code == U'\n') lineWidths.push_back(0);
            wordX = lineWidths.back() += width;
            wordStart = characters.size();
            continue;
        }
        // A word at the start of its line has a wordX of 0 and is never broken. With widths of 1
        // and a limit of 5, the third b of "aa bbb" moves the first two down: the old line goes
        // back to 2, the new one starts with 2.
        if (wordX > 0 && lineWidths.back() + width > wrapWidth) {
            const float wordWidth = lineWidths.back() - wordX;
            lineWidths.back() = widthBeforeWord;
            lineWidths.push_back(wordWidth);
            for (std::size_t i = wordStart; i < characters.size(); ++i) {
                characters[i].x -= wordX;
                ++characters[i].line;
            }
            wordX = 0;
        }
        const int line = static_cast<int>(lineWidths.size()) - 1;
        characters.push_back({code, effects, line, lineWidths.back() + width / 2, width});
        lineWidths.back() += width;
    }
}

// Needs an earlier Set, which leaves at least one line even for an empty text.
Vec2 TextLayout::Size() const {
    const auto lineCount = static_cast<float>(lineWidths.size());
    return {std::ranges::max(lineWidths), Font::Shared().CapHeight() + (lineCount - 1) * kLineHeight};
}

std::string WithoutEffectTags(std::string_view text) {
    std::string plain;
    TextEffects ignored = 0;
    while (!text.empty()) {
        if (TakeTag(text, ignored)) continue;
        // Going byte by byte is enough, since no byte inside a longer UTF-8 character can equal
        // "<".
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace Engine
