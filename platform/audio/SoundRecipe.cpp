/*
 * Synthesises a sound from its layers. StepsOf turns a layer into a row of chords, AddNote mixes
 * each pitch into a shared buffer at its start time, and Synthesize finally squeezes the sum into
 * range. Members checks a recipe as it is read, and the arithmetic relies on those checks, since
 * it divides by `hz` and `attack`.
 */
#include "platform/audio/SoundRecipe.h"

#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/storage/JsonRecord.h"

namespace {

constexpr float Rate = AudioClip::SampleRate;
// Even a held note fades over this long, or it would end in a click.
constexpr float ShortestRelease = 0.02f;

/// 0 for a name that is no note.
float PitchOf(std::string_view note) {
    // A letter's place in the string is its semitone above C: D is 2, F is 5, A is 9. The dots
    // stand where the sharps fall.
    const std::size_t semitone = std::string_view("C.D.EF.G.A.B").find(note.empty() ? '?' : note.front());
    const bool isSharp = note.size() == 3 && note[1] == '#';
    // Any other length gives -1, which the range test turns away along with a last character that
    // is no digit.
    const int octave = note.size() == 2 || isSharp ? note.back() - '0' : -1;
    if (semitone == std::string_view::npos || octave < 0 || octave > 8) return 0;
    // A4 comes to 440 exactly; C4 is 9 semitones lower, about 261.6.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + isSharp - 9) / 12.0f);
}

/// The pitches that start at each step.
std::vector<std::vector<float>> StepsOf(const SoundLayer& layer) {
    if (layer.notes.empty()) return {{layer.hz}};
    std::vector<std::vector<float>> steps;
    std::istringstream words(layer.notes);
    for (std::string word; words >> word;) {
        std::vector<float>& chord = steps.emplace_back();
        // A rest becomes a chord with no pitches, which still takes up its step. "C4 E4+G4 -"
        // gives steps of one, two and no pitches.
        std::istringstream notes(word == "-" ? "" : word);
        for (std::string note; std::getline(notes, note, '+');) chord.push_back(PitchOf(note));
    }
    return steps;
}

// Takes whole cycles, not radians, so multiplying `turns` gives a partial.
float Sine(float turns) {
    return std::sin(2 * Math::Pi * turns);
}

// A few partials each: the true shapes would be harsh, and alias at this sample rate.
float ToneAt(Waveform wave, float turns, float progress) {
    switch (wave) {
        case Waveform::Triangle: return 0.9f * Sine(turns) - 0.1f * Sine(3 * turns);
        case Waveform::Square: return 0.85f * Sine(turns) + 0.28f * Sine(3 * turns) + 0.14f * Sine(5 * turns);
        case Waveform::Saw:
            return 0.6f * Sine(turns) + 0.3f * Sine(2 * turns) + 0.2f * Sine(3 * turns) + 0.12f * Sine(4 * turns);
        // The second partial is no whole multiple of the first, which sounds metallic, and it
        // fades sooner: halfway through, its share is down from 0.3 to about 0.04.
        case Waveform::Bell: return 0.7f * Sine(turns) + 0.3f * std::pow(1 - progress, 3.0f) * Sine(2.76f * turns);
        default: return Sine(turns);
    }
}

/// White noise through a band-pass filter.
class NoiseBand {
public:
    explicit NoiseBand(RandomStream& random) : _random(random) {}

    float Next(float centreHz) {
        // The cap keeps the filter stable; it is reached at about 3509 Hz, and higher centres
        // sound like that one.
        const float tuning = std::min(2 * Math::Pi * centreHz / Rate, 1.0f);
        _low += tuning * _band;
        _band += tuning * (_random.Range(-1.0f, 1.0f) - _low - _band);
        // A low centre lets less of the noise through, so this evens out the loudness.
        return _band * 0.7f / std::sqrt(tuning);
    }

private:
    RandomStream& _random;
    float _low = 0;
    float _band = 0;
};

void AddNote(std::vector<float>& samples, const SoundLayer& layer, float start, float pitch, RandomStream& random) {
    NoiseBand noise(random);
    // In octaves, so it acts as a ratio: `hz` 440 and `toHz` 880 give 1, and a note at 220 then
    // slides to 440.
    const float slide = layer.toHz > 0 ? std::log2(layer.toHz / layer.hz) : 0;
    const auto first = static_cast<std::size_t>(start * Rate);
    // The phase is summed sample by sample because the pitch may change; time multiplied by the
    // current pitch would jump. A double keeps the sum exact over long notes.
    double turns = 0;
    for (int i = 0; i < layer.length * Rate; ++i) {
        const float time = i / Rate;
        const float progress = time / layer.length;
        const float wobble = layer.vibrato > 0 || layer.tremolo > 0 ? Sine(time * layer.wobbleHz) : 0;
        const float hz = pitch * std::exp2(slide * progress) * (1 + layer.vibrato * wobble);
        turns += hz / Rate;
        // The lowest of attack, release and 1 wins, so a note shorter than the two together never
        // reaches full level. Tremolo only takes volume away, by at most its own amount.
        const float envelope = std::min({time / layer.attack, (layer.length - time) / ShortestRelease, 1.0f}) *
                               std::pow(1 - progress, layer.decay) * (1 - layer.tremolo * (wobble + 1) / 2);
        const float tone =
            layer.wave == Waveform::Noise ? noise.Next(hz) : ToneAt(layer.wave, static_cast<float>(turns), progress);
        // Wrapping brings a loop's tail round to its start.
        samples[(first + i) % samples.size()] += layer.volume * envelope * tone;
    }
}

} // namespace

void SoundLayer::Members(JsonMembers& member) {
    member("wave", wave);
    member("volume", volume);
    member("start", start);
    member("length", length);
    member("attack", attack);
    member("decay", decay);
    member("hz", hz);
    member("toHz", toHz);
    member("vibrato", vibrato);
    member("tremolo", tremolo);
    member("wobbleHz", wobbleHz);
    member("notes", notes);
    member("step", step);
    member("repeat", repeat);
    member.Check("start", start >= 0 && step >= 0, "and step must not be negative");
    member.Check("length", length > 0 && attack > 0 && hz > 0 && repeat > 0, "attack, hz and repeat must be positive");
    // PitchOf marks an unreadable note with 0. Rests pass, having no pitches to test.
    for (const auto& chord : StepsOf(*this))
        member.Check("notes", !Contains(chord, 0.0f), "holds something that is no note");
}

void SoundRecipe::Members(JsonMembers& member) {
    member("loopSeconds", loopSeconds);
    member("layers", layers);
    member.Check("layers", !layers.empty(), "must not be empty");
}

float SoundRecipe::Seconds() const {
    if (loopSeconds > 0) return loopSeconds;
    float seconds = 0;
    for (const SoundLayer& layer : layers) {
        // The last note's start plus its length: 3 steps repeated twice, 0.1 apart and 0.2 long,
        // last 5 * 0.1 + 0.2 = 0.7 seconds.
        seconds =
            std::max(seconds, layer.start + (Count(StepsOf(layer)) * layer.repeat - 1) * layer.step + layer.length);
    }
    return seconds;
}

std::vector<float> SoundRecipe::Synthesize() const {
    // The extra sample makes up for rounding down and keeps the buffer from being empty, as
    // AddNote divides by its size.
    std::vector<float> samples(static_cast<std::size_t>(Seconds() * Rate) + 1);
    RandomStream random;
    for (const SoundLayer& layer : layers) {
        const auto steps = StepsOf(layer);
        // Repeats play the whole row again, not each note in turn.
        for (int i = 0; i < Count(steps) * layer.repeat; ++i) {
            for (float pitch : steps[i % steps.size()])
                AddNote(samples, layer, layer.start + i * layer.step, pitch, random);
        }
    }
    // Rounds off the peaks where layers pile up.
    for (float& sample : samples) sample = std::tanh(sample);
    return samples;
}
