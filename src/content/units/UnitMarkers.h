#pragma once

#include "battle/health/SoldierHealthBar.h"

// The small signs that float above units. Heights and widths are in metres.
namespace Content {

struct HealthBarLook {
    float height = 2.5f;  // above the object's origin
    float width = 1.2f;
    bool ally = false;
    bool showsLevel = false;
};

// For a unit's root or a prop.
Soldiers::SoldierHealthBar& AddHealthBar(Engine::Object& owner, const HealthBarLook& look);

void AddFriendlyFireMarker(Engine::Object& ally, float height);
void AddNewMemberMarker(Engine::Object& ally, float height);

}  // namespace Content
