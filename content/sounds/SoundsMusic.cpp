/*
 * Writes a 32-second loop out of note tables and scales its peak. Each layer function turns bars
 * and beats into seconds and adds notes or noise bursts to the buffer it is given; pads, arpeggio
 * and bass read the shared chord table, the melody has its own table, and the drums need only the
 * beat grid. Render gives each layer a longer buffer, folds the overhang onto the start, adds an
 * echo if asked and sums the result into the mix. The peak is set last, once all five layers are
 * in.
 */
#include "content/sounds/SoundsMusic.h"

#include <array>

namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr double kLength = kBars * kBar;
// Must outlast the longest overhang, because Add drops whatever lies past the buffer. The last pad
// starts at 30 s and lasts 2.35 s, so it ends at 32.35 s, well inside 34.5 s.
constexpr double kTail = 2.5;  // what rings on past the last bar is folded onto the first

struct Chord {
  int bassRoot;              // MIDI note of the bass
  std::array<int, 3> tones;  // close voicing around middle C
};

// C Am F G | C Am F G | F G Em Am | F G C C
const std::array<Chord, kBars>& Progression() {
  static const Chord C{48, {60, 64, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}}, G{43, {59, 62, 67}},
      Em{40, {59, 64, 67}};
  // Needs one entry per bar: with fewer than kBars the rest would be zeroed chords, which play as
  // MIDI note 0, about 8 Hz.
  static const std::array<Chord, kBars> bars{C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, C};
  return bars;
}

struct MelodyNote {
  int bar;
  double beat;
  double beats;
  int midi;
};

// A singable tune on chord tones, resolving back into its own first note at the wrap.
const std::vector<MelodyNote>& Melody() {
  // Rows are bar, beat within the bar, length in beats, MIDI note. Each bar fills its four beats
  // without overlap, except bar 7, which rests on its last beat.
  static const std::vector<MelodyNote> tune{
      {0, 0, 1, 76},    {0, 1, .5, 79},   {0, 1.5, .5, 76}, {0, 2, 1, 74},    {0, 3, 1, 72},
      {1, 0, .5, 72},   {1, .5, .5, 76},  {1, 1, 1.5, 81},  {1, 2.5, .5, 79}, {1, 3, 1, 76},
      {2, 0, 1, 77},    {2, 1, .5, 81},   {2, 1.5, .5, 79}, {2, 2, .5, 77},   {2, 2.5, .5, 76}, {2, 3, 1, 72},
      {3, 0, 1.5, 74},  {3, 1.5, .5, 76}, {3, 2, 1, 74},    {3, 3, 1, 71},
      {4, 0, 1, 76},    {4, 1, .5, 79},   {4, 1.5, 1, 84},  {4, 2.5, .5, 83}, {4, 3, 1, 79},
      {5, 0, 1, 81},    {5, 1, .5, 79},   {5, 1.5, .5, 76}, {5, 2, 1, 72},    {5, 3, 1, 76},
      {6, 0, .5, 77},   {6, .5, .5, 79},  {6, 1, 1, 81},    {6, 2, 1, 84},    {6, 3, 1, 81},
      {7, 0, 2, 79},    {7, 2, 1, 74},
      {8, 0, 1.5, 81},  {8, 1.5, .5, 79}, {8, 2, 1, 77},    {8, 3, 1, 81},
      {9, 0, 1.5, 79},  {9, 1.5, .5, 77}, {9, 2, 1, 74},    {9, 3, 1, 79},
      {10, 0, 1, 76},   {10, 1, 1, 79},   {10, 2, 1, 83},   {10, 3, 1, 79},
      {11, 0, 1.5, 81}, {11, 1.5, .5, 84}, {11, 2, .5, 83}, {11, 2.5, .5, 81}, {11, 3, 1, 76},
      {12, 0, 1, 77},   {12, 1, .5, 81},  {12, 1.5, 1.5, 84}, {12, 3, 1, 81},
      {13, 0, 1, 83},   {13, 1, .5, 81},  {13, 1.5, .5, 79}, {13, 2, 1, 74},  {13, 3, 1, 71},
      {14, 0, 1, 72},   {14, 1, 1, 76},   {14, 2, 1, 79},   {14, 3, 1, 76},
      {15, 0, 1, 74},   {15, 1, .5, 76},  {15, 1.5, .5, 74}, {15, 2, 2, 72},
  };
  return tune;
}

double BarStart(int bar) { return bar * kBar; }

void AddPads(SoundSynth& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = Progression()[bar];
    for (std::size_t i = 0; i < chord.tones.size(); ++i) {
      SoundSynth::Note pad;
      pad.start = BarStart(bar);
      // The fade lasts 0.45 s of these 2.35 s, so it starts 0.1 s before the next chord enters and
      // crosses that chord's 0.35 s rise.
      pad.duration = kBar + 0.35;  // overlaps the next chord a little: legato
      pad.freq = MidiToHz(chord.tones[i]);
      pad.amp = 0.045f;
      pad.env = {0.35, 3.0, 0.45};
      // A slightly detuned twin makes the pad warm and wide.
      pad.partials = {{1.0, 1.0f, 1.0}, {1.004, 0.6f, 1.0}, {2.0, 0.12f, 0.6}};
      pad.pan = -0.35f + 0.35f * static_cast<float>(i);
      out.Add(pad);
    }
  }
}

void AddArpeggio(SoundSynth& out) {
  // Indexes into the chord's tones, one per half beat. Entry 3 lifts the lowest voiced tone, which
  // for F is its C. With the further octave added below, a C chord plays 72 79 76 79 84 79 76 79.
  static const std::array<int, 8> pattern{0, 2, 1, 2, 3, 2, 1, 2};  // 3 = root an octave up
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = Progression()[bar];
    for (int step = 0; step < 8; ++step) {
      const int index = pattern[step];
      const int midi = index == 3 ? chord.tones[0] + 12 : chord.tones[index];
      SoundSynth::Note pluck;
      pluck.start = BarStart(bar) + step * kBeat / 2;
      pluck.duration = 0.5;
      pluck.freq = MidiToHz(midi + 12);
      pluck.amp = step % 2 == 0 ? 0.075f : 0.055f;
      pluck.env = {0.004, 0.22, 0.1};
      pluck.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.35f, 0.5}, {3.0, 0.12f, 0.35}, {4.0, 0.05f, 0.25}};
      pluck.pan = step % 2 == 0 ? -0.45f : 0.45f;
      out.Add(pluck);
    }
  }
}

void AddBass(SoundSynth& out) {
  struct Hit {
    double beat, beats;
    int interval;
  };
  // Start beat, length in beats, semitones above the bass root. The lengths stop short of the next
  // hit (0.9 s of 1.0 s, then 0.45 s of 0.5 s), so bass notes never overlap; over C this plays 48,
  // 48, 55.
  static const std::array<Hit, 3> groove{{{0, 1.8, 0}, {2, 0.9, 0}, {3, 0.9, 7}}};
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = Progression()[bar];
    for (const Hit& hit : groove) {
      SoundSynth::Note bass;
      bass.start = BarStart(bar) + hit.beat * kBeat;
      bass.duration = hit.beats * kBeat;
      bass.freq = MidiToHz(chord.bassRoot + hit.interval);
      bass.amp = 0.26f;
      bass.env = {0.008, 0.7, 0.08};
      bass.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.4f, 0.6}, {3.0, 0.12f, 0.4}};
      out.Add(bass);
    }
  }
}

void AddDrums(SoundSynth& out) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const double at = BarStart(bar) + beat * kBeat;
      if (beat % 2 == 0) {
        SoundSynth::Note kick;  // a soft, round thump
        kick.start = at;
        kick.duration = 0.25;
        kick.freq = 120.0;
        kick.freqEnd = 45.0;
        kick.amp = 0.42f;
        kick.env = {0.001, 0.07, 0.05};
        out.Add(kick);
      } else {
        SoundSynth::Noise snap;  // a finger snap rather than a snare
        snap.start = at;
        snap.duration = 0.14;
        snap.amp = 0.35f;
        snap.env = {0.001, 0.04, 0.05};
        snap.filter = SoundSynth::Filter::Bandpass;
        snap.freq = 1900.0;
        snap.q = 1.1;
        snap.pan = 0.15f;
        out.Add(snap);
      }
      for (int half = 0; half < 2; ++half) {
        SoundSynth::Noise shaker;
        shaker.start = at + half * kBeat / 2;
        shaker.duration = 0.07;
        // The off-beat shake is the louder one, which gives the pattern its lift.
        shaker.amp = half ? 0.1f : 0.06f;
        shaker.env = {0.006, 0.02, 0.03};
        shaker.filter = SoundSynth::Filter::Highpass;
        shaker.freq = 7000.0;
        shaker.q = 0.7;
        shaker.pan = -0.3f;
        out.Add(shaker);
      }
    }
  }
}

void AddMelody(SoundSynth& out) {
  for (const MelodyNote& n : Melody()) {
    SoundSynth::Note note;
    note.start = BarStart(n.bar) + n.beat * kBeat;
    // The fixed 0.1 s makes notes run slightly into the next: one beat lasts 0.575 s instead of
    // 0.5 s, half a beat 0.3375 s instead of 0.25 s.
    note.duration = n.beats * kBeat * 0.95 + 0.1;
    note.freq = MidiToHz(n.midi);
    note.amp = 0.15f;
    note.env = {0.015, 1.0, 0.12};
    note.partials = {{1.0, 1.0f, 1.0}, {2.0, 0.22f, 0.7}, {3.0, 0.07f, 0.5}};
    note.vibratoHz = 5.0;
    note.vibratoDepth = 0.004;
    note.pan = 0.1f;
    out.Add(note);
  }
}

// Renders one layer past the loop's end, folds the tail back and adds it to the mix.
template <class Layer>
void Render(SoundSynth& mix, Layer layer, std::uint32_t seed, float echo) {
  // A buffer per layer lets the echo touch that layer alone. The seed matters only to layers that
  // add noise, here the drums.
  SoundSynth part(kLength + kTail, 2, seed);
  layer(part);
  // Has to come before the echo, which wraps at the buffer's current end: that must already be 32
  // s, not 34.5 s.
  part.FoldTail(kLength);
  // Three taps 0.375 s apart; with echo 0.25 their gains are 0.25, 0.0625 and about 0.016.
  if (echo > 0.0f) part.CircularEcho(3 * kBeat / 4, echo, 3, true);  // dotted-eighth echo
  mix.Mix(part);
}

}  // namespace

SoundSynth ComposeBackgroundMusic() {
  SoundSynth mix(kLength, 2);
  Render(mix, AddPads, 11, 0.0f);
  Render(mix, AddArpeggio, 12, 0.25f);
  Render(mix, AddBass, 13, 0.0f);
  Render(mix, AddDrums, 14, 0.0f);
  Render(mix, AddMelody, 15, 0.3f);
  // Rescales the sum, so the layers' amp values set only their balance against each other, not the
  // final loudness.
  mix.NormalizePeak(0.5f);  // about -6 dBFS: music sits under the effects
  return mix;
}
