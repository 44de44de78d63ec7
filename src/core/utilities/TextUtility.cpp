/*
 * Builds tagged label text, with the built-in effects reduced to the custom-tag form.
 */
#include "core/utilities/TextUtility.h"

#include <cctype>

#include "engine/assets/EnumNames.h"
#include "engine/base/Format.h"

namespace Utilities {

std::string TextUtility::AnimatedText(Effect effect, std::string_view text) {
    if (effect == Effect::None) return std::string(text);
    std::string tag(Engine::EnumName(effect));
    // Tags are written in lower case, so an effect named Wave turns "Hi" into "<wave>Hi</wave>".
    for (char& letter : tag) letter = static_cast<char>(std::tolower(letter));
    return AnimatedText(tag, text);
}

std::string TextUtility::AnimatedText(std::string_view customTag, std::string_view text) {
    // The tag and the text go in as they are, with no escaping.
    return Engine::Format("<{0}>{1}</{0}>", customTag, text);
}

}  // namespace Utilities
