/*
 * Renders one variation of a SoundRecipe to 16-bit samples. The constructor expands the layers'
 * patterns into strikes, one for each note; Advance renders strikes into _mix within a budget, so
 * the work can be spread over frames; Finish renders the rest, applies drive, echo and closing
 * fade, and scales the result. Finish alters _mix in place, so it is meant to be called once.
 * Strikes point to the recipe's layers, so the recipe must outlive the synthesiser.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

constexpr float kSampleSeconds = 1.0f / Synthesiser::kSampleRate;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr int kControlBlock = 16;     // samples between two updates of the glides and the envelope
constexpr int kClosingSamples = 160;  // a one-shot fades over these, so that it cannot end in a click

// Rounds off the jump of a saw or square wave, which would otherwise alias.
float JumpCorrection(float phase, float increment) {
    if (phase < increment) {
        // Just after the jump the correction runs from -1 to 0, and just before it from 0 to 1. A
        // saw, which would leap from 1 to -1, thus passes through 0 on both sides.
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t + t + t * t + 1;
    }
    return 0;
}

float Oscillate(Waveform wave, float phase, float increment, std::minstd_rand& random) {
    // A square wave also jumps half a turn later, and this phase places the correction for that
    // second jump.
    const float opposite = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
    switch (wave) {
        case Waveform::Sine: return std::sin(kFullTurn * phase);
        case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw: return 2 * phase - 1 - JumpCorrection(phase, increment);
        case Waveform::Square:
            return (phase < 0.5f ? 1.0f : -1.0f) + JumpCorrection(phase, increment) -
                   JumpCorrection(opposite, increment);
        case Waveform::Noise:
            return static_cast<float>(random()) * (2.0f / static_cast<float>(std::minstd_rand::max())) - 1;
    }
    return 0;
}

// Frequencies glide by equal ratios, which the ear takes for a straight line.
float GlideFrequency(Vec2 range, float progress) { return range.x * std::pow(range.y / range.x, progress); }

float NoteLevel(const SoundLayer& layer, float time) {
    // Render asks for the level one block ahead, which may lie past the end of the note; a
    // negative rest would make pow yield NaN.
    const float left = std::max(layer.duration - time, 0.0f);
    const float rise = std::min(time / layer.attack, 1.0f);
    // With a fade of 3 the level halfway is 0.5 cubed, or 0.125. With 0 it holds until the last
    // `attack` seconds and then falls in a straight line.
    const float fall =
        layer.fade > 0 ? std::pow(left / layer.duration, layer.fade) : std::min(left / layer.attack, 1.0f);
    const float flutter = 1 - layer.tremolo.y * (0.5f - 0.5f * std::cos(kFullTurn * layer.tremolo.x * time));
    return layer.gain * rise * fall * flutter;
}

// A two-pole state-variable filter, which stays stable while its cut-off moves.
class SweptFilter {
public:
    void Tune(float cutOff, float resonance) {
        // The cut-off is limited to 0.45 of the sample rate because the tangent grows without
        // bound towards 0.5.
        _gain = std::tan(0.5f * kFullTurn * std::min(cutOff * kSampleSeconds, 0.45f));
        _damping = std::numbers::sqrt2_v<float> * (1 - resonance);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    // Either call advances the filter's state, so one filter serves one output, once for each
    // sample.
    float High(float input) { return Step(input).x; }
    float Low(float input) { return Step(input).y; }

private:
    Vec2 Step(float input) {
        const float high = (input - (_damping + _gain) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {high, low};
    }

    float _gain = 0;
    float _damping = 0;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};

float PeakOf(const std::vector<float>& samples) {
    // Starts just above 0, so that callers can divide by the peak of a silent mix.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Variations lie at 0, +1, -1, +2, -2 ... steps from the recipe as written.
float VariationTuning(const SoundRecipe& recipe, int variation) {
    // Variation 3 gives 4 / 2 = 2 steps up, and variation 4 gives 5 / 2 = 2 steps down.
    const int steps = (variation + 1) / 2 * (variation % 2 == 1 ? 1 : -1);
    return std::pow(1 + recipe.spread, static_cast<float>(steps));
}

}  // namespace

Synthesiser::Synthesiser(const SoundRecipe& recipe, int variation)
    : _recipe(recipe),
      _random(variation + 1),
      _tuning(VariationTuning(recipe, variation)),
      _mix(static_cast<std::size_t>(std::lround(recipe.length * kSampleRate))) {
    for (const SoundLayer& layer : recipe.layers) {
        const SoundPattern pattern = ParseSoundPattern(layer.notes).value_or(SoundPattern{});
        for (int pass = 0; pass < layer.repeat; ++pass) {
            for (const SoundNote& note : pattern.notes) {
                // In a pattern of 4 steps, the note at step 1 of pass 2 falls on step 9.
                const float start = layer.start + layer.step * static_cast<float>(pass * pattern.steps + note.step);
                _strikes.push_back({&layer, start, note.frequency ? Vec2(*note.frequency) : layer.pitch});
            }
        }
    }
}

bool Synthesiser::Advance(int sampleBudget) {
    while (!_strikes.empty() && sampleBudget > 0) {
        // A strike is rendered whole, so a call may overrun its budget by most of one note, but it
        // makes progress with any positive budget.
        sampleBudget -= Render(_strikes.back());
        _strikes.pop_back();
    }
    return _strikes.empty();
}

std::vector<std::int16_t> Synthesiser::Finish() {
    Advance(std::numeric_limits<int>::max());
    // The order matters: drive comes before the echo, so repeats are not distorted together, and
    // the closing fade comes after it, so the echo's tail is faded too.
    if (_recipe.drive > 0) {
        const float push = _recipe.drive / PeakOf(_mix);
        for (float& sample : _mix) sample = std::tanh(sample * push);
    }
    if (_recipe.echo.y > 0) AddEcho();
    for (int left = 0; !_recipe.loop && left < kClosingSamples; ++left) {
        // Runs backwards from the last sample, which becomes 0. The mix must hold at least
        // kClosingSamples samples.
        _mix.rbegin()[left] *= static_cast<float>(left) / kClosingSamples;
    }

    // The loudest sample is brought to full scale whatever the layers' gains add up to; the
    // recipe's volume is applied at playback.
    const float scale = std::numeric_limits<std::int16_t>::max() / PeakOf(_mix);
    std::vector<std::int16_t> samples(_mix.size());
    std::ranges::transform(_mix, samples.begin(),
                           [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return samples;
}

int Synthesiser::Render(const Strike& strike) {
    const SoundLayer& layer = *strike.layer;
    const int count = static_cast<int>(layer.duration * kSampleRate);
    auto position = static_cast<std::size_t>(std::lround(strike.start * kSampleRate));
    SweptFilter lowPass;
    SweptFilter highPass;
    highPass.Tune(layer.highPass * _tuning, 0);
    float phase = 0;
    float level = 0;

    for (int done = 0; done < count; done += kControlBlock) {
        const float time = static_cast<float>(done) * kSampleSeconds;
        const float progress = time / layer.duration;
        const float wobble = 1 + layer.vibrato.y * std::sin(kFullTurn * layer.vibrato.x * time);
        const float increment =
            std::min(GlideFrequency(strike.pitch, progress) * wobble * _tuning * kSampleSeconds, 0.5f);
        // The level moves in a straight line to its value at the end of the block, which avoids a
        // step at each block.
        const float levelStep = (NoteLevel(layer, time + kControlBlock * kSampleSeconds) - level) / kControlBlock;
        if (layer.lowPass.x > 0) lowPass.Tune(GlideFrequency(layer.lowPass, progress) * _tuning, layer.resonance);

        for (int i = 0; i < kControlBlock; ++i, ++position) {
            // What rings past the end is cut off in a one-shot and wraps round to the start in a
            // loop.
            if (position >= _mix.size()) {
                if (!_recipe.loop) return done;
                position %= _mix.size();
            }
            float sample = Oscillate(layer.wave, phase, increment, _random);
            if (layer.lowPass.x > 0) sample = lowPass.Low(sample);
            if (layer.highPass > 0) sample = highPass.High(sample);
            level += levelStep;
            _mix[position] += sample * level;
            phase += increment;
            // One subtraction is enough, since the increment is at most 0.5.
            if (phase >= 1) phase -= 1;
        }
    }
    return count;
}

// Each repeat feeds the next. A loop starts with the first repeat of its own end.
void Synthesiser::AddEcho() {
    const auto delay = static_cast<std::size_t>(_recipe.echo.x * kSampleRate);
    if (delay == 0 || delay >= _mix.size()) return;
    for (std::size_t i = _recipe.loop ? 0 : delay; i < _mix.size(); ++i) {
        // Going upwards, the source already holds earlier repeats, so a level of 0.5 gives 0.5,
        // 0.25, 0.125. In a loop of 1000 samples with a delay of 300, sample 0 takes from sample
        // 700.
        _mix[i] += _mix[i >= delay ? i - delay : _mix.size() - delay + i] * _recipe.echo.y;
    }
}

}  // namespace Engine
