#include "engine/ui/Sprite.h"

#include "engine/assets/Assets.h"

namespace Engine {

bool FindByName(std::string_view name, Sprite& found) {
    Sprite sprite{std::string(name)};
    if (!Assets().HasFile(sprite.File())) return false;
    found = std::move(sprite);
    return true;
}

}  // namespace Engine
