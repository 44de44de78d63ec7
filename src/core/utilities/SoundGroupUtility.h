#pragma once

#include <string_view>

namespace Utilities {

// The game's way to the audio manager. An empty name means no sound, and so does having no audio manager.
struct SoundGroupUtility {
    static void Play(std::string_view soundGroup);
    static void Stop(std::string_view soundGroup);
    static void SetSoundGroupPitch(std::string_view soundGroup, float pitch);

    // The pitch of all sound.
    static void SetPitch(float pitch);
};

}  // namespace Utilities
