#pragma once

#include "engine/audio/AudioManager.h"

namespace Utilities {

// Sets the volume of both sounds and music on its first frame.
class AudioVolumeOverride : public Engine::Component {
public:
    float volume = 1;

    void UpdateVolume() const {
        if (Engine::AudioManager* manager = Engine::AudioManager::Current()) {
            manager->SetMasterVolume(volume);
            manager->SetPlaylistVolume(volume);
        }
    }

private:
    void OnStart() override { UpdateVolume(); }
};

}  // namespace Utilities
