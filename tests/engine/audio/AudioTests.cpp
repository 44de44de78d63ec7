/*
 * Sound banks written as JSON are played through an AudioManager, and the tests ask which names
 * are still playing and what was logged. AddAudio wraps the given recipes in a bank and must come
 * before a test plays or emits a sound. Two tests do without it: one parses a note pattern, the
 * other synthesises the delivered banks and measures their samples.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/Synthesiser.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;

class AudioTest : public EngineTest {
protected:
    // Takes the recipes as comma-separated JSON objects, without the brackets of the list around
    // them.
    AudioManager& AddAudio(const std::string& sounds) {
        Assets().Provide("bank", R"({"sounds": [)" + sounds + "]}");
        Assemble("Audio", [](Object& object) { object.Add<AudioManager>().banks = {LoadAsset<SoundBank>("bank")}; });
        return *AudioManager::Current();
    }
};

TEST_F(AudioTest, ALoopLastsUntilItsLastEmitterIsGone) {
    // With a single voice, both emitters have to share one loop, so silencing the first must not
    // take it from the second.
    AudioManager& audio = AddAudio(R"({"name": "Motor", "loop": true, "voices": 1, "layers": [{}]})");
    Object& first = World::CreateObject("Truck").Add<SoundEmitter>("Motor", true).Owner();
    Object& second = World::CreateObject("Truck").Add<SoundEmitter>("Motor", true).Owner();

    first.SetActive(false);
    Wait(2);
    EXPECT_TRUE(audio.IsPlaying("Motor"));
    second.Destroy();
    // The emitter's end takes effect in a frame, not within Destroy.
    Frames();
    EXPECT_FALSE(audio.IsPlaying("Motor"));
}

TEST_F(AudioTest, WithEveryVoiceTakenOnlyALouderSoundGetsIn) {
    std::string sounds =
        R"({"name": "Loud", "volume": 0.9, "layers": [{}]}, {"name": "Soft", "volume": 0.1, "layers": [{}]})";
    for (const char* name : {"A", "B", "C"}) {
        // Three names with eight voices each give 24 sounds. An interval of 0 lets one name start
        // eight times in the same frame, and the doubled braces are Format's escape for single
        // ones.
        sounds += Format(R"(, {{"name": "{0}", "voices": 8, "minInterval": 0, "layers": [{{}}]}})", name);
    }
    AudioManager& audio = AddAudio(sounds);
    for (int i = 0; i < 8; ++i) {
        for (const char* name : {"A", "B", "C"}) audio.Play(name);
    }

    // Soft at 0.1 is quieter than what plays and is turned away; Loud at 0.9 takes a voice from
    // one of the others.
    audio.Play("Soft");
    audio.Play("Loud");
    EXPECT_FALSE(audio.IsPlaying("Soft"));
    EXPECT_TRUE(audio.IsPlaying("Loud"));
    Wait(0.6f);
    EXPECT_FALSE(audio.IsPlaying("Loud"));
}

TEST_F(AudioTest, BadRecipesAndUnknownNamesAreReportedOnce) {
    // H9 is no note, so the second layer is reported as soon as the bank is loaded.
    AudioManager& audio = AddAudio(R"({"name": "Tune", "layers": [{}, {"notes": "C4 H9"}]})");
    EXPECT_TRUE(Logged("notes"));
    audio.Play("Missing");
    audio.Play("Missing");
    // Both plays of the missing name together leave one warning.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}

TEST(SoundPatternTest, ReadsNotesRestsChordsAndBars) {
    // The bar line takes no step and the rest takes one without a note, so the chord falls on step
    // 2 with both its notes. The x is a note without a pitch.
    const auto pattern = ParseSoundPattern("A4 - | Bb3+C#5 x");
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->steps, 4);
    ASSERT_EQ(pattern->notes.size(), 4u);
    // Tuned from A4 at 440 Hz: Bb3 lies 11 semitones below, 440 / 2^(11/12) = 233.08, and C#5 lies
    // 4 above, 440 * 2^(4/12) = 554.37.
    EXPECT_NEAR(*pattern->notes[0].frequency, 440, 0.01);
    EXPECT_NEAR(*pattern->notes[1].frequency, 233.08, 0.01);
    EXPECT_NEAR(*pattern->notes[2].frequency, 554.37, 0.01);
    EXPECT_EQ(pattern->notes[2].step, 2);
    EXPECT_FALSE(pattern->notes[3].frequency);
}

TEST_F(AudioTest, EveryDeliveredSoundIsAudibleAndNeitherEndsNorLoopsWithAClick) {
    constexpr int kFullScale = 32767;
    // An empty list would let the loops below pass without testing a sound.
    ASSERT_FALSE(ListAssets("sounds").empty());
    for (const std::string& name : ListAssets("sounds")) {
        const auto bank = LoadAsset<SoundBank>("sounds/" + name);
        ASSERT_TRUE(bank);
        for (const SoundRecipe& recipe : bank->sounds) {
            SCOPED_TRACE(recipe.name);
            const auto samples = Synthesiser(recipe, recipe.variations - 1).Finish();
            double energy = 0;
            for (const double sample : samples) energy += sample * sample;
            // The root mean square must exceed 3% of full scale, about 983.
            EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.03 * kFullScale);
            // A loop's last sample is followed by its first, another sound's by silence. A jump of
            // 15% of full scale or more, about 4915, counts as a click.
            const int next = recipe.loop ? samples.front() : 0;
            EXPECT_LT(std::abs(samples.back() - next), 0.15 * kFullScale);
        }
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace Testing
