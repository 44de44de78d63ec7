/*
 * Plays sounds through the audio manager into an OpenAL loopback device, which hands the mix back
 * as samples instead of sending it to a speaker. The fixture provides a bank of three tones, and
 * its helpers reduce half a second of the mix to a peak or a frequency. The tests change pitch,
 * volume or time and listen again, so they judge what would be heard and not what the manager has
 * stored.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundRecipe.h"
#include "platform/audio/OpenAlDevice.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

struct Speakers {
    std::unique_ptr<Platform::OpenAlDevice> device = Platform::OpenAlDevice::OpenLoopback();
};

// Listens to the real mixer. The speakers come first among the bases, so that they outlive the engine.
class LoopbackTest : protected Speakers, public EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(device);
        // Audio gets a plain pointer; ownership stays with Speakers. Opening may have failed,
        // hence the check before it.
        Audio::SetDevice(device.get());
        Assets().Provide("tones", R"({"sounds": [
            {"name": "Hum", "loop": true, "length": 1, "layers": [{"duration": 1.1, "attack": 0.1, "fade": 0}]},
            {"name": "Blast", "volume": 1, "voices": 8, "minInterval": 0, "length": 1, "layers": [{"duration": 1, "fade": 0}]},
            {"name": "Tune", "length": 1, "layers": [{"notes": "A5", "duration": 1, "fade": 0}]}]})");
    }

    static AudioManager& AddAudio(std::vector<std::string> playlist = {}) {
        Assemble("Audio", [&](Object& object) {
            auto& audio = object.Add<AudioManager>();
            audio.banks = {LoadAsset<SoundBank>("tones")};
            audio.playlist = playlist;
        });
        return *AudioManager::Current();
    }

    // Half a second of the mix, once the latest change has settled.
    std::vector<float> Listen() {
        Frames();
        device->Record(0.1f);
        return device->Record(kSeconds);
    }

    float Peak() {
        float peak = 0;
        for (const float sample : Listen()) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Counts how often the wave rises through zero, once per period. A tone of 440 Hz gives about
    // 220 rises in half a second, and 220 / 0.5 = 440. One rise more or less shifts the result by
    // 2 Hz, so the tolerance of 4 in the tests allows for two. It suits a single tone, not a
    // mixture.
    float Frequency() {
        const std::vector<float> samples = Listen();
        float rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
        return rises / kSeconds;
    }

    static constexpr float kSeconds = 0.5f;
    static constexpr float kSilence = 1e-3f;
};

TEST_F(LoopbackTest, GroupAndBusPitchMultiplyAndReachAPlayingSound) {
    AudioManager& audio = AddAudio();
    audio.Play("Hum");
    EXPECT_NEAR(Frequency(), 440, 4);
    // Hum is not played again after this, so the change has to reach the voice that is already
    // sounding: 440 * 1.5 = 660.
    audio.SetGroupPitch("Hum", 1.5f);
    EXPECT_NEAR(Frequency(), 660, 4);
    audio.SetBusPitch("Interface", 2);
    // 660 * 0.5 = 330, so the 2 set for one bus just before must not show in the result.
    audio.SetBusPitch(AudioManager::kAllBuses, 0.5f);
    EXPECT_NEAR(Frequency(), 330, 4);
}

TEST_F(LoopbackTest, EachWayOfSilencingIsHeardAndUndone) {
    AudioManager& audio = AddAudio();
    audio.Play("Hum");
    const float loudness = Peak();
    // If Hum were silent from the start, each way of silencing it would seem to work.
    ASSERT_GT(loudness, 0.1f);

    const std::pair<const char*, std::function<void(bool)>> ways[]{
        {"listener volume", [](bool quiet) { Audio::SetListenerVolume(quiet ? 0 : 1); }},
        {"mute switch", [](bool quiet) { Audio::SetMuted(quiet); }},
        {"master volume", [&](bool quiet) { audio.SetMasterVolume(quiet ? 0 : 1); }},
        {"pause", [](bool quiet) { Time::SetScale(quiet ? 0 : 1); }},
        {"stop", [&](bool quiet) { quiet ? audio.Stop("Hum") : audio.Play("Hum"); }},
    };
    for (const auto& [name, silence] : ways) {
        SCOPED_TRACE(name);
        silence(true);
        EXPECT_LT(Peak(), kSilence);
        // Undone before the next way is tried, because each one needs the full loudness to begin
        // with. For "stop" this means playing the sound anew.
        silence(false);
        EXPECT_NEAR(Peak(), loudness, 0.02f);
    }
}

TEST_F(LoopbackTest, ManyFullScaleSoundsAtOnceDoNotClip) {
    AudioManager& audio = AddAudio();
    for (int i = 0; i < 8; ++i) audio.Play("Blast");
    // Eight full-scale sounds added up plainly could reach 8, yet the peak must stay at 1, with a
    // hair's breadth for rounding. The lower bound rules out a mix that passes by being nearly
    // silent.
    EXPECT_THAT(Peak(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1.0001f)));
}

TEST_F(LoopbackTest, MusicIsMadeOverSeveralFramesAndThenRepeats) {
    AudioManager& audio = AddAudio({"Tune"});
    EXPECT_LT(Peak(), kSilence);
    Frames(5);
    EXPECT_NEAR(Frequency(), 880, 4);

    // Takes more sound from the device than the tune has left, and then lets game time pass its
    // length of 1 second too. A tone heard after that comes from a repeat.
    device->Record(1);
    Wait(1.1f);
    // The master volume must leave music alone; only the playlist's volume silences it.
    audio.SetMasterVolume(0);
    EXPECT_NEAR(Frequency(), 880, 4);
    audio.SetPlaylistVolume(0);
    EXPECT_LT(Peak(), kSilence);
}

}  // namespace
}  // namespace Testing
