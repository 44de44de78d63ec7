#include "engine/render/Drawable.h"

#include <vector>

#include "engine/base/Facility.h"

namespace Engine {

namespace {

struct EnabledDrawables {
    std::vector<Drawable*> list;
    std::size_t gaps = 0;
};

}  // namespace

std::span<Drawable* const> Drawable::All() { return Facility<EnabledDrawables>().list; }

void Drawable::OnEnable() {
    std::vector<Drawable*>& list = Facility<EnabledDrawables>().list;
    _slot = list.size();
    list.push_back(this);
}

// The order is kept, and with it the parts of one model together, which lie close in memory too.
void Drawable::OnDisable() {
    constexpr std::size_t kPlacesPerGap = 4;

    auto& [list, gaps] = Facility<EnabledDrawables>();
    list[_slot] = nullptr;
    if (++gaps * kPlacesPerGap < list.size()) return;

    std::erase(list, nullptr);
    gaps = 0;
    for (std::size_t slot = 0; slot < list.size(); ++slot) list[slot]->_slot = slot;
}

}  // namespace Engine
