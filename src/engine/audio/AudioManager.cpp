/*
 * Plays named sound groups on the device's voices. OnCreate fills _groups from the banks; Play
 * books a voice and makes sure that a clip exists; OnLateUpdate ages the voices, refreshes their
 * volume and pitch, synthesises a little more and moves the playlist on. Voices and _unfinished
 * point into _groups, whose map nodes never move, and each group points to its recipe in a bank,
 * so the banks must stay as they are after OnCreate. Without a device, voices are still booked and
 * aged, but nothing is synthesised.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr int kSamplesPerFrame = 60000;  // about a millisecond of work
constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

Ref<AudioManager> currentAudioManager;

}  // namespace

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

AudioManager* AudioManager::Current() { return currentAudioManager.Get(); }

void AudioManager::OnCreate() {
    for (const Asset<SoundBank>& bank : banks) {
        if (!bank) continue;
        for (const SoundRecipe& recipe : bank->sounds) {
            const bool isMusic = std::ranges::count(playlist, recipe.name) > 0;
            const auto [entry, isNew] = _groups.try_emplace(recipe.name, Group{.recipe = &recipe, .isMusic = isMusic});
            if (!isNew) {
                Log::Error(Format("Two sound groups are named \"{0}\"", recipe.name));
            } else if (Audio::Device()) {
                // Work is taken from the back, so music comes first and the rest follows in bank
                // order: a, music m, b are queued as b, a, m. With no device nothing is queued,
                // which is why SynthesiseAhead can use the device untested.
                _unfinished.insert(isMusic ? _unfinished.end() : _unfinished.begin(), &entry->second);
            }
        }
    }
}

void AudioManager::OnEnable() { currentAudioManager = this; }

void AudioManager::OnDisable() {
    for (int voice = 0; voice < AudioDevice::kVoices; ++voice) Silence(voice);
    if (currentAudioManager == this) currentAudioManager = nullptr;
}

void AudioManager::OnLateUpdate() {
    for (int index = 0; index < AudioDevice::kVoices; ++index) {
        Voice& voice = _voices[index];
        if (!voice.group) continue;
        // Counts seconds of the clip, not of the clock: at pitch 2 a clip of one second is over
        // after half a second.
        voice.played += Time::RealDelta() * Pitch(*voice.group);
        // The device lets a finished clip ring out by itself.
        if (!voice.group->recipe->loop && voice.played >= voice.group->recipe->length) voice.group = nullptr;
        if (voice.group) Adjust(index);
    }
    // Runs before AdvancePlaylist, so a track whose first clip is finished in this frame can also
    // start in it.
    if (std::exchange(_pastFirstFrame, true)) SynthesiseAhead();
    AdvancePlaylist();
}

void AudioManager::Play(std::string_view name, float volume) {
    Group* group = FindGroup(name);
    // A request within the minimum interval is dropped and does not extend the interval.
    if (!group || !group->nextPlay.HasPassed()) return;
    const int voice = ChooseVoice(*group);
    if (voice < 0) return;
    const SoundRecipe& recipe = *group->recipe;
    group->nextPlay = Deadline(RealSeconds(recipe.minInterval));
    _voices[voice] = {group, volume};

    AudioDevice* device = Audio::Device();
    if (!device) return;
    if (group->clips.empty()) {
        group->clips.push_back(device->Upload(Synthesiser(recipe, 0).Finish(), Synthesiser::kSampleRate));
        // The group had no clips, so any work under way on it was for variation 0, which has just
        // been uploaded. Keeping that work would add the same clip twice.
        if (!_unfinished.empty() && _unfinished.back() == group) _synthesiser.reset();
    }
    Adjust(voice);
    device->Start(voice, group->clips[group->plays++ % group->clips.size()], recipe.loop);
}

void AudioManager::Stop(std::string_view name) {
    const Group* group = FindGroup(name);
    for (int voice = 0; group && voice < AudioDevice::kVoices; ++voice) {
        if (_voices[voice].group == group) Silence(voice);
    }
}

bool AudioManager::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_voices,
                               [&](const Voice& voice) { return voice.group && voice.group->recipe->name == name; });
}

bool AudioManager::IsLoop(std::string_view name) const {
    const auto entry = _groups.find(name);
    return entry != _groups.end() && entry->second.recipe && entry->second.recipe->loop;
}

void AudioManager::Hold(std::string_view name) {
    // Only the first holder starts the sound and only the last to release stops it.
    if (Group* group = FindGroup(name); group && ++group->holders == 1) Play(name);
}

void AudioManager::Release(std::string_view name) {
    if (Group* group = FindGroup(name); group && group->holders > 0 && --group->holders == 0) Stop(name);
}

void AudioManager::SetGroupPitch(std::string_view name, float pitch) {
    if (Group* group = FindGroup(name)) group->pitch = pitch;
}

void AudioManager::SetBusPitch(std::string_view bus, float pitch) { _busPitches[std::string(bus)] = pitch; }

AudioManager::Group* AudioManager::FindGroup(std::string_view name) {
    const auto entry = _groups.find(name);
    if (entry != _groups.end()) return entry->second.recipe ? &entry->second : nullptr;
    Log::Warning(Format("There is no sound group \"{0}\"", name));
    // An entry without a recipe marks the name as already warned about: later lookups find it and
    // return null quietly. Code that searches _groups directly must therefore test the recipe, as
    // IsLoop does.
    _groups.emplace(name, Group{});
    return nullptr;
}

// A group at its limit gives up its own oldest voice. With none free, the quietest one-shot yields to a louder sound
// or to a loop.
int AudioManager::ChooseVoice(const Group& group) const {
    int own = 0;
    int oldestOwn = -1;
    int free = -1;
    int quietest = -1;
    // A voice yields only if its recipe is strictly quieter than this. A new one-shot at 0.5 takes
    // the voice of one at 0.3 rather than 0.4, but finds none among others at 0.5, and the result
    // is -1.
    float lowestVolume = group.recipe->loop ? 1 : group.recipe->volume;
    for (int index = 0; index < AudioDevice::kVoices; ++index) {
        const Voice& voice = _voices[index];
        if (!voice.group) {
            free = index;
        } else if (voice.group == &group) {
            if (++own == 1 || voice.played > _voices[oldestOwn].played) oldestOwn = index;
        } else if (!voice.group->recipe->loop && !voice.group->isMusic && voice.group->recipe->volume < lowestVolume) {
            lowestVolume = voice.group->recipe->volume;
            quietest = index;
        }
    }
    // The group's own limit comes before free voices: with `voices` at 2 and two sounding, the
    // older is replaced even if other voices are idle.
    if (own >= group.recipe->voices) return oldestOwn;
    return free >= 0 ? free : quietest;
}

void AudioManager::Adjust(int index) const {
    AudioDevice* device = Audio::Device();
    if (!device) return;
    const Voice& voice = _voices[index];
    const Group& group = *voice.group;
    const bool rests = group.recipe->loop && Time::Scale() == 0;
    // Music is tested first, so a looping track plays on while the game is paused. Other loops
    // drop to volume 0 but keep their voice, and so resume by themselves.
    const float master = group.isMusic ? _playlistVolume : rests ? 0 : _masterVolume;
    device->Adjust(index, group.recipe->volume * voice.volume * master, Pitch(group));
}

void AudioManager::Silence(int voice) {
    _voices[voice].group = nullptr;
    if (AudioDevice* device = Audio::Device()) device->Stop(voice);
}

float AudioManager::Pitch(const Group& group) const {
    float pitch = group.pitch;
    for (const auto& [bus, busPitch] : _busPitches) {
        if (bus == kAllBuses || bus == group.recipe->bus) pitch *= busPitch;
    }
    // The lower limit also keeps `played` advancing; at pitch 0 a one-shot would never end and
    // never free its voice.
    return std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioManager::AdvancePlaylist() {
    const auto playsMusic = [](const Voice& voice) { return voice.group && voice.group->isMusic; };
    if (playlist.empty() || std::ranges::any_of(_voices, playsMusic)) return;
    const std::string& track = playlist[_tracksPlayed % playlist.size()];
    const Group* group = FindGroup(track);
    if (group && group->clips.empty()) return;  // too long to synthesise on the spot
    // An unknown track plays nothing here, but the counter still moves on, so it cannot block the
    // playlist.
    Play(track);
    ++_tracksPlayed;
}

void AudioManager::SynthesiseAhead() {
    if (_unfinished.empty()) return;
    Group& group = *_unfinished.back();
    // The number of clips is also the next variation's number, so one that Play made on the spot
    // is not made again.
    const auto variation = static_cast<int>(group.clips.size());
    if (variation >= group.recipe->variations) {
        _unfinished.pop_back();
    } else if (!_synthesiser) {
        _synthesiser = std::make_unique<Synthesiser>(*group.recipe, variation);
    } else if (_synthesiser->Advance(kSamplesPerFrame)) {
        group.clips.push_back(Audio::Device()->Upload(_synthesiser->Finish(), Synthesiser::kSampleRate));
        _synthesiser.reset();
    }
}

}  // namespace Engine
