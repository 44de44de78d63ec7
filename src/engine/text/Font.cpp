/*
 * Opens one typeface through FreeType, measures characters in ems and turns their bitmaps into
 * distance fields in the shared atlas. Advance and Picture each fill a map on first request and
 * remember failures too, so neither loads a character twice. If the font cannot be opened,
 * advances are 0 and pictures empty.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/text/DistanceField.h"
#include "engine/ui/UiAtlas.h"

namespace Engine {
namespace {

constexpr const char* kFontFile = "/fonts/LeagueSpartan-Bold.otf";
constexpr int kTexelsPerEm = 80;
constexpr int kSpread = 15;  // texels that a distance field reaches to either side of the edge

// At 80 texels to the em, 2560 is 40 texels, or 0.5 em.
float Ems(FT_Pos sixtyFourthsOfTexels) { return static_cast<float>(sixtyFourthsOfTexels) / (64 * kTexelsPerEm); }

// FreeType can make one too, but so slowly that a new line of text would drop a frame.
AtlasEntry DistanceFieldOf(const FT_Bitmap& bitmap) {
    // The margin leaves room for the field to fall off outside the glyph: a 40 by 50 bitmap
    // becomes 70 by 80.
    const int width = static_cast<int>(bitmap.width) + 2 * kSpread;
    const int height = static_cast<int>(bitmap.rows) + 2 * kSpread;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    for (std::ptrdiff_t row = 0; row < bitmap.rows; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage[(row + kSpread) * width + kSpread]);
    }
    return {.width = width, .height = height, .distances = MakeDistanceField(coverage, width, kSpread)};
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Closing the library also discards the faces opened from it, so the face needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }

    // The slot belongs to the face and the next load overwrites it, so read it before loading
    // another character.
    FT_GlyphSlot Load(char32_t character) const {
        return face && FT_Load_Char(face, character, FT_LOAD_NO_HINTING) == 0 ? face->glyph : nullptr;
    }
};

Font& Font::Shared() { return Facility<Font>(); }

Font::Font() : _face(std::make_unique<Face>()) {
    const std::string file = Application().resourceFolder + kFontFile;
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) != 0) {
        Log::Error(Format("Cannot open the font {0}", file));
        return;
    }
    FT_Set_Pixel_Sizes(_face->face, 0, kTexelsPerEm);
    if (const auto* capital = _face->Load(U'H')) _capHeight = Ems(capital->metrics.horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (const auto* glyph = isNew ? _face->Load(character) : nullptr) entry->second = Ems(glyph->advance.x);
    return entry->second;
}

const std::optional<GlyphPicture>& Font::Picture(char32_t character) {
    const auto [entry, isNew] = _pictures.try_emplace(character);
    std::optional<GlyphPicture>& picture = entry->second;
    FT_GlyphSlot glyph = isNew ? _face->Load(character) : nullptr;
    if (!glyph || FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0 || glyph->bitmap.width == 0) return picture;

    AtlasEntry field = DistanceFieldOf(glyph->bitmap);
    // The bitmap's top is measured up from the baseline, hence the subtraction of the height to
    // reach the lower edge. Left 4, top 56 and a field 80 tall give (-11, -9) texels.
    const Vec2 corner =
        Vec2(glyph->bitmap_left - kSpread, glyph->bitmap_top + kSpread - field.height) / float{kTexelsPerEm};
    const Vec2 size = Vec2(field.width, field.height) / float{kTexelsPerEm};
    if (const auto region = UiAtlas::Shared()->Add(std::move(field))) picture = {{corner, corner + size}, *region};
    return picture;
}

// The edge itself is 0.5. The widest outline, 0.16 em, is 12.8 texels and gives about 0.07, still
// within the field's reach of 15.
float Font::EdgeAt(float outline) { return 0.5f - std::min(outline, kMaxOutline) * kTexelsPerEm / (2 * kSpread); }

}  // namespace Engine
