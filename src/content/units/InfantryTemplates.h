#pragma once

namespace Content {

// Registers every unit on foot, under the names in the table of InfantryTemplates.cpp. Their numbers are the assets
// in "troops". One that walks needs ground on Layers::kGround under it, or it falls and dies.
void RegisterInfantry();

}  // namespace Content
