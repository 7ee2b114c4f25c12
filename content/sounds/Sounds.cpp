/*
 * Synthesises the game's sounds from notes and filtered noise, so no recorded audio is read here.
 * Each recipe function layers its parts into a SoundSynth and scales the result to a chosen peak,
 * and the Recipes table maps names to these functions. SoundList and MakeSound both read that
 * table, and RegisterSounds offers every entry to the asset system under "Sounds/". Adding a sound
 * therefore takes a recipe and a table line.
 */
#include "content/sounds/Sounds.h"

#include <functional>
#include <map>

#include "content/sounds/SoundsMusic.h"
#include "content/sounds/SoundsSynth.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

namespace {

using Note = SoundSynth::Note;
using Noise = SoundSynth::Noise;
using Filter = SoundSynth::Filter;
using Partials = std::vector<SoundSynth::Partial>;

// Bell-like partials (inharmonic, the high ones fade first) and a plucked-string set.
const Partials kBell{{1.0, 1.0f, 1.0}, {2.0, 0.35f, 0.5}, {3.01, 0.15f, 0.35}, {4.2, 0.06f, 0.25}};
// Whole-number ratios keep this set in tune with its base note, unlike the bell's 3.01 and 4.2.
const Partials kPluck{{1.0, 1.0f, 1.0}, {2.0, 0.3f, 0.5}, {3.0, 0.1f, 0.3}};

// Levels: interface sounds stay quiet, rewards may shine a little more; nothing near 0 dBFS.
constexpr float kSoftPeak = 0.4f;    // about -8 dBFS
constexpr float kMediumPeak = 0.5f;  // about -6 dBFS
constexpr float kBrightPeak = 0.6f;  // about -4.4 dBFS

// A tone gliding down from 1050 to 700 Hz gives the body, and 15 ms of high noise gives the
// contact. Because the peak is normalised last, here as in the other recipes, the amplitudes
// matter only relative to each other; loudness is set by the peak constant.
SoundSynth Tap() {
  SoundSynth s(0.09, 1, 101);
  s.Add(Note{.duration = 0.09, .freq = 1050, .freqEnd = 700, .amp = 0.8f, .env = {0.002, 0.025, 0.02},
             .partials = {{1.0, 1.0f, 1.0}, {2.0, 0.25f, 0.5}}});
  s.Add(Noise{.duration = 0.015, .amp = 0.25f, .env = {0.0008, 0.004, 0.006}, .filter = Filter::Highpass,
              .freq = 4000, .q = 0.7});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The second partial lies at 1800 * 2.7 = 4860 Hz, close to the centre of the noise burst, so tone
// and noise merge into one hard tick.
SoundSynth Click() {
  SoundSynth s(0.06, 1, 102);
  s.Add(Note{.duration = 0.06, .freq = 1800, .amp = 0.7f, .env = {0.001, 0.012, 0.015},
             .partials = {{1.0, 1.0f, 1.0}, {2.7, 0.4f, 0.4}}});
  s.Add(Noise{.duration = 0.012, .amp = 0.35f, .env = {0.0005, 0.003, 0.005}, .filter = Filter::Bandpass,
              .freq = 5000, .q = 1.0});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The band's centre sweeps up from 350 to 2600 Hz, which gives the sense of movement. A decay of
// 1e9 seconds means practically none, so the level is shaped by the slow attack and release alone.
SoundSynth Whoosh() {
  SoundSynth s(0.6, 1, 103);
  s.Add(Noise{.duration = 0.6, .amp = 1.0f, .env = {0.24, 1e9, 0.32}, .filter = Filter::Bandpass, .freq = 350,
              .freqEnd = 2600, .q = 1.2});
  s.Add(Noise{.duration = 0.6, .amp = 0.4f, .env = {0.2, 1e9, 0.35}, .filter = Filter::Lowpass, .freq = 600,
              .q = 0.7});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The sanding machine running: a motor hum with a gritty hiss, two seconds that repeat.
SoundSynth Sanding() {
  constexpr double kLoop = 2.0;
  // Made 0.3 s longer than the loop, because CrossfadeLoop needs that surplus to blend the seam.
  // Noise does not repeat by itself as the hum does.
  SoundSynth hiss(kLoop + 0.3, 1, 104);
  hiss.Add(Noise{.duration = kLoop + 0.3, .amp = 1.0f, .env = {0.0, 1e9, 0.0}, .filter = Filter::Bandpass,
                 .freq = 2800, .q = 0.9, .tremoloHz = 30, .tremoloDepth = 0.5f, .tremoloSharpness = 2.0f});
  hiss.CrossfadeLoop(kLoop, 0.3);
  SoundSynth s(kLoop, 1);
  // 110 Hz and its harmonics repeat a whole number of times in two seconds: the hum wraps cleanly.
  Partials motor;
  // Six harmonics from 110 to 660 Hz, each at 1/k of the level, so the third, at 330 Hz, has a
  // third of the strength.
  for (int k = 1; k <= 6; ++k) motor.push_back({static_cast<double>(k), 1.0f / k, 1.0});
  // No attack and no release: a fade at either end would be heard as a dip each time the loop
  // wraps.
  s.Add(Note{.duration = kLoop, .freq = 110, .amp = 0.35f, .env = {0.0, 1e9, 0.0}, .partials = motor});
  // Mixed in only after its seam has been blended, when its length matches the hum's.
  s.Mix(hiss, 0.0, 0.25f);
  s.NormalizePeak(kSoftPeak);
  return s;
}

// Short scrapes of sandpaper on a nail; four colours so repeats don't sound mechanical.
SoundSynth SandScratch(int variant) {
  // Both tables are indexed by `variant`, which must be 0 to 3; the recipe table passes just
  // those. Variant 2, for example, is a 0.2 s scrape around 3100 Hz with a tremolo of 45 + 16 = 61
  // Hz.
  static const double freqs[] = {2200, 2600, 3100, 3600};
  static const double lengths[] = {0.14, 0.17, 0.2, 0.16};
  const double length = lengths[variant];
  SoundSynth s(length, 1, 110 + variant);
  s.Add(Noise{.duration = length, .amp = 1.0f, .env = {0.01, 0.07, 0.05}, .filter = Filter::Bandpass,
              .freq = freqs[variant], .q = 1.5, .tremoloHz = 45.0 + 8 * variant, .tremoloDepth = 0.8f,
              .tremoloSharpness = 3.0f});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The lowpass closes from 1800 to 1200 Hz as the stroke goes on, and a shallow 13 Hz tremolo adds
// about six faint ripples in 0.45 s. The quiet band at 3500 Hz keeps some bristle on top.
SoundSynth Brush() {
  SoundSynth s(0.45, 1, 105);
  s.Add(Noise{.duration = 0.45, .amp = 1.0f, .env = {0.07, 0.5, 0.18}, .filter = Filter::Lowpass, .freq = 1800,
              .freqEnd = 1200, .q = 0.7, .tremoloHz = 13, .tremoloDepth = 0.25f});
  s.Add(Noise{.duration = 0.45, .amp = 0.2f, .env = {0.06, 0.4, 0.2}, .filter = Filter::Bandpass, .freq = 3500,
              .q = 2.0});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// A puff of noise that grows duller, over a short thump falling from 95 to 60 Hz.
SoundSynth Powder() {
  SoundSynth s(0.4, 1, 106);
  s.Add(Noise{.duration = 0.4, .amp = 1.0f, .env = {0.006, 0.09, 0.12}, .filter = Filter::Lowpass, .freq = 900,
              .freqEnd = 350, .q = 0.7});
  s.Add(Note{.duration = 0.16, .freq = 95, .freqEnd = 60, .amp = 0.5f, .env = {0.003, 0.05, 0.05}});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The 18 Hz tremolo cuts half a second into nine rasps, and its depth of 0.85 leaves little sound
// between them.
SoundSynth FileRasp() {
  SoundSynth s(0.5, 1, 107);
  s.Add(Noise{.duration = 0.5, .amp = 1.0f, .env = {0.03, 1e9, 0.12}, .filter = Filter::Bandpass, .freq = 4200,
              .q = 2.5, .tremoloHz = 18, .tremoloDepth = 0.85f, .tremoloSharpness = 2.5f});
  s.Add(Noise{.duration = 0.5, .amp = 0.3f, .env = {0.03, 1e9, 0.12}, .filter = Filter::Highpass, .freq = 6000,
              .q = 0.7});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// Two bright chimes, a fourth apart.
SoundSynth Coin() {
  SoundSynth s(0.55, 1, 108);
  const Partials chime{{1.0, 1.0f, 1.0}, {2.0, 0.3f, 0.6}, {3.0, 0.15f, 0.4}, {4.0, 0.08f, 0.3}};
  s.Add(Note{.duration = 0.1, .freq = MidiToHz(83), .amp = 0.6f, .env = {0.002, 0.08, 0.03}, .partials = chime});
  // Starts 20 ms before the first chime ends, so the two join without a gap, and finishes at 0.55
  // s, exactly the sound's length. Notes 83 and 88 are five semitones apart.
  s.Add(Note{.start = 0.08, .duration = 0.47, .freq = MidiToHz(88), .amp = 0.7f, .env = {0.002, 0.18, 0.15},
             .partials = chime});
  s.NormalizePeak(kMediumPeak);
  return s;
}

// A rising sparkle: C E G C, each note a little bell, spread across the stereo field.
SoundSynth Star() {
  SoundSynth s(0.8, 2, 109);
  const int notes[] = {84, 88, 91, 96};
  // Notes start 55 ms apart while each lasts 0.55 s, so they ring together as a chord. The pan
  // moves from -0.45 to 0.45, and the last note ends at 0.715 s, inside the 0.8 s buffer.
  for (int i = 0; i < 4; ++i) {
    s.Add(Note{.start = 0.055 * i, .duration = 0.55, .freq = MidiToHz(notes[i]), .amp = 0.5f,
               .env = {0.002, 0.22, 0.2}, .partials = kBell, .pan = -0.45f + 0.3f * i});
  }
  s.Add(Noise{.start = 0.1, .duration = 0.6, .amp = 0.06f, .env = {0.05, 0.2, 0.2}, .filter = Filter::Highpass,
              .freq = 8000, .q = 0.7});
  s.NormalizePeak(kMediumPeak);
  return s;
}

// Ta-ta-ta-taaa on a soft brass voice, a major chord with a cymbal swell.
SoundSynth Fanfare() {
  SoundSynth s(2.3, 2, 120);
  Partials brass;
  const float amps[] = {1.0f, 0.6f, 0.45f, 0.3f, 0.2f, 0.12f, 0.08f, 0.05f};
  // Higher partials are weaker and also die sooner: the last factor falls from 1 for the first to
  // about 0.36 for the eighth, so the tone mellows as it rings.
  for (int k = 0; k < 8; ++k) brass.push_back({k + 1.0, amps[k], 1.0 / (1.0 + 0.25 * k)});
  // Three short repeated notes, 0.16 s apart and 0.15 s long, leave 10 ms of silence between them
  // so that they are heard as separate strokes.
  for (int i = 0; i < 3; ++i) {
    s.Add(Note{.start = 0.16 * i, .duration = 0.15, .freq = MidiToHz(67), .amp = 0.35f, .env = {0.015, 0.5, 0.05},
               .partials = brass});
  }
  const int chord[] = {72, 76, 79};
  // The chord enters at 0.48 s, one more step of 0.16 s, so it lands in rhythm. The bell, drum and
  // cymbal below use the same start and have to move with it.
  for (int i = 0; i < 3; ++i) {
    s.Add(Note{.start = 0.48, .duration = 1.7, .freq = MidiToHz(chord[i]), .amp = 0.3f, .env = {0.03, 1.3, 0.5},
               .partials = brass, .pan = -0.4f + 0.4f * i, .vibratoHz = 5.5, .vibratoDepth = 0.004});
  }
  s.Add(Note{.start = 0.48, .duration = 1.6, .freq = MidiToHz(96), .amp = 0.18f, .env = {0.002, 0.5, 0.5},
             .partials = kBell});
  s.Add(Note{.start = 0.48, .duration = 0.4, .freq = 75, .freqEnd = 45, .amp = 0.5f, .env = {0.002, 0.15, 0.1}});
  s.Add(Noise{.start = 0.48, .duration = 1.7, .amp = 0.12f, .env = {0.01, 0.6, 0.6}, .filter = Filter::Highpass,
              .freq = 5000, .q = 0.7});
  s.NormalizePeak(kBrightPeak);
  return s;
}

// Ka-ching: the drawer's clunk, then the bell and a jingle of coins.
SoundSynth CashRegister() {
  SoundSynth s(1.0, 1, 121);
  s.Add(Noise{.duration = 0.08, .amp = 0.6f, .env = {0.001, 0.025, 0.03}, .filter = Filter::Lowpass, .freq = 700,
              .q = 0.7});
  s.Add(Note{.duration = 0.1, .freq = 140, .freqEnd = 90, .amp = 0.45f, .env = {0.001, 0.03, 0.03}});
  s.Add(Noise{.start = 0.03, .duration = 0.12, .amp = 0.25f, .env = {0.01, 0.06, 0.04}, .filter = Filter::Bandpass,
              .freq = 1500, .q = 1.5, .tremoloHz = 60, .tremoloDepth = 0.6f, .tremoloSharpness = 2.0f});
  // Ratios that are not whole numbers make the tone metallic; both bell notes share them.
  const Partials ding{{1.0, 1.0f, 1.0}, {2.76, 0.4f, 0.5}, {5.4, 0.2f, 0.3}};
  s.Add(Note{.start = 0.12, .duration = 0.85, .freq = MidiToHz(96), .amp = 0.6f, .env = {0.002, 0.3, 0.25},
             .partials = ding});
  s.Add(Note{.start = 0.12, .duration = 0.7, .freq = MidiToHz(100), .amp = 0.25f, .env = {0.002, 0.25, 0.25},
             .partials = ding});
  // Pairs of start time and frequency. Uneven gaps and pitches that jump up and down keep the five
  // pings from sounding like a scale.
  const double jingle[][2] = {{0.2, 3200}, {0.26, 4100}, {0.31, 3600}, {0.37, 4500}, {0.42, 3900}};
  for (const auto& j : jingle) {
    s.Add(Note{.start = j[0], .duration = 0.08, .freq = j[1], .amp = 0.12f, .env = {0.001, 0.025, 0.03}});
  }
  s.NormalizePeak(kMediumPeak);
  return s;
}

// The whole tick lasts 45 ms, so repeats stay separate up to about 22 a second.
SoundSynth WheelTick() {
  SoundSynth s(0.045, 1, 122);
  s.Add(Note{.duration = 0.045, .freq = 1400, .amp = 0.6f, .env = {0.0005, 0.008, 0.015},
             .partials = {{1.0, 1.0f, 1.0}, {1.9, 0.4f, 0.5}}});
  s.Add(Noise{.duration = 0.012, .amp = 0.5f, .env = {0.0005, 0.003, 0.005}, .filter = Filter::Bandpass,
              .freq = 2500, .q = 1.0});
  s.NormalizePeak(kSoftPeak);
  return s;
}

// The pitch rises quickly from 300 to 900 Hz, which makes the pop; the 20 ms of noise only
// sharpens its start.
SoundSynth Pop() {
  SoundSynth s(0.14, 1, 123);
  s.Add(Note{.duration = 0.12, .freq = 300, .freqEnd = 900, .amp = 0.8f, .env = {0.002, 0.035, 0.03}});
  s.Add(Noise{.duration = 0.02, .amp = 0.2f, .env = {0.0005, 0.006, 0.008}, .filter = Filter::Bandpass,
              .freq = 1200, .q = 1.0});
  s.NormalizePeak(kMediumPeak);
  return s;
}

// Soft twinkles while a progress bar fills; a 1.2 s figure that repeats seamlessly.
SoundSynth ProgressFill() {
  constexpr double kLoop = 1.2;
  // The extra 0.6 s gives the last notes room to ring: the eighth starts at 1.05 s and ends at 1.4
  // s, beyond the loop point.
  SoundSynth s(kLoop + 0.6, 2, 124);
  const int notes[] = {84, 86, 88, 91, 93, 91, 88, 86};
  for (int i = 0; i < 8; ++i) {
    s.Add(Note{.start = 0.15 * i, .duration = 0.35, .freq = MidiToHz(notes[i]), .amp = 0.4f,
               .env = {0.003, 0.08, 0.1}, .partials = kBell, .pan = i % 2 ? 0.3f : -0.3f});
  }
  // Lays what rings past 1.2 s over the start, so the loop's beginning already holds the end of
  // the previous round. It goes before the normalising because the overlap can raise the peak.
  s.FoldTail(kLoop);
  s.NormalizePeak(0.3f);
  return s;
}

// Something got better: a quick rising arpeggio that opens into a shimmering chord.
SoundSynth Upgrade() {
  SoundSynth s(1.3, 2, 125);
  const int notes[] = {72, 76, 79, 84, 88, 91, 96};
  // The notes climb 55 ms apart and cross from left to right, with pans from -0.6 to 0.6. The
  // chord below comes in at 0.39 s, about where an eighth note would fall.
  for (int i = 0; i < 7; ++i) {
    s.Add(Note{.start = 0.055 * i, .duration = 0.4, .freq = MidiToHz(notes[i]), .amp = 0.35f,
               .env = {0.003, 0.15, 0.12}, .partials = kPluck, .pan = -0.6f + 0.2f * i});
  }
  for (int midi : {84, 88, 91}) {
    s.Add(Note{.start = 0.39, .duration = 0.9, .freq = MidiToHz(midi), .amp = 0.25f, .env = {0.01, 0.4, 0.35},
               .partials = kBell, .vibratoHz = 6.0, .vibratoDepth = 0.003});
  }
  s.Add(Noise{.start = 0.3, .duration = 0.9, .amp = 0.05f, .env = {0.05, 0.3, 0.3}, .filter = Filter::Highpass,
              .freq = 8000, .q = 0.7});
  s.NormalizePeak(kMediumPeak);
  return s;
}

// The loop flag is stored beside the maker so that sounds can be listed without synthesising them.
struct Recipe {
  bool loop;
  std::function<SoundSynth()> make;
};

// Built on the first call and kept from then on. The std::less<> comparator lets MakeSound look up
// a string_view without making a string first.
const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes{
      {"Tap", {false, Tap}},
      {"Click", {false, Click}},
      {"Whoosh", {false, Whoosh}},
      {"Sanding", {true, Sanding}},
      {"SandScratch1", {false, [] { return SandScratch(0); }}},
      {"SandScratch2", {false, [] { return SandScratch(1); }}},
      {"SandScratch3", {false, [] { return SandScratch(2); }}},
      {"SandScratch4", {false, [] { return SandScratch(3); }}},
      {"Brush", {false, Brush}},
      {"Powder", {false, Powder}},
      {"File", {false, FileRasp}},
      {"Coin", {false, Coin}},
      {"Star", {false, Star}},
      {"Fanfare", {false, Fanfare}},
      {"CashRegister", {false, CashRegister}},
      {"WheelTick", {false, WheelTick}},
      {"Pop", {false, Pop}},
      {"ProgressFill", {true, ProgressFill}},
      {"Upgrade", {false, Upgrade}},
      {"BackgroundMusic", {true, ComposeBackgroundMusic}},
  };
  return recipes;
}

}  // namespace

// Computed once from the recipes, in the map's alphabetical order; the returned reference stays
// valid afterwards.
const std::vector<SoundInfo>& SoundList() {
  static const std::vector<SoundInfo> list = [] {
    std::vector<SoundInfo> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back({name, recipe.loop});
    return out;
  }();
  return list;
}

// Returns null for an unknown name. A known one is synthesised again on each call, as nothing is
// cached here, so callers should keep the clip.
std::shared_ptr<eng::AudioClip> MakeSound(std::string_view name) {
  auto it = Recipes().find(name);
  if (it == Recipes().end()) return nullptr;
  return it->second.make().ToClip(it->first);
}

// Only loaders are registered here, so no synthesis happens until one is run. Each loader holds
// its own copy of the name; the entry "Coin" is reached as "Sounds/Coin".
void RegisterSounds(eng::Assets& assets) {
  for (const SoundInfo& info : SoundList()) {
    assets.RegisterLoader("Sounds/" + info.name, [name = info.name]() -> std::shared_ptr<eng::Asset> {
      return MakeSound(name);
    });
  }
}
