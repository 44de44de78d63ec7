/*
 * Measures a sprite through the shared atlas, and finds one by name if its file exists.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/ui/UiAtlas.h"

namespace Engine {

Vec2 Sprite::Size() const { return *this ? UiAtlas::Shared()->SizeOf(*this) : Vec2(); }

bool FindByName(std::string_view name, Sprite& found) {
    Sprite sprite{std::string(name)};
    // On failure `found` is left untouched.
    if (!Assets().HasFile(sprite.File())) return false;
    found = std::move(sprite);
    return true;
}

}  // namespace Engine
