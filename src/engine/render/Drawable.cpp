#include "engine/render/Drawable.h"

#include <vector>

#include "engine/base/Facility.h"

namespace Engine {

namespace {

struct EnabledDrawables {
    std::vector<Drawable*> list;
};

}  // namespace

std::span<Drawable* const> Drawable::All() { return Facility<EnabledDrawables>().list; }

void Drawable::OnEnable() {
    std::vector<Drawable*>& list = Facility<EnabledDrawables>().list;
    _slot = list.size();
    list.push_back(this);
}

void Drawable::OnDisable() {
    std::vector<Drawable*>& list = Facility<EnabledDrawables>().list;
    list[_slot] = list.back();
    list[_slot]->_slot = _slot;
    list.pop_back();
}

}  // namespace Engine
