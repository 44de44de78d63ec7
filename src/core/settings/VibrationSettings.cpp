/*
 * Describes the vibration switches and the list of rules, each with its intensities held to
 * kFraction.
 */
#include "core/settings/VibrationSettings.h"

#include "engine/assets/Fields.h"

namespace Settings {

using namespace Engine;

void Vibration::Describe(Fields& fields) {
    fields("type", type, kRequired);
    fields("feedbackType", feedbackType);
    fields("hapticPresets", hapticPresets);
    fields("intensity", intensity, kFraction);
    fields("minIntensity", minIntensity, kFraction);
    fields("maxIntensity", maxIntensity, kFraction);
    // Compares the two once both are described. It ignores feedbackType, so even a Preset entry
    // with 0.8 and 0.5 fails.
    fields.Check(minIntensity <= maxIntensity, "minIntensity", "must not exceed maxIntensity");
}

void VibrationSettings::Describe(Fields& fields) {
    fields("enableVibration", enableVibration);
    fields("enableVibrationLogs", enableVibrationLogs);
    fields("vibrations", vibrations);
}

}  // namespace Settings
