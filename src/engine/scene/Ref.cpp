/*
 * Gives each entity a slot in the table through which a Ref finds it, and reuses the slots of
 * destroyed entities.
 */
#include "engine/scene/Ref.h"

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;
std::uint64_t lastSerial = 0;

}  // namespace

Entity::Entity() : _serial(++lastSerial) {
    if (freeSlots.empty()) {
        _handle.index = static_cast<std::uint32_t>(Detail::slots.size());
        Detail::slots.emplace_back();
    } else {
        _handle.index = freeSlots.back();
        freeSlots.pop_back();
    }
    Detail::Slot& slot = Detail::slots[_handle.index];
    slot.entity = this;
    _handle.generation = slot.generation;
}

Entity::~Entity() {
    // The raised generation keeps old Refs empty even after another entity takes the slot.
    Detail::slots[_handle.index] = {nullptr, _handle.generation + 1};
    freeSlots.push_back(_handle.index);
}

}  // namespace Engine
