/*
 * The variant starts as Control and is replaced by whatever onWaveVariantLoaded last delivered;
 * readers ask for it through the getter, so one that asks before the event gets Control.
 */
#pragma once

#include "core/Enums.h"
#include "core/events/LevelEvents.h"
#include "core/utilities/Singleton.h"

namespace Managers {

// Holds the wave variant that the remote configuration chose.
class ThemeProgressionManager : public Utilities::Singleton<ThemeProgressionManager> {
public:
    Enums::WaveVariant WaveVariant() const { return _waveVariant; }
    void SetWaveVariant(Enums::WaveVariant variant) { _waveVariant = variant; }

private:
    void OnEnable() override {
        Listen(Events::LevelEvents::onWaveVariantLoaded, &ThemeProgressionManager::SetWaveVariant);
    }

    Enums::WaveVariant _waveVariant = Enums::WaveVariant::Control;
};

}  // namespace Managers
