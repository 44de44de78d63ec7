#pragma once

namespace Settings::Core {

// Marks the assets that SettingsManager serves.
struct SettingsBase {};

}  // namespace Settings::Core
