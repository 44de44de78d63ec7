#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace Engine {

// Turns one variation of a recipe into mono samples that peak at full scale. The work is done a note at a time, so
// that a long piece can be spread over many frames. It has its own generator: sound never disturbs a replay.
class Synthesiser {
public:
    static constexpr int kSampleRate = 32000;

    // The recipe must outlive the synthesiser.
    Synthesiser(const SoundRecipe& recipe, int variation);

    // Renders notes until about `sampleBudget` samples are spent. True once none is left.
    bool Advance(int sampleBudget);

    // Renders what is left and masters the result.
    std::vector<std::int16_t> Finish();

private:
    struct Strike {
        const SoundLayer* layer;
        float start;  // seconds
        Vec2 pitch;
    };

    int Render(const Strike& strike);
    void AddEcho();

    const SoundRecipe& _recipe;
    std::minstd_rand _random;
    float _tuning;  // this variation's factor on every frequency
    std::vector<Strike> _strikes;
    std::vector<float> _mix;
};

}  // namespace Engine
