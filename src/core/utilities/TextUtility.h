#pragma once

#include <string>
#include <string_view>

namespace Utilities {

// Wraps text in the tags that make a label's letters move.
struct TextUtility {
    TextUtility() = delete;

    enum class Effect { None, Bounce, Dangle, Fade, Incr, Pend, Rainb, Rot, Shake, Slide, Swing, Wave, Wiggle };

    static std::string AnimatedText(Effect effect, std::string_view text);
    static std::string AnimatedText(std::string_view customTag, std::string_view text);
};

}  // namespace Utilities
