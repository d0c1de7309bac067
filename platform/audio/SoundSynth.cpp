/*
 * Turns a sound effect's name into 16-bit samples by arithmetic alone. The name selects a recipe,
 * a function returning a list of voices; each voice is rendered in floating point and added into
 * one shared mix, which is then faded at both ends, scaled to a fixed peak and rounded to
 * integers. Oscillator phase, filters and noise are local to one voice's rendering, so voices do
 * not disturb each other and a name gives the same samples each time. The public calls differ in
 * when this work runs: at once, or when a deferred clip asks for its samples.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

enum class Wave { Sine, Square, Triangle, Noise };

// One sounding element of an effect. Times are in seconds from the effect's start; the pitch
// glides exponentially from freqFrom to freqTo over the voice. For noise, the frequency is how
// often a new random value is drawn (44100 gives white noise, lower gives a buzzier grain).
struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;
    double length = 0.1;  // including the release
    // Must be above 0, because Render divides by it to find the glide ratio.
    double freqFrom = 440.0;
    double freqTo = 0.0;  // 0: same as freqFrom
    double attack = 0.004;
    double decay = 0.05;  // time constant of the fall from full level to the sustain level
    double sustain = 0.5;
    double release = 0.03;  // linear fade to silence at the end of the voice
    // A weight relative to the effect's other voices: Finish rescales the whole mix, so raising
    // every gain by the same factor changes nothing.
    double gain = 0.5;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // as a fraction of the frequency
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;  // 0..1
    double lowpassHz = 0.0;     // 0: off
    double highpassHz = 0.0;    // 0: off
    // Two noise voices with the same seed draw the same sequence, so voices that sound together
    // need different seeds to stay independent.
    std::uint32_t seed = 0x2545F491u;
};

// Equal temperament: each semitone multiplies the frequency by 2^(1/12), with note 69 at 440 Hz.
// Note 81 is 12 higher, so it gives 880 Hz.
double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Fixed-seed xorshift: the synthesiser's own noise, so the effects never depend on game state.
class Noise {
  public:
    // Zero is a fixed point of xorshift and would yield the same value for ever, so a zero seed is
    // replaced by 1.
    explicit Noise(std::uint32_t seed) : m_state(seed != 0 ? seed : 1u) {}
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state runs from 1 to 4294967295, so dividing by half of that maximum and subtracting
        // 1 maps it to just above -1 up to exactly 1.
        return static_cast<double>(m_state) / 2147483647.5 - 1.0;
    }

  private:
    std::uint32_t m_state;
};

// One-pole low-pass filter whose output moves a fixed fraction of the way to the input at each
// sample. It carries state from sample to sample, so each signal needs its own instance, fed in
// order.
class OnePole {
  public:
    // The fraction comes from the exponential step response: at 44100 samples per second a 600 Hz
    // cutoff gives 1 - exp(-0.0855), about 0.082. A cutoff of 0 gives 1, which passes the input
    // through unchanged.
    explicit OnePole(double cutoffHz)
        : m_a(cutoffHz > 0.0 ? 1.0 - std::exp(-kTwoPi * cutoffHz / kRate) : 1.0) {}
    double Low(double x) { return m_y += m_a * (x - m_y); }

  private:
    double m_a;
    double m_y = 0.0;
};

// Softens the square's edges so high notes do not alias into hiss.
double PolyBlep(double phase, double step) {
    // Just after the edge: the correction goes from -1 at the edge to 0 one step later. Added to
    // the square's +1, it makes the sample on the edge 0, midway between the two levels.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // Just before the edge, t runs from -1 to 0 and the correction climbs from 0 to +1, lifting
    // the square's -1 towards the same midpoint.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Level at t seconds into the voice: a linear rise to 1, then an exponential approach to the
// sustain level. With attack 0.004, decay 0.05 and sustain 0.5, the level at t = 0.054 is 0.5 +
// 0.5 / e, about 0.68. An attack of 0 skips the rise without dividing by it.
double Envelope(const Voice& v, double t) {
    double level = t < v.attack
                       ? t / v.attack
                       : v.sustain + (1.0 - v.sustain) * std::exp(-(t - v.attack) / v.decay);
    const double untilEnd = v.length - t;
    // The release multiplies whatever level the decay has reached, so it starts without a jump
    // even when the sustain level has not been reached yet.
    if (untilEnd < v.release) level *= std::max(0.0, untilEnd / v.release);
    return level;
}

// Adds the voice to the mix instead of overwriting it, so voices may overlap and come in any
// order. The mix grows to the end of the latest voice, which sets the length of the effect.
void Render(const Voice& v, std::vector<double>& out) {
    const auto first = static_cast<std::size_t>(std::lround(v.start * kRate));
    const auto count = static_cast<std::size_t>(std::lround(v.length * kRate));
    if (out.size() < first + count) out.resize(first + count, 0.0);

    const double freqTo = v.freqTo > 0.0 ? v.freqTo : v.freqFrom;
    // The logarithm of the frequency ratio makes equal times cover equal musical intervals. A
    // glide from 260 to 820 Hz passes about 462 Hz, the geometric mean, at half the length;
    // without a glide the value is 0.
    const double glide = std::log(freqTo / v.freqFrom);
    Noise noise(v.seed);
    double held = noise.Next();
    OnePole lowpass(v.lowpassHz);
    OnePole highpassBase(v.highpassHz);
    double phase = 0.0;

    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double freq = v.freqFrom * std::exp(glide * t / v.length);
        if (v.vibratoDepth > 0.0) freq *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        // The part of a cycle covered by one sample. The cap at 1 keeps a single subtraction below
        // enough to bring the phase back under 1.
        const double step = std::min(freq / kRate, 1.0);

        double x = 0.0;
        switch (v.wave) {
            case Wave::Sine:
                x = std::sin(kTwoPi * phase);
                break;
            case Wave::Triangle:
                x = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::Square:
                // The rising edge lies at phase 0 and the falling one at 0.5. The second
                // correction is therefore looked up half a cycle later and subtracted.
                x = (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) -
                    PolyBlep(std::fmod(phase + 0.5, 1.0), step);
                break;
            case Wave::Noise:
                x = held;
                break;
        }
        // The phase is accumulated instead of being computed from t, so a changing frequency bends
        // the pitch without jumps in the waveform.
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
            // Noise holds its value for a whole cycle. At freqFrom = kRate the step is 1, so each
            // sample draws a new value; at a quarter of that rate each value lasts four samples.
            held = noise.Next();
        }

        if (v.lowpassHz > 0.0) x = lowpass.Low(x);
        // Subtracting the low-passed signal leaves the high part. With both cutoffs set, this
        // works on the output of the low-pass above.
        if (v.highpassHz > 0.0) x -= highpassBase.Low(x);
        double level = v.gain * Envelope(v, t);
        if (v.tremoloDepth > 0.0) {
            // The factor starts at 1 and dips to 1 - tremoloDepth once per tremolo cycle, so
            // tremolo only lowers the level: a depth of 0.6 swings it between 1 and 0.4.
            level *= 1.0 - v.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * v.tremoloHz * t));
        }
        out[first + i] += level * x;
    }
}

// Notes played one after another, `spacing` apart, each shaped like `shape`; the last one rings
// for `lastLength`. The shape's freqTo / freqFrom is kept as every note's glide ratio.
std::vector<Voice> Arpeggio(Voice shape, std::initializer_list<int> notes, double spacing,
                            double lastLength) {
    std::vector<Voice> voices;
    const double start = shape.start;
    std::size_t index = 0;
    for (int note : notes) {
        Voice v = shape;
        v.start = start + spacing * static_cast<double>(index);
        v.freqFrom = Midi(note);
        // A shape with freqFrom 1 and freqTo 1.06 makes each note rise by 6 percent, so note 60
        // goes from about 261.6 to 277.3 Hz. A freqTo of 0 stays 0, which Render reads as no
        // glide.
        v.freqTo = shape.freqTo > 0.0 ? v.freqFrom * (shape.freqTo / shape.freqFrom) : 0.0;
        // Only the last note changes length. The others keep the shape's, and overlap the next
        // note when that is longer than the spacing.
        if (++index == notes.size()) v.length = lastLength;
        voices.push_back(v);
    }
    return voices;
}

void Append(std::vector<Voice>& to, const std::vector<Voice>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// With sustain 0 the notes die away from their attack peak like something struck. The second note
// ends at 0.09 + 0.36 = 0.45 s, which is the effect's length.
std::vector<Voice> PanelSE() {  // soft two-note chime, a fifth apart, each with a quiet octave
    std::vector<Voice> voices;
    for (auto [note, start, length] : {std::tuple{79, 0.0, 0.30}, std::tuple{86, 0.09, 0.36}}) {
        voices.push_back({.start = start,
                          .length = length,
                          .freqFrom = Midi(note),
                          .decay = 0.10,
                          .sustain = 0.0,
                          .release = 0.12,
                          .gain = 0.8});
        voices.push_back({.start = start,
                          .length = length * 0.6,
                          .freqFrom = Midi(note + 12),
                          .decay = 0.04,
                          .sustain = 0.0,
                          .release = 0.06,
                          .gain = 0.2});
    }
    return voices;
}

std::vector<Voice> ButtonSE() {  // short blip with a click on its front
    return {
        {.wave = Wave::Square,
         .length = 0.06,
         .freqFrom = 1200,
         .freqTo = 900,
         .attack = 0.001,
         .decay = 0.02,
         .sustain = 0.3,
         .release = 0.02,
         .gain = 0.6,
         .lowpassHz = 5000},
        {.wave = Wave::Noise,
         .length = 0.008,
         .freqFrom = kRate,
         .attack = 0.0005,
         .decay = 0.002,
         .sustain = 0.0,
         .release = 0.004,
         .gain = 0.4,
         .highpassHz = 2000,
         .seed = 11},
    };
}

// Both voices have the same sweep and start at phase 0, so they stay in step and sound as one
// richer tone.
std::vector<Voice> JumpSE() {  // quick rising sweep
    return {
        {.wave = Wave::Square,
         .length = 0.2,
         .freqFrom = 260,
         .freqTo = 820,
         .attack = 0.003,
         .decay = 0.1,
         .sustain = 0.5,
         .release = 0.06,
         .gain = 0.5,
         .lowpassHz = 3500},
        {.wave = Wave::Triangle,
         .length = 0.2,
         .freqFrom = 260,
         .freqTo = 820,
         .attack = 0.003,
         .decay = 0.1,
         .sustain = 0.5,
         .release = 0.06,
         .gain = 0.5},
    };
}

std::vector<Voice> BoxTouchSE() {  // low thud, a puff of dull noise and a small tick
    return {
        {.length = 0.16,
         .freqFrom = 150,
         .freqTo = 55,
         .attack = 0.002,
         .decay = 0.05,
         .sustain = 0.0,
         .release = 0.05,
         .gain = 1.0},
        {.wave = Wave::Noise,
         .length = 0.05,
         .freqFrom = kRate,
         .attack = 0.001,
         .decay = 0.015,
         .sustain = 0.0,
         .release = 0.02,
         .gain = 0.6,
         .lowpassHz = 600,
         .seed = 7},
        {.wave = Wave::Triangle,
         .length = 0.02,
         .freqFrom = 2400,
         .attack = 0.0005,
         .decay = 0.006,
         .sustain = 0.0,
         .release = 0.01,
         .gain = 0.25},
    };
}

// The squares are 3 Hz apart at the start and 1 Hz apart at the end, so the beating between them
// slows as the pitch falls.
std::vector<Voice> BoxDeadSE() {  // two detuned squares falling with a wobble: a buzzy "fail"
    std::vector<Voice> voices;
    for (auto [from, to, gain] : {std::tuple{440.0, 98.0, 0.5}, std::tuple{443.0, 99.0, 0.35}}) {
        voices.push_back({.wave = Wave::Square,
                          .length = 0.65,
                          .freqFrom = from,
                          .freqTo = to,
                          .attack = 0.005,
                          .decay = 0.3,
                          .sustain = 0.6,
                          .release = 0.2,
                          .gain = gain,
                          .vibratoHz = 9,
                          .vibratoDepth = 0.03,
                          .lowpassHz = 2500});
    }
    return voices;
}

std::vector<Voice> BoxClearSE() {  // bright upward sweep, rising pings and glittering noise
    std::vector<Voice> voices = {
        {.length = 0.35,
         .freqFrom = 700,
         .freqTo = 3200,
         .attack = 0.01,
         .decay = 0.2,
         .sustain = 0.4,
         .release = 0.15,
         .gain = 0.5},
        {.wave = Wave::Noise,
         .length = 0.4,
         .freqFrom = kRate,
         .attack = 0.05,
         .decay = 0.15,
         .sustain = 0.2,
         .release = 0.15,
         .gain = 0.12,
         .tremoloHz = 25,
         .tremoloDepth = 0.6,
         .highpassHz = 6000,
         .seed = 23},
    };
    // freqFrom is only a placeholder here, since Arpeggio sets it for each note. The fifth ping
    // starts at 0.16 s and ends at 0.41 s, just after the two voices above.
    Append(voices, Arpeggio({.length = 0.25,
                             .freqFrom = 1,
                             .attack = 0.002,
                             .decay = 0.06,
                             .sustain = 0.0,
                             .release = 0.1,
                             .gain = 0.35},
                            {84, 88, 91, 96, 100}, 0.04, 0.25));
    return voices;
}

// The first note's release begins at 0.065 s, exactly when the other two voices enter, so the
// notes cross over with no gap. Changing that note's length means moving both starts.
std::vector<Voice> DiaSE() {  // the classic two-step coin ping
    return {
        {.wave = Wave::Square,
         .length = 0.075,
         .freqFrom = Midi(83),
         .attack = 0.002,
         .decay = 0.05,
         .sustain = 0.8,
         .release = 0.01,
         .gain = 0.4,
         .lowpassHz = 6000},
        {.wave = Wave::Square,
         .start = 0.065,
         .length = 0.35,
         .freqFrom = Midi(88),
         .attack = 0.002,
         .decay = 0.12,
         .sustain = 0.0,
         .release = 0.1,
         .gain = 0.4,
         .lowpassHz = 6000},
        {.start = 0.065,
         .length = 0.2,
         .freqFrom = Midi(100),
         .attack = 0.002,
         .decay = 0.05,
         .sustain = 0.0,
         .release = 0.08,
         .gain = 0.15},
    };
}

// Vibrato depth is a fraction of the current pitch, so the warble narrows as the zap falls: about
// 120 Hz either way at 2400 Hz, but 9 Hz at 180 Hz.
std::vector<Voice> LineLaserSE() {  // fast falling zap with a fast warble
    return {
        {.wave = Wave::Square,
         .length = 0.28,
         .freqFrom = 2400,
         .freqTo = 180,
         .attack = 0.002,
         .decay = 0.1,
         .sustain = 0.5,
         .release = 0.08,
         .gain = 0.5,
         .vibratoHz = 40,
         .vibratoDepth = 0.05,
         .lowpassHz = 7000},
        {.length = 0.28,
         .freqFrom = 1800,
         .freqTo = 140,
         .attack = 0.002,
         .decay = 0.1,
         .sustain = 0.5,
         .release = 0.08,
         .gain = 0.4},
    };
}

std::vector<Voice> MatchboxSE() {  // happy major arpeggio up to the octave
    const Voice shape{.wave = Wave::Triangle,
                      .length = 0.12,
                      .freqFrom = 1,
                      .attack = 0.003,
                      .decay = 0.08,
                      .sustain = 0.4,
                      .release = 0.05,
                      .gain = 0.7};
    std::vector<Voice> voices = Arpeggio(shape, {72, 76, 79, 84}, 0.075, 0.35);
    // A quieter square copy of the same notes at the same times adds overtones to the triangle.
    // Notes and spacing must match the call above, or the layers drift apart.
    Voice colour = shape;
    colour.wave = Wave::Square;
    colour.gain = 0.15;
    colour.lowpassHz = 3000;
    Append(voices, Arpeggio(colour, {72, 76, 79, 84}, 0.075, 0.35));
    return voices;
}

std::vector<Voice> ItmesOnSE() {  // stepped climb over a warbling rising sweep
    std::vector<Voice> voices = {
        {.wave = Wave::Triangle,
         .length = 0.42,
         .freqFrom = 130,
         .freqTo = 1050,
         .attack = 0.02,
         .decay = 0.2,
         .sustain = 0.6,
         .release = 0.1,
         .gain = 0.35,
         .tremoloHz = 16,
         .tremoloDepth = 0.3},
    };
    // The seventh note starts at 6 * 0.055 = 0.33 s and ends at 0.40 s, inside the 0.42 s sweep.
    Append(voices, Arpeggio({.wave = Wave::Square,
                             .length = 0.07,
                             .freqFrom = 1,
                             .freqTo = 1.06,
                             .attack = 0.002,
                             .decay = 0.03,
                             .sustain = 0.6,
                             .release = 0.02,
                             .gain = 0.45,
                             .lowpassHz = 4000},
                            {60, 64, 67, 72, 76, 79, 84}, 0.055, 0.07));
    return voices;
}

std::vector<Voice> BonuslineSE() {  // a shimmering major chord, notes fanning in
    std::vector<Voice> voices;
    double start = 0.0;
    for (int note : {81, 85, 88, 93}) {
        voices.push_back({.start = start,
                          .length = 0.65,
                          .freqFrom = Midi(note),
                          .attack = 0.03,
                          .decay = 0.25,
                          .sustain = 0.35,
                          .release = 0.2,
                          .gain = 0.4,
                          .vibratoHz = 6,
                          .vibratoDepth = 0.006,
                          .tremoloHz = 11,
                          .tremoloDepth = 0.5});
        // Staggering the entries by 20 ms puts the fourth note at 0.06 s, so the effect lasts 0.71
        // s.
        start += 0.02;
    }
    voices.push_back({.wave = Wave::Noise,
                      .length = 0.5,
                      .freqFrom = kRate,
                      .attack = 0.05,
                      .decay = 0.2,
                      .sustain = 0.3,
                      .release = 0.15,
                      .gain = 0.06,
                      .tremoloHz = 22,
                      .tremoloDepth = 0.7,
                      .highpassHz = 7000,
                      .seed = 31});
    return voices;
}

std::vector<Voice> DoublebonusSE() {  // two fanfare phrases, the second a step higher and held
    std::vector<Voice> voices;
    for (Wave wave : {Wave::Square, Wave::Triangle}) {
        const bool square = wave == Wave::Square;
        Voice shape{.wave = wave,
                    .length = 0.1,
                    .freqFrom = 1,
                    .attack = 0.003,
                    .decay = 0.06,
                    .sustain = 0.5,
                    .release = 0.04,
                    .gain = square ? 0.35 : 0.5,
                    .lowpassHz = square ? 3500.0 : 0.0};
        Append(voices, Arpeggio(shape, {67, 72, 76, 79}, 0.06, 0.1));
        // Arpeggio counts from the shape's start, so this moves the whole second phrase. The first
        // ends at 0.18 + 0.1 = 0.28 s, which leaves a 20 ms gap; the second ends at 0.48 + 0.28 =
        // 0.76 s.
        shape.start = 0.3;
        Append(voices, Arpeggio(shape, {72, 76, 79, 84}, 0.06, 0.28));
    }
    return voices;
}

// Holds a function pointer instead of the voices, so the table can be constexpr and the voices are
// built only when an effect is rendered.
struct Effect {
    std::string_view name;
    std::vector<Voice> (*recipe)();
};

// The order here is the order Names reports. Names must be unique, because Find stops at the first
// match.
constexpr std::array kEffects{
    Effect{"panelSE", PanelSE},
    Effect{"buttonSE", ButtonSE},
    Effect{"jumpSE", JumpSE},
    Effect{"boxTouchSE", BoxTouchSE},
    Effect{"boxDeadSE", BoxDeadSE},
    Effect{"boxClearSE", BoxClearSE},
    Effect{"diaSE", DiaSE},
    Effect{"lineLaserSE", LineLaserSE},
    Effect{"matchboxSE", MatchboxSE},
    Effect{"itmesOnSE", ItmesOnSE},
    Effect{"bonuslineSE", BonuslineSE},
    Effect{"doublebonusSE", DoublebonusSE},
};

// Fades the very ends, so no effect can start or stop on a click, then scales to the common peak.
std::vector<std::int16_t> Finish(std::vector<double> mix) {
    const auto fadeIn = static_cast<std::size_t>(0.003 * kRate);
    const auto fadeOut = static_cast<std::size_t>(0.008 * kRate);
    double peak = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const std::size_t fromEnd = mix.size() - 1 - i;
        // A raised-cosine ramp: 0 at the first sample, 0.5 halfway and 1 at the end of the fade.
        // The fade-out below mirrors it, so the last sample is 0 too.
        if (i < fadeIn) mix[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
        if (fromEnd < fadeOut) mix[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / fadeOut);
        // The peak is measured after the fades; otherwise a loud sample that a fade reduces would
        // leave the result below the target level.
        peak = std::max(peak, std::abs(mix[i]));
    }
    // -6 dBFS is a factor of about 0.501, so the loudest sample ends up near 16422. An all-zero or
    // empty mix has peak 0 and is scaled by 0 instead of dividing by it.
    const double scale = peak > 0.0 ? std::pow(10.0, SoundSynth::kPeakDbfs / 20.0) / peak : 0.0;
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767.0));
    }
    return samples;
}

}  // namespace

namespace {

// The returned reference points into the constant table, so it stays valid for the whole run.
const Effect& Find(std::string_view name) {
    const auto effect = std::find_if(kEffects.begin(), kEffects.end(),
                                     [name](const Effect& e) { return e.name == name; });
    if (effect == kEffects.end()) {
        throw std::invalid_argument("SoundSynth: no sound effect named '" + std::string(name) +
                                    "'");
    }
    return *effect;
}

std::vector<std::int16_t> Synthesise(const Effect& effect) {
    std::vector<double> mix;
    for (const Voice& voice : effect.recipe()) Render(voice, mix);
    return Finish(std::move(mix));
}

}  // namespace

AudioClip SoundSynth::Make(std::string_view name) {
    return AudioClip(std::string(name), 1, Synthesise(Find(name)));
}

AudioClip SoundSynth::Recipe(std::string_view name) {
    const Effect& effect = Find(name);
    // The lookup has already happened, so an unknown name throws here and not at first playback.
    // The closure may hold a reference because the table entry outlives any clip, and it does not
    // depend on the caller's name buffer.
    return AudioClip::Deferred(std::string(name), 1, [&effect] { return Synthesise(effect); });
}

std::span<const std::string_view> SoundSynth::Names() {
    // Built once, on the first call. Being static, it keeps the returned span valid after the
    // function returns.
    static const auto names = [] {
        std::array<std::string_view, kEffects.size()> all{};
        std::transform(kEffects.begin(), kEffects.end(), all.begin(),
                       [](const Effect& e) { return e.name; });
        return all;
    }();
    return names;
}

}  // namespace engine
