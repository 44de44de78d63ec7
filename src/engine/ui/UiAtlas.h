#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// What a renderer has to put into one part of its atlas texture. Rows run from the top.
struct AtlasEntry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string svg;                      // a picture, to be drawn at this size
    std::vector<std::uint8_t> distances;  // or else a glyph's distance field, 128 on its edge
};

// Plans the one texture that holds every picture and glyph drawn so far. It keeps no picture's pixels.
class UiAtlas {
public:
    static constexpr int kWidth = 4096;
    static constexpr int kHeight = 3072;
    static constexpr int kLevels = 3;                   // of detail, each half the size of the one before
    static constexpr int kMargin = 1 << (kLevels - 1);  // clear texels around an entry, whose box is a multiple of this

    static const std::shared_ptr<UiAtlas>& Shared();

    // Entries are only ever added.
    const std::vector<AtlasEntry>& Entries() const { return _entries; }

    // Regions are texture coordinates, of the bottom left and the top right corner. None once the atlas is full.
    std::optional<Rect> Add(AtlasEntry entry);
    std::optional<Rect> Region(const Sprite& sprite);

    Vec2 SizeOf(const Sprite& sprite) { return Load(sprite).size; }

    // The length that an entry's side takes up, margins included.
    static constexpr int Boxed(int length) { return (length + 3 * kMargin - 1) / kMargin * kMargin; }

private:
    struct Picture {
        Vec2 size;
        std::string svg;  // until it is placed
        std::optional<Rect> region;
    };

    struct Shelf {
        int y;
        int height;
        int used;
    };

    Picture& Load(const Sprite& sprite);

    std::map<std::string, Picture, std::less<>> _pictures;
    std::vector<AtlasEntry> _entries;
    std::vector<Shelf> _shelves;
};

}  // namespace Engine
