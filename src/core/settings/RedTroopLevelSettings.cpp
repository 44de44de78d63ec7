/*
 * Describes the bands of enemy upgrade levels, each built from two ranges that share the same
 * non-negative rule.
 */
#include "core/settings/RedTroopLevelSettings.h"

#include "engine/assets/Fields.h"

namespace DevSettings {

using namespace Engine;

namespace {

constexpr int kMaxTroopLevel = 1000;

}  // namespace

void Range::Describe(Fields& fields) {
    fields("min", min, kNotNegative);
    fields("max", max, kNotNegative);
}

void TroopLevel::Describe(Fields& fields) {
    fields("levelRange", levelRange, kRequired);
    fields("randomTroopLevel", randomTroopLevel, kRequired);
    // Needs both ends filled in first. Equal ends pass, so 5 to 5 is accepted, while 8 to 5 or 5
    // to 1001 fails.
    fields.Check(randomTroopLevel.min <= randomTroopLevel.max && randomTroopLevel.max <= kMaxTroopLevel,
                 "randomTroopLevel", "must run upwards, to at most 1000");
}

void RedTroopLevelSettings::Describe(Fields& fields) { fields("troopLevels", troopLevels); }

}  // namespace DevSettings
