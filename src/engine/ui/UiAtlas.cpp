/*
 * Packs pictures and glyphs into one texture of fixed size, side by side on horizontal shelves. A
 * picture passes through two stages: Load reads its file and notes its size, and Region places it
 * when a region is first wanted. Add does the packing for both kinds and records an entry for the
 * renderer. Entries never move, so a region stays valid once given.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Facility.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr float kTexelsPerPixel = 1.25f;  // pictures are often shown somewhat above their own size
constexpr int kShelfStep = 32;            // texels; shelves come in few heights, so that they fill up in any order

struct SharedAtlas {
    std::shared_ptr<UiAtlas> atlas = std::make_shared<UiAtlas>();
};

// The number in `name="..."` of the outermost element; 0 if there is none.
float SvgLength(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) return 0;
    const std::string_view element = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps "width" from matching the end of a longer name such as stroke-width.
    const std::string opening = Format(" {0}=\"", name);
    const std::size_t at = element.find(opening);
    int length = 0;
    // Parsing stops at the first character that is no digit, so both "24px" and "24.5" give 24;
    // text that does not start with a number leaves 0.
    if (at != element.npos) std::from_chars(element.data() + at + opening.size(), &element.back(), length);
    return static_cast<float>(std::clamp(length, 0, UiAtlas::kHeight));
}

}  // namespace

const std::shared_ptr<UiAtlas>& UiAtlas::Shared() { return Facility<SharedAtlas>().atlas; }

std::optional<Rect> UiAtlas::Add(AtlasEntry entry) {
    const int width = Boxed(entry.width);
    // An entry 30 high is boxed to 40 with its margins, then rounded up to a shelf of 64.
    const int height = (Boxed(entry.height) + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.used + width <= kWidth;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + height > kHeight) {
            Log::Error("The atlas of pictures and glyphs is full");
            return std::nullopt;
        }
        shelf = _shelves.insert(_shelves.end(), {top, height, 0});
    }

    entry.x = shelf->used + kMargin;
    entry.y = shelf->y + kMargin;
    shelf->used += width;
    const Vec2 texture(kWidth, kHeight);
    // Rows run from the top, so the bottom edge has the larger y, and the region's min.y is
    // greater than its max.y.
    const Rect region{Vec2(entry.x, entry.y + entry.height) / texture, Vec2(entry.x + entry.width, entry.y) / texture};
    _entries.push_back(std::move(entry));
    return region;
}

std::optional<Rect> UiAtlas::Region(const Sprite& sprite) {
    Picture& picture = Load(sprite);
    if (!picture.svg.empty()) {
        const Vec2 texels = picture.size * kTexelsPerPixel;
        // Taking the text out marks the picture as placed. If the atlas was full, the region stays
        // empty and later calls do not try again.
        picture.region =
            Add({.width = RoundToInt(texels.x), .height = RoundToInt(texels.y), .svg = std::exchange(picture.svg, {})});
    }
    return picture.region;
}

UiAtlas::Picture& UiAtlas::Load(const Sprite& sprite) {
    // A failed picture keeps its empty entry too, so its file is read and its error logged just
    // once. References into a map survive later insertions, so the result can be handed out.
    const auto [entry, isNew] = _pictures.try_emplace(sprite.Name());
    Picture& picture = entry->second;
    if (!isNew) return picture;

    std::string svg = ReadAssetFile(sprite.File()).value_or("");
    const Vec2 size(SvgLength(svg, "width"), SvgLength(svg, "height"));
    if (size.x > 0 && size.y > 0) {
        picture = {size, std::move(svg)};
    } else {
        Log::Error(Format("{0}: there is no such picture, or it states no width and height", sprite.File()));
    }
    return picture;
}

}  // namespace Engine
