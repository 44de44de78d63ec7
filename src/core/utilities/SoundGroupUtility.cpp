/*
 * Forwards sound requests to the current audio manager and drops them when there is none. The
 * calls that name a group go through ManagerFor, which turns an empty name into the same null as a
 * missing manager, so one test covers both.
 */
#include "core/utilities/SoundGroupUtility.h"

#include "engine/audio/AudioManager.h"

namespace Utilities {

using Engine::AudioManager;

namespace {

AudioManager* ManagerFor(std::string_view soundGroup) { return soundGroup.empty() ? nullptr : AudioManager::Current(); }

}  // namespace

void SoundGroupUtility::Play(std::string_view soundGroup) {
    if (AudioManager* manager = ManagerFor(soundGroup)) manager->Play(soundGroup);
}

void SoundGroupUtility::Stop(std::string_view soundGroup) {
    if (AudioManager* manager = ManagerFor(soundGroup)) manager->Stop(soundGroup);
}

void SoundGroupUtility::SetSoundGroupPitch(std::string_view soundGroup, float pitch) {
    if (AudioManager* manager = ManagerFor(soundGroup)) manager->SetGroupPitch(soundGroup, pitch);
}

void SoundGroupUtility::SetPitch(float pitch) {
    // No group name is involved here, so the manager is fetched directly.
    if (AudioManager* manager = AudioManager::Current()) manager->SetBusPitch(AudioManager::kAllBuses, pitch);
}

}  // namespace Utilities
