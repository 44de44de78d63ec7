/*
 * Plays its group through the current AudioManager, either once or, for a loop, by holding it.
 * _holdsLoop pairs each Hold with one Release, so repeated Play or Stop calls leave the count of
 * holders right.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/audio/AudioManager.h"

namespace Engine {

void SoundEmitter::Play() {
    AudioManager* audio = AudioManager::Current();
    if (!audio || group.empty()) return;
    if (!audio->IsLoop(group)) {
        audio->Play(group);
    } else if (IsLive() && !std::exchange(_holdsLoop, true)) {
        audio->Hold(group);
    }
}

void SoundEmitter::Stop() {
    AudioManager* audio = AudioManager::Current();
    if (std::exchange(_holdsLoop, false) && audio) audio->Release(group);
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace Engine
