#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

namespace Settings {

// A troop that only the store sells.
struct TroopStoreExclusive {
    enum class Size { Regular, Big };

    std::string name;
    int cost = 100;  // gold
    Engine::Template prefab;
    Size slotSize = Size::Regular;  // of its card
    Engine::Sprite icon;

    void Describe(Engine::Fields& fields);
};

struct TroopStoreSettings {
    static constexpr std::string_view kPath = "DevSettings/TroopStoreSettings";

    // In store order; the index is the id in the save. A bad entry stays as a blank one, with no prefab.
    std::vector<TroopStoreExclusive> exclusiveTroops;

    void Describe(Engine::Fields& fields);
};

struct TroopStore {};

}  // namespace Settings
