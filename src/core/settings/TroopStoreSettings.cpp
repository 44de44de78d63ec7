/*
 * Describes the exclusive troops for sale: each must have a name and a prefab, while the list's
 * own rule concerns positions, which saves rely on.
 */
#include "core/settings/TroopStoreSettings.h"

#include "core/settings/Limits.h"
#include "engine/assets/Fields.h"

namespace Settings {

using namespace Engine;

void TroopStoreExclusive::Describe(Fields& fields) {
    fields("name", name, kRequired);
    fields("cost", cost, kAmount);
    fields("prefab", prefab, kRequired);
    fields("slotSize", slotSize);
    fields("icon", icon);
}

void TroopStoreSettings::Describe(Fields& fields) { fields("exclusiveTroops", exclusiveTroops, kSavedByIndex); }

}  // namespace Settings
