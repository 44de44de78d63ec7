#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

struct SoundBank;
struct SoundRecipe;
class Synthesiser;

// Plays sound groups by name, on a limited number of voices and in real time; only loops fall silent while the game
// is paused. Clips are synthesised a little in each frame, or on the spot if one is needed sooner.
// A name that no bank holds is a warning, once.
class AudioManager : public Component {
public:
    static constexpr std::string_view kAllBuses = "[All]";

    std::vector<Asset<SoundBank>> banks;
    std::vector<std::string> playlist;  // groups played in turn, for ever, as music

    AudioManager();
    ~AudioManager() override;

    // The enabled manager, if there is one.
    static AudioManager* Current();

    // Plays the group's next variation. A loop goes on until it is stopped.
    void Play(std::string_view name, float volume = 1);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsLoop(std::string_view name) const;

    // Keeps a loop going for as long as anybody holds it.
    void Hold(std::string_view name);
    void Release(std::string_view name);

    // These also reach what is already playing.
    void SetGroupPitch(std::string_view name, float pitch);
    void SetBusPitch(std::string_view bus, float pitch);
    void SetMasterVolume(float volume) { _masterVolume = Clamp01(volume); }  // everything but the playlist
    void SetPlaylistVolume(float volume) { _playlistVolume = Clamp01(volume); }
    float MasterVolume() const { return _masterVolume; }
    float PlaylistVolume() const { return _playlistVolume; }

private:
    struct Group {
        const SoundRecipe* recipe = nullptr;  // none for a name that has been warned about
        std::vector<int> clips;               // the variations synthesised so far
        std::size_t plays = 0;
        float pitch = 1;
        int holders = 0;
        bool isMusic = false;
        Deadline nextPlay;
    };

    struct Voice {
        Group* group = nullptr;  // none while the voice is free
        float volume = 1;
        float played = 0;  // seconds of the clip
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Group* FindGroup(std::string_view name);
    int ChooseVoice(const Group& group) const;
    void Adjust(int index) const;
    void Silence(int voice);
    float Pitch(const Group& group) const;
    void AdvancePlaylist();
    void SynthesiseAhead();

    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, float, std::less<>> _busPitches;
    std::array<Voice, AudioDevice::kVoices> _voices;
    float _masterVolume = 1;
    float _playlistVolume = 1;
    std::size_t _tracksPlayed = 0;

    std::vector<Group*> _unfinished;  // groups that lack a variation; the last is being worked on
    std::unique_ptr<Synthesiser> _synthesiser;
    bool _pastFirstFrame = false;  // the first picture does not wait for any sound
};

}  // namespace Engine
