// Synthesises the game's sound set: make_sounds OUT_DIR writes one 16-bit mono WAV per player
// of the sound manager (lists as name_1, name_2, ...) and the looping background tune.
// Everything is built from oscillators, noise and envelopes, so the set is our own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Samples per second for the whole set: it turns seconds into sample counts, drives the
// oscillators and filters, and goes into each WAV header.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// One generator with a fixed seed feeds all the noise, so a rerun gives the same files. Its state
// carries over from sound to sound: adding, moving or lengthening a noisy sound changes the noise
// in those made after it.
std::mt19937 noiseSeed(7);
float Noise() { return std::uniform_real_distribution<float>(-1.f, 1.f)(noiseSeed); }

// The length is rounded down to whole samples: 0.25 s gives 11025. Most sounds start from such a
// buffer and mix their parts in.
Buffer Silence(double seconds) { return Buffer(size_t(seconds * kRate), 0.f); }

// Adds `src` into `dst` at `at` seconds; with `wrap`, what runs past the end comes in at the
// start (a loop's tails).
void Mix(Buffer& dst, const Buffer& src, double at, float gain = 1, bool wrap = false) {
    // The destination never grows. Its length decides the sound's length, so callers size it to
    // hold their latest part.
    const size_t start = size_t(at * kRate);
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = start + i;
        if (j >= dst.size()) {
            if (!wrap) break;
            // The remainder also copes with a source longer than the loop, which then goes round
            // more than once. A wrapping destination must not be empty.
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

enum class Wave { Sine, Triangle, Square, Saw };

// `phase` counts cycles, not radians, and just its fractional part matters, so callers may let it
// grow. Sine, triangle and saw span -1 to 1; the square stays at 0.6 because its flat tops sound
// louder at the same height.
float Osc(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return float(std::sin(2 * kPi * p));
        case Wave::Triangle:
            return float(4 * std::abs(p - 0.5) - 1);
        case Wave::Square:
            return p < 0.5 ? 0.6f : -0.6f;
        case Wave::Saw:
            return float(2 * p - 1);
    }
    return 0;
}

// A tone gliding from `f0` to `f1` (exponentially), with an attack and an exponential decay.
struct Tone {
    // The order of these fields is part of the interface: the sounds below fill them by position,
    // as in {1500, 900, 0.06, 0.001, 0.018, Wave::Sine}. All the fields here but the two pitches
    // are in seconds, and `decay` is the time to fall to about 37%, not the length.
    double f0 = 440, f1 = 440, seconds = 0.2, attack = 0.005, decay = 0.1;
    Wave wave = Wave::Sine;
    double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
};

Buffer Render(const Tone& t) {
    Buffer out = Silence(t.seconds);
    // Phase is summed sample by sample instead of computed as pitch times time, so a glide or
    // vibrato bends the pitch without jumps in the waveform.
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) / kRate;
        const double k = time / t.seconds;
        // Equal times give equal musical intervals: from 1500 to 900 Hz the halfway pitch is about
        // 1162, not 1200. Both pitches must be above zero.
        double f = t.f0 * std::pow(t.f1 / t.f0, k);
        if (t.vibratoDepth > 0) f *= 1 + t.vibratoDepth * std::sin(2 * kPi * t.vibratoHz * time);
        phase += f / kRate;
        // The rise is linear and multiplies a decay that already runs from time 0, so a long
        // attack with a short decay never reaches full height.
        const double env = std::min(1.0, time / t.attack) * std::exp(-time / t.decay);
        const double fade = std::min(1.0, (t.seconds - time) / 0.004);  // no click at the end
        out[i] = float(Osc(t.wave, phase) * env * fade);
    }
    return out;
}

// One-pole low-pass at `hz`.
void LowPass(Buffer& b, double hz) {
    // Share of the way the output moves towards the input at each sample: 1100 Hz gives about
    // 0.145. A higher cutoff brings it nearer to 1 and lets more through.
    const double a = 1 - std::exp(-2 * kPi * hz / kRate);
    // The filter starts from silence, so the first samples are a settling stretch. That is
    // harmless in a one-shot sound but audible at the seam of a loop, which is why some loops
    // below are filtered over two rounds.
    double y = 0;
    for (float& s : b) s = float(y += a * (s - y));
}

// Subtracts the low-passed part from the signal. The copy is needed because LowPass works in
// place.
void HighPass(Buffer& b, double hz) {
    Buffer low = b;
    LowPass(low, hz);
    for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

// Noise shaped by an attack and a decay, band-limited between `lowHz` and `highHz`.
Buffer NoiseBurst(double seconds, double attack, double decay, double lowHz, double highHz) {
    Buffer out = Silence(seconds);
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) / kRate;
        out[i] = float(Noise() * std::min(1.0, time / attack) * std::exp(-time / decay) *
                       std::min(1.0, (seconds - time) / 0.004));
    }
    // Two passes make the upper cut steeper than one would; the lower edge gets a single, gentler
    // pass.
    LowPass(out, highHz);
    LowPass(out, highHz);
    HighPass(out, lowHz);
    return out;
}

// Scales the loudest sample to `peak`, so the gains inside a sound set just the balance of its
// parts and their sum may pass 1 on the way. A silent buffer is left alone, which avoids dividing
// by zero.
void Normalize(Buffer& b, float peak) {
    float top = 0;
    for (float s : b) top = std::max(top, std::abs(s));
    if (top > 0)
        for (float& s : b) s *= peak / top;
}

// A loop's end blended into its start, so it repeats without a seam.
Buffer Loop(Buffer b, double blendSeconds) {
    // The result is shorter by the blend: 1.2 s with a 0.2 s blend loops every 1.0 s. The input
    // must be at least twice as long as the blend.
    const size_t blend = size_t(blendSeconds * kRate);
    Buffer out(b.begin(), b.end() - long(blend));
    // At i = 0 the output is wholly the sample that followed the last one kept, so the jump from
    // end to start continues the original signal. The weight then moves over to the real start.
    for (size_t i = 0; i < blend; ++i) {
        const float w = float(i) / float(blend);
        out[i] = out[i] * w + b[out.size() + i] * (1 - w);
    }
    return out;
}

// Equal temperament counted from A4: 0 is 440 Hz, 3 is C5 at about 523 Hz, 12 is 880 Hz, and
// negative numbers go down.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A soft mallet note: a sine with a quieter octave and a quick bell-like partial.
Buffer Mallet(double f, double seconds, double decay) {
    // The upper partials die sooner than the base tone, at a half and at 0.15 of its decay, so the
    // strike is bright and the ring is plain. 3.01 instead of 3 puts the top one slightly out of
    // tune, as in a struck bar.
    Buffer b = Render({f, f, seconds, 0.004, decay, Wave::Sine});
    Mix(b, Render({2 * f, 2 * f, seconds, 0.002, decay * 0.5, Wave::Sine}), 0, 0.35f);
    Mix(b, Render({3.01 * f, 3.01 * f, seconds, 0.001, decay * 0.15, Wave::Sine}), 0, 0.2f);
    return b;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // Numbers are written as they lie in memory, while WAV wants the low byte first, so this
    // relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = uint32_t(b.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block: 16 bytes long, plain PCM, one channel, the rate, bytes per second, 2 bytes
    // per sample frame and 16 bits per sample. A change to stereo or another depth must touch all
    // of the dependent fields and `bytes`.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes before the conversion because a value beyond 16 bits would wrap round to the
    // opposite sign. Full scale is 32767 both ways, so -1 becomes -32767.
    for (float s : b) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
    return bool(out);
}

// --- The set ------------------------------------------------------------------------------------

Buffer Click() {
    Buffer b = Render({1500, 900, 0.06, 0.001, 0.018, Wave::Sine});
    Mix(b, NoiseBurst(0.01, 0.0005, 0.002, 2000, 8000), 0, 0.3f);
    return b;
}

Buffer Cancel() {
    // The second note starts at 0.07 and lasts 0.14 s, so 0.22 s holds it to its end. The step
    // from 7 down to 2 makes the sound fall.
    Buffer b = Silence(0.22);
    Mix(b, Mallet(Note(7), 0.12, 0.05), 0);
    Mix(b, Mallet(Note(2), 0.14, 0.06), 0.07);
    return b;
}

Buffer Retry() {
    Buffer b = NoiseBurst(0.2, 0.08, 0.05, 800, 5000);
    // Softens the swish alone; the two notes are mixed in afterwards and keep their brightness.
    LowPass(b, 3000);
    Mix(b, Mallet(Note(3), 0.12, 0.05), 0.08, 2.f);
    Mix(b, Mallet(Note(10), 0.16, 0.07), 0.13, 2.f);
    return b;
}

Buffer Jingle() {
    // C E G, C' over a bright chord, then a sparkle.
    Buffer b = Silence(1.7);
    // Semitones from A4, played 0.11 s apart. The chord below enters at 0.44, just where a fifth
    // note would fall, and ends at 1.64 within the 1.7 s buffer.
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) Mix(b, Mallet(Note(notes[i]), 0.5, i == 3 ? 0.5 : 0.16), 0.11 * i);
    for (int n : {3, 7, 10, 15, 19}) Mix(b, Render({Note(n), Note(n), 1.2, 0.02, 0.45, Wave::Triangle}), 0.44, 0.25f);
    for (int i = 0; i < 6; ++i)
        Mix(b, Render({Note(27 + 2 * i), Note(27 + 2 * i), 0.15, 0.002, 0.04, Wave::Sine}), 0.5 + 0.05 * i, 0.25f);
    return b;
}

Buffer Failed() {
    // A gentle wah-wah down: the level is lost, not the game.
    Buffer b = Silence(1.4);
    const int notes[] = {-2, -3, -4};
    // Notes start every 0.25 s but last 0.3 s, so each runs slightly into the next. The last,
    // wavering one starts at 0.75 and ends exactly with the buffer at 1.4 s.
    for (int i = 0; i < 3; ++i) {
        Buffer n = Render({Note(notes[i]), Note(notes[i]), 0.3, 0.02, 0.25, Wave::Saw});
        LowPass(n, 900);
        Mix(b, n, 0.25 * i);
    }
    Buffer last = Render({Note(-5), Note(-6), 0.65, 0.02, 0.5, Wave::Saw, 5, 0.012});
    LowPass(last, 800);
    Mix(b, last, 0.75);
    return b;
}

Buffer Bubble(double f0, double f1, double seconds) {
    return Render({f0, f1, seconds, 0.003, seconds * 0.5, Wave::Sine});
}

Buffer WaterExit() {
    Buffer b = NoiseBurst(0.5, 0.01, 0.15, 300, 2500);
    // Each bubble is higher and later than the one before: the first glides from 400 to 900 Hz at
    // 0.04 s, the fifth from 880 to 1500 Hz at 0.28 s.
    for (int i = 0; i < 5; ++i) Mix(b, Bubble(400 + 120 * i, 900 + 150 * i, 0.07), 0.04 + 0.06 * i, 1.5f);
    return b;
}

Buffer Squeak() {
    Buffer b = Silence(0.25);
    Mix(b, Render({1800, 2900, 0.08, 0.005, 0.05, Wave::Sine}), 0);
    Mix(b, Render({2000, 3200, 0.09, 0.005, 0.06, Wave::Sine}), 0.11);
    return b;
}

Buffer Cannon() {
    Buffer b = Render({150, 45, 0.35, 0.002, 0.12, Wave::Sine});
    Mix(b, NoiseBurst(0.3, 0.001, 0.05, 80, 1800), 0, 0.8f);
    return b;
}

// Both decays follow the length, so the 1.2 s bomb and the 0.9 s rocket explosion are one sound at
// two sizes.
Buffer Boom(double seconds) {
    Buffer b = NoiseBurst(seconds, 0.003, seconds * 0.3, 40, 900);
    Mix(b, Render({90, 35, seconds, 0.002, seconds * 0.35, Wave::Sine}), 0, 0.7f);
    return b;
}

Buffer RocketLaunch() {
    Buffer b = Silence(0.7);
    for (size_t i = 0; i < b.size(); ++i) b[i] = Noise();
    // The filter opens as the rocket takes off.
    double y = 0;
    // LowPass has a fixed cutoff, so the same filter is written out here with its coefficient
    // worked out anew for each sample: 300 Hz at the start, 1800 halfway, 3300 at the end.
    for (size_t i = 0; i < b.size(); ++i) {
        const double k = double(i) / double(b.size());
        const double a = 1 - std::exp(-2 * kPi * (300 + 3000 * k) / kRate);
        y += a * (b[i] - y);
        // The level rises over the first eighth, then sinks slowly to 0.6. It is applied to the
        // output and not to `y`, so the filter's state stays free of it.
        b[i] = float(y * std::min(1.0, k * 8) * (1 - 0.4 * k));
    }
    Mix(b, Render({200, 600, 0.6, 0.05, 0.4, Wave::Triangle}), 0, 0.2f);
    return b;
}

Buffer Thrust() {
    Buffer b = Silence(1.2);
    // The wobble runs at 9 Hz, and the loop is 1.0 s long after blending, so it repeats after 9
    // whole swings.
    for (size_t i = 0; i < b.size(); ++i) b[i] = Noise() * float(1 + 0.15 * std::sin(2 * kPi * 9 * double(i) / kRate));
    LowPass(b, 1400);
    HighPass(b, 120);
    return Loop(b, 0.2);
}

Buffer ThrustTail() {
    // Uses the band limits of the thrust loop, 120 to 1400 Hz, so it sounds like the same engine
    // dying away.
    Buffer b = NoiseBurst(0.6, 0.002, 0.18, 120, 1400);
    return b;
}

Buffer Buzz(double seconds, double f0, double f1, double decay) {
    Buffer b = Render({f0, f1, seconds, 0.02, decay, Wave::Saw, 23, 0.03});
    LowPass(b, 1600);
    return b;
}

Buffer BeeIdle() {
    // Whole cycles of the hum (180 Hz) and of its wobble (4 Hz) in one second: a seamless loop.
    Buffer b = Silence(1.0);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        phase += 180 * (1 + 0.02 * std::sin(2 * kPi * 4 * t)) / kRate;
        b[i] = Osc(Wave::Saw, phase) * float(0.75 + 0.25 * std::sin(2 * kPi * 2 * t));
    }
    // Filtered twice around the loop, so the filter state has settled at the seam.
    Buffer twice(b);
    twice.insert(twice.end(), b.begin(), b.end());
    LowPass(twice, 1100);
    LowPass(twice, 1100);
    // Only the second round is kept: its filter starts in the state the first round ended with,
    // which is also the state at its own end.
    return Buffer(twice.begin() + long(b.size()), twice.end());
}

Buffer Teleport() {
    Buffer b = Render({300, 1800, 0.45, 0.01, 0.3, Wave::Sine, 18, 0.04});
    Mix(b, Render({600, 3600, 0.45, 0.01, 0.2, Wave::Triangle}), 0, 0.3f);
    return b;
}

Buffer Boing() {
    Buffer b = Silence(0.45);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // Starts at 480 Hz, drops quickly towards 220, and wobbles 11 times a second around it
        // while the wobble itself fades.
        const double f = 220 + 260 * std::exp(-t / 0.06) + 40 * std::sin(2 * kPi * 11 * t) * std::exp(-t / 0.2);
        phase += f / kRate;
        b[i] = float(Osc(Wave::Sine, phase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.14));
    }
    return b;
}

Buffer WaterAmb() {
    Buffer b = Silence(4.5);
    for (float& s : b) s = Noise() * 0.25f;
    LowPass(b, 500);
    LowPass(b, 500);
    // Bubbles have their own generator, so their times and pitches stay put whatever noise was
    // drawn before. The latest can start at 4.3 s and lasts 0.06, which fits the 4.5 s buffer.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> at(0, 4.3), pitch(250, 700);
    for (int i = 0; i < 14; ++i) {
        // Drawn in its own statement to fix the order, pitch first and time second; two draws
        // among the arguments of one call could run in either order.
        const double f = pitch(rng);
        Mix(b, Bubble(f, f * 1.8, 0.06), at(rng), 0.08f);
    }
    return Loop(b, 0.5);
}

Buffer Splash() {
    Buffer b = NoiseBurst(0.6, 0.003, 0.12, 400, 5000);
    for (int i = 0; i < 4; ++i) Mix(b, Bubble(300 + 90 * i, 800 + 120 * i, 0.08), 0.08 + 0.07 * i, 0.8f);
    return b;
}

Buffer Pop() { return Render({500, 1500, 0.05, 0.001, 0.015, Wave::Sine}); }

Buffer DrawScratch() {
    // A felt pen on paper: band-limited noise with a soft stroke rhythm.
    Buffer b = Silence(1.0);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        b[i] = Noise() * float(0.6 + 0.4 * std::sin(2 * kPi * 6 * t));
    }
    // The same two-round filtering as the bee's hum. The stroke rhythm makes 6 whole swings in the
    // second, so it meets itself at the seam too.
    Buffer twice(b);
    twice.insert(twice.end(), b.begin(), b.end());
    LowPass(twice, 3500);
    HighPass(twice, 1200);
    return Buffer(twice.begin() + long(b.size()), twice.end());
}

Buffer GachaOpen() {
    Buffer b = Silence(0.8);
    // Eight notes climbing by whole tones, from 3 to 17. The last starts at 0.42 s and is over by
    // 0.67.
    for (int i = 0; i < 8; ++i) Mix(b, Mallet(Note(3 + 2 * i), 0.25, 0.08), 0.06 * i, 0.8f);
    return b;
}

Buffer Tick() {
    Buffer b = Render({2600, 2200, 0.03, 0.0005, 0.008, Wave::Triangle});
    Mix(b, NoiseBurst(0.01, 0.0005, 0.002, 3000, 9000), 0, 0.4f);
    return b;
}

Buffer Fanfare() {
    Buffer b = Silence(1.3);
    Mix(b, Mallet(Note(10), 0.2, 0.08), 0);
    Mix(b, Mallet(Note(10), 0.2, 0.08), 0.12);
    for (int n : {15, 19, 22, 27}) Mix(b, Render({Note(n), Note(n), 1.0, 0.01, 0.35, Wave::Triangle}), 0.26, 0.35f);
    Mix(b, Mallet(Note(27), 0.8, 0.3), 0.26);
    return b;
}

Buffer Coin() {
    Buffer b = Silence(0.4);
    Mix(b, Render({Note(14), Note(14), 0.08, 0.001, 0.05, Wave::Square}), 0, 0.5f);
    Mix(b, Render({Note(19), Note(19), 0.3, 0.001, 0.12, Wave::Square}), 0.07, 0.5f);
    // Takes the harsh edge off the square waves once both notes are in.
    LowPass(b, 6000);
    return b;
}

Buffer Thud(double f) {
    Buffer b = Render({f, f * 0.5, 0.16, 0.002, 0.05, Wave::Sine});
    Mix(b, NoiseBurst(0.05, 0.0005, 0.01, 200, 2500), 0, 0.35f);
    return b;
}

Buffer Knock(double f) {
    // A wooden block landing: a damped body tone and a short tap.
    Buffer b = Render({f, f * 0.92, 0.14, 0.001, 0.035, Wave::Sine});
    Mix(b, Render({f * 2.7, f * 2.6, 0.06, 0.001, 0.012, Wave::Sine}), 0, 0.4f);
    Mix(b, NoiseBurst(0.02, 0.0003, 0.004, 1000, 6000), 0, 0.3f);
    return b;
}

Buffer Oof(double f) {
    Buffer b = Render({f, f * 0.7, 0.18, 0.01, 0.08, Wave::Triangle, 30, 0.02});
    LowPass(b, 1500);
    return b;
}

Buffer WaterHit(double f) {
    Buffer b = Bubble(f, f * 2.2, 0.1);
    Mix(b, NoiseBurst(0.12, 0.002, 0.03, 200, 1500), 0, 0.5f);
    return b;
}

Buffer Chirp(int from, int to) {
    // `from` and `to` are semitones from A4: 10 to 17 goes from about 784 to 1175 Hz. The second
    // note ends at 0.28 s.
    Buffer b = Silence(0.3);
    Mix(b, Mallet(Note(from), 0.12, 0.05), 0);
    Mix(b, Mallet(Note(to), 0.2, 0.08), 0.08);
    return b;
}

Buffer BubblyChirp(int from, int to) {
    Buffer b = Chirp(from, to);
    Mix(b, Bubble(500, 1200, 0.06), 0.02, 0.5f);
    Mix(b, Bubble(700, 1500, 0.06), 0.12, 0.5f);
    return b;
}

Buffer Wup(double f) { return Render({f, f * 2.4, 0.09, 0.005, 0.04, Wave::Sine}); }

Buffer Music() {
    // 8 bars at 96 beats a minute, C - Am - F - G twice: a soft pad, a round bass and a
    // mallet melody. Tails wrap to the start, so the loop has no seam.
    const double beat = 60.0 / 96;
    // A beat is 0.625 s and a bar 2.5 s, so the whole loop lasts 20 s.
    const double bar = 4 * beat;
    Buffer b = Silence(8 * bar);
    const int chords[4][3] = {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}};  // C, Am, F, G (from A4)
    // Each bass note is its chord's first note two octaves down: 3 - 24 = -21.
    const int bass[4] = {-21, -24, -28, -26};
    // One row for each round of the four chords, two notes to a bar.
    const int melody[2][8] = {{15, 14, 10, 7, 12, 10, 7, 5}, {10, 12, 14, 15, 17, 15, 14, 10}};
    for (int barIndex = 0; barIndex < 8; ++barIndex) {
        const int c = barIndex % 4;
        const double at = barIndex * bar;
        for (int n : chords[c]) {
            // The pad outlasts its bar by a tenth, 2.75 s against 2.5, so chords overlap. The last
            // one wraps its final 0.25 s into the first bar.
            Buffer pad = Render({Note(n - 12), Note(n - 12), bar * 1.1, 0.4, bar * 1.5, Wave::Triangle});
            LowPass(pad, 1200);
            Mix(b, pad, at, 0.12f, true);
        }
        for (int beatIndex = 0; beatIndex < 4; beatIndex += 2)
            Mix(b, Render({Note(bass[c]), Note(bass[c]), beat * 1.8, 0.01, beat * 0.8, Wave::Sine}),
                at + beatIndex * beat, 0.35f, true);
        const int* line = melody[barIndex / 4];
        for (int step = 0; step < 2; ++step) {
            // Bar 5, for example, is the second bar of the second row, so it plays entries 2 and
            // 3: 14, then 15.
            const int n = line[(barIndex % 4) * 2 + step];
            Mix(b, Mallet(Note(n), beat * 2, 0.3), at + step * 2 * beat, 0.22f, true);
        }
        // A light arpeggio on the off-beats.
        for (int i = 0; i < 4; ++i)
            Mix(b, Mallet(Note(chords[c][i % 3] + 12), beat, 0.08), at + (i + 0.5) * beat, 0.07f, true);
    }
    return b;
}

// One output file: its name without the extension, the function that builds it, and the peak it is
// scaled to. The peaks set how loud the sounds are against each other.
struct Sound {
    std::string name;
    std::function<Buffer()> make;
    float peak;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(dir, ec);
    // Sounds are made in this order from the shared noise, so a new noisy entry leaves the others
    // unchanged only at the end of the list.
    const std::vector<Sound> sounds = {
        {"bgm", Music, 0.5f},
        {"btnClick", Click, 0.6f},
        {"btnCancel", Cancel, 0.55f},
        {"btnRetry", Retry, 0.6f},
        {"levelComplete", Jingle, 0.75f},
        {"levelFailed", Failed, 0.6f},
        {"waterexit", WaterExit, 0.6f},
        {"mouseWakeup", Squeak, 0.5f},
        {"mouseShoot", Cannon, 0.8f},
        {"bomb", [] { return Boom(1.2); }, 0.85f},
        {"rocketLaunch", RocketLaunch, 0.7f},
        {"rocketThrushLoop", Thrust, 0.45f},
        {"rocketThrushTail", ThrustTail, 0.5f},
        {"rocketExplode", [] { return Boom(0.9); }, 0.85f},
        {"beeAttack", [] { return Buzz(0.45, 200, 340, 0.3); }, 0.55f},
        {"beeHit",
         [] {
             // The thud lasts 0.16 s, so it fits inside the 0.2 s buzz that sets the length.
             Buffer b = Buzz(0.2, 300, 180, 0.08);
             Mix(b, Thud(160), 0, 0.8f);
             return b;
         },
         0.6f},
        {"beeIdle", BeeIdle, 0.25f},
        {"teleport", Teleport, 0.6f},
        {"bouncy", Boing, 0.7f},
        {"waterAmb", WaterAmb, 0.3f},
        {"waterenter", Splash, 0.6f},
        {"waterbublePop", Pop, 0.6f},
        {"draw", DrawScratch, 0.18f},
        {"gachaopen", GachaOpen, 0.6f},
        {"gachaclick", Tick, 0.5f},
        {"gachaend", Fanfare, 0.7f},
        {"prizeCollect", Coin, 0.5f},
        {"objHitStick", [] { return Thud(180); }, 0.6f},
        {"listCollides_1", [] { return Knock(320); }, 0.6f},
        {"listCollides_2", [] { return Knock(380); }, 0.6f},
        {"listCollides_3", [] { return Knock(270); }, 0.6f},
        {"listStickSound_1", [] { return Oof(260); }, 0.55f},
        {"listStickSound_2", [] { return Oof(300); }, 0.55f},
        {"listStickSound_3", [] { return Oof(230); }, 0.55f},
        {"listwatercollides_1", [] { return WaterHit(260); }, 0.55f},
        {"listwatercollides_2", [] { return WaterHit(320); }, 0.55f},
        {"listwatercollides_3", [] { return WaterHit(220); }, 0.55f},
        {"listStickSeed_1", [] { return Chirp(10, 17); }, 0.6f},
        {"listStickSeed_2", [] { return Chirp(12, 19); }, 0.6f},
        {"listwaterseed_1", [] { return BubblyChirp(10, 17); }, 0.6f},
        {"listwaterseed_2", [] { return BubblyChirp(12, 19); }, 0.6f},
        {"listwaterwups_1", [] { return Wup(220); }, 0.4f},
        {"listwaterwups_2", [] { return Wup(280); }, 0.4f},
        {"listwaterwups_3", [] { return Wup(180); }, 0.4f},
    };
    for (const Sound& sound : sounds) {
        Buffer b = sound.make();
        Normalize(b, sound.peak);
        // Stops at the first file that fails with exit code 1, so a build step notices; files
        // already written stay.
        if (!WriteWav(dir / (sound.name + ".wav"), b)) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", (dir / (sound.name + ".wav")).c_str());
            return 1;
        }
    }
    return 0;
}
