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
// Sounds that go on for as long as a tool works sit under the music (content/sounds/SoundLevels.h).
constexpr float kToolPeak = 0.26f;  // about -11.7 dBFS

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

// The sanding machine running: the whirr of a small motor spinning fast, the soft body of its
// housing and the grit of the bit, two seconds that repeat. Every frequency makes a whole number
// of turns in two seconds, so the tones wrap cleanly; the grit is crossfaded.
SoundSynth Sanding() {
  constexpr double kLoop = 2.0;
  SoundSynth grit(kLoop + 0.3, 1, 104);
  grit.Add(Noise{.duration = kLoop + 0.3, .amp = 1.0f, .env = {0.0, 1e9, 0.0}, .filter = Filter::Bandpass,
                 .freq = 1900, .q = 0.8, .tremoloHz = 30, .tremoloDepth = 0.4f, .tremoloSharpness = 2.0f});
  grit.Add(Noise{.duration = kLoop + 0.3, .amp = 0.5f, .env = {0.0, 1e9, 0.0}, .filter = Filter::Lowpass,
                 .freq = 700, .q = 0.7});
  grit.CrossfadeLoop(kLoop, 0.3);
  SoundSynth s(kLoop, 1);
  const Partials whirr{{1.0, 1.0f, 1.0}, {2.0, 0.35f, 1.0}, {3.0, 0.12f, 1.0}, {4.0, 0.05f, 1.0}};
  s.Add(Note{.duration = kLoop, .freq = 330, .amp = 0.22f, .env = {0.0, 1e9, 0.0}, .partials = whirr});
  s.Add(Note{.duration = kLoop, .freq = 110, .amp = 0.12f, .env = {0.0, 1e9, 0.0}});
  s.Mix(grit, 0.0, 0.3f);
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

// Soft bristles gliding over the nail for as long as the stroke lasts: a loop of 1.6 s whose
// sway (12.5 Hz, 20 whole turns) and grain wrap without a seam.
SoundSynth Brush() {
  constexpr double kLoop = 1.6;
  SoundSynth s(kLoop + 0.3, 1, 105);
  s.Add(Noise{.duration = kLoop + 0.3, .amp = 1.0f, .env = {0.0, 1e9, 0.0}, .filter = Filter::Lowpass, .freq = 1500,
              .q = 0.7, .tremoloHz = 12.5, .tremoloDepth = 0.3f});
  s.Add(Noise{.duration = kLoop + 0.3, .amp = 0.15f, .env = {0.0, 1e9, 0.0}, .filter = Filter::Bandpass,
              .freq = 3000, .q = 1.5, .tremoloHz = 6.25, .tremoloDepth = 0.5f});
  s.CrossfadeLoop(kLoop, 0.3);
  s.NormalizePeak(kToolPeak);
  return s;
}

// The wet acrylic pushed about by the brush: a soft, low swish that rises and settles.
SoundSynth Shaping() {
  SoundSynth s(0.7, 1, 126);
  s.Add(Noise{.duration = 0.7, .amp = 1.0f, .env = {0.12, 1e9, 0.3}, .filter = Filter::Lowpass, .freq = 900,
              .freqEnd = 450, .q = 1.1, .tremoloHz = 9, .tremoloDepth = 0.25f});
  s.Add(Noise{.duration = 0.7, .amp = 0.12f, .env = {0.1, 0.3, 0.3}, .filter = Filter::Bandpass, .freq = 2200,
              .q = 2.0});
  s.Add(Note{.start = 0.05, .duration = 0.4, .freq = 190, .freqEnd = 130, .amp = 0.12f, .env = {0.05, 0.2, 0.15}});
  s.NormalizePeak(kToolPeak);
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

// One stroke of a file over acrylic: the teeth catch 18 times a second in a papery rasp whose
// body sits in the middle of the range, with only a touch of the bright edge.
SoundSynth FileRasp() {
  SoundSynth s(0.5, 1, 107);
  s.Add(Noise{.duration = 0.5, .amp = 1.0f, .env = {0.03, 1e9, 0.12}, .filter = Filter::Bandpass, .freq = 2300,
              .q = 1.3, .tremoloHz = 18, .tremoloDepth = 0.8f, .tremoloSharpness = 2.5f});
  s.Add(Noise{.duration = 0.5, .amp = 0.35f, .env = {0.03, 1e9, 0.12}, .filter = Filter::Lowpass, .freq = 900,
              .q = 0.7, .tremoloHz = 18, .tremoloDepth = 0.5f});
  s.Add(Noise{.duration = 0.5, .amp = 0.06f, .env = {0.03, 1e9, 0.12}, .filter = Filter::Highpass, .freq = 6000,
              .q = 0.7});
  s.NormalizePeak(kToolPeak);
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

// A button under the finger: a soft, rounded tock with a breath of a click on top.
SoundSynth Button() {
  SoundSynth s(0.08, 1, 127);
  s.Add(Note{.duration = 0.08, .freq = 1250, .freqEnd = 820, .amp = 0.8f, .env = {0.001, 0.02, 0.03},
             .partials = {{1.0, 1.0f, 1.0}, {1.5, 0.25f, 0.5}, {2.0, 0.1f, 0.4}}});
  s.Add(Noise{.duration = 0.01, .amp = 0.2f, .env = {0.0005, 0.002, 0.005}, .filter = Filter::Bandpass,
              .freq = 3000, .q = 1.2});
  s.NormalizePeak(0.35f);
  return s;
}

// The finished hand shown off: "ta-daa" on plucked bells, a sparkle of confetti and a soft
// shimmer, spread across the stereo field.
SoundSynth Celebration() {
  SoundSynth s(1.5, 2, 128);
  s.Add(Note{.duration = 0.14, .freq = MidiToHz(79), .amp = 0.45f, .env = {0.002, 0.07, 0.04}, .partials = kPluck});
  const int chord[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    s.Add(Note{.start = 0.12 + 0.02 * i, .duration = 1.3, .freq = MidiToHz(chord[i]), .amp = 0.3f,
               .env = {0.004, 0.45, 0.4}, .partials = kBell, .pan = -0.45f + 0.3f * i});
  }
  const double sparkles[][2] = {{0.2, 96}, {0.28, 100}, {0.35, 103}, {0.44, 98}, {0.52, 105}, {0.63, 101}, {0.75, 108}};
  for (int i = 0; i < 7; ++i) {
    s.Add(Note{.start = sparkles[i][0], .duration = 0.3, .freq = MidiToHz(sparkles[i][1]), .amp = 0.1f,
               .env = {0.001, 0.08, 0.1}, .partials = kBell, .pan = i % 2 ? 0.6f : -0.6f});
  }
  s.Add(Noise{.start = 0.12, .duration = 1.2, .amp = 0.05f, .env = {0.1, 0.4, 0.5}, .filter = Filter::Highpass,
              .freq = 7000, .q = 0.7});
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

const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes{
      {"Tap", {false, Tap}},
      {"Sanding", {true, Sanding}},
      {"SandScratch1", {false, [] { return SandScratch(0); }}},
      {"SandScratch2", {false, [] { return SandScratch(1); }}},
      {"SandScratch3", {false, [] { return SandScratch(2); }}},
      {"SandScratch4", {false, [] { return SandScratch(3); }}},
      {"Brush", {true, Brush}},
      {"Shaping", {false, Shaping}},
      {"Button", {false, Button}},
      {"Celebration", {false, Celebration}},
      {"Powder", {false, Powder}},
      {"File", {false, FileRasp}},
      {"Coin", {false, Coin}},
      {"Star", {false, Star}},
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
