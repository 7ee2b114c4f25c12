// The synthesised sounds: present under their paths, audible, never clipping, clean at their
// edges, and loops that wrap without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <ebur128.h>

#include "content/sounds/SoundLevels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "tests/tools/LoudnessMeter.h"

namespace {

struct Expected {
  const char* name;
  bool loop;
  double minLength, maxLength;
};

const Expected kSounds[] = {
    {"Tap", false, 0.03, 0.2},
    {"Sanding", true, 1.0, 4.0},        {"SandScratch1", false, 0.08, 0.4}, {"SandScratch2", false, 0.08, 0.4},
    {"SandScratch3", false, 0.08, 0.4}, {"SandScratch4", false, 0.08, 0.4}, {"Brush", true, 1.0, 3.0},
    {"Shaping", false, 0.3, 1.2},       {"Button", false, 0.03, 0.2},    {"Celebration", false, 0.8, 2.5},
    {"Powder", false, 0.2, 1.0},        {"File", false, 0.2, 1.0},       {"Coin", false, 0.2, 1.0},
    {"Star", false, 0.3, 1.5},
    {"WheelTick", false, 0.02, 0.1},    {"Pop", false, 0.05, 0.3},       {"ProgressFill", true, 0.5, 3.0},
    {"Upgrade", false, 0.5, 2.0},       {"BackgroundMusic", true, 16.0, 32.0},
};

float Rms(const eng::AudioClip& clip, std::int64_t from, std::int64_t count) {
  double sum = 0.0;
  for (std::int64_t i = from; i < from + count; ++i) {
    for (int c = 0; c < clip.channels(); ++c) sum += std::pow(clip.Sample(i, c), 2.0);
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(count * clip.channels())));
}

class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterSounds(runtime_.assets()); }
  eng::Runtime runtime_;
};

TEST_F(SoundsTest, EverySoundIsBuiltOnFirstUseUnderItsPath) {
  EXPECT_EQ(runtime_.assets().cachedCount(), 0);
  EXPECT_EQ(runtime_.assets().List("Sounds/").size(), std::size(kSounds));
  auto tap = runtime_.assets().Load<eng::AudioClip>("Sounds/Tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(runtime_.assets().Load<eng::AudioClip>("Sounds/Tap"), tap);  // built once
  EXPECT_EQ(tap->name(), "Tap");
  EXPECT_EQ(MakeSound("NoSuchSound"), nullptr);
}

TEST_F(SoundsTest, SoundsAreAudibleGentleAndCleanAtTheirEdges) {
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto clip = runtime_.assets().Load<eng::AudioClip>(std::string("Sounds/") + e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->format(), eng::SampleFormat::Int16);  // the card's format: half the memory of floats
    EXPECT_GE(clip->length(), e.minLength);
    EXPECT_LE(clip->length(), e.maxLength);
    EXPECT_LT(clip->Peak(), 0.9f);   // below -1 dBFS: no clipping, room to mix
    EXPECT_GT(clip->Peak(), 0.1f);   // and not a whisper
    EXPECT_GT(clip->Rms(), 0.01f);   // energy, not a single spike
    if (!e.loop) {
      // Starts and ends at silence: no click when it begins or finishes.
      for (int c = 0; c < clip->channels(); ++c) {
        EXPECT_LT(std::fabs(clip->Sample(0, c)), 0.01f);
        EXPECT_LT(std::fabs(clip->Sample(clip->samples() - 1, c)), 0.01f);
      }
    }
  }
}

TEST_F(SoundsTest, LoopsWrapWithoutAClickOrAJumpInLoudness) {
  for (const Expected& e : kSounds) {
    if (!e.loop) continue;
    SCOPED_TRACE(e.name);
    auto clip = runtime_.assets().Load<eng::AudioClip>(std::string("Sounds/") + e.name);
    ASSERT_NE(clip, nullptr);
    const std::int64_t n = clip->samples();
    for (int c = 0; c < clip->channels(); ++c) {
      // Played across the wrap, the samples must curve no more sharply than they did in the
      // 10 ms before it: a cut shows as a second difference far above those.
      auto at = [&](std::int64_t i) { return static_cast<double>(clip->Sample(((i % n) + n) % n, c)); };
      auto bend = [&](std::int64_t i) { return at(i + 1) - 2.0 * at(i) + at(i - 1); };
      const std::int64_t window = 44100 / 100;
      double sumSq = 0.0;
      for (std::int64_t i = n - 1 - window; i < n - 1; ++i) sumSq += bend(i) * bend(i);
      const double local = std::sqrt(sumSq / static_cast<double>(window));
      const double seam = std::sqrt(0.5 * (bend(n - 1) * bend(n - 1) + bend(n) * bend(n)));
      // Tonal loops sit near 1; a cut in them scores in the hundreds, one in noise about 4.5.
      EXPECT_LE(seam, 3.5 * local + 1e-4);
    }
    // No fade at either end (a loop that fades would pump at every wrap): the first and last
    // 50 ms carry a fair share of the clip's level. Music may breathe between beats, so the
    // bar is a fifth of the average, far above the near-silence of a fade.
    const std::int64_t window = 44100 / 20;
    EXPECT_GT(Rms(*clip, 0, window), 0.2f * clip->Rms());
    EXPECT_GT(Rms(*clip, n - window, window), 0.2f * clip->Rms());
  }
}

// Heard at the volumes the game plays them, the tools' sounds sit under the music, never far
// above it (a player should not reach for the volume when sanding starts) nor lost below it, and
// none of them is harsh: little of their energy lies above 8 kHz.
TEST_F(SoundsTest, ToolSoundsSitJustUnderTheMusicAndAreNotHarsh) {
  auto played = [&](const char* name, float gain) {
    auto clip = runtime_.assets().Load<eng::AudioClip>(std::string("Sounds/") + name);
    EXPECT_NE(clip, nullptr) << name;
    return clip ? loudness::Repeated(*clip, gain, 30.0) : std::vector<float>{};
  };
  const std::vector<float> music = played("BackgroundMusic", sound_levels::kMusic);
  const double musicLufs = loudness::Measure(music, 44100).integrated;
  ASSERT_GT(musicLufs, -40.0);
  struct Tool {
    const char* name;
    float gain;
  };
  const Tool tools[] = {{"Sanding", sound_levels::kMachine},
                        {"File", sound_levels::kEffects},
                        {"Brush", sound_levels::kEffects},
                        {"Shaping", sound_levels::kEffects}};
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.name);
    const std::vector<float> alone = played(tool.name, tool.gain);
    const loudness::Reading r = loudness::Measure(alone, 44100);
    EXPECT_LE(r.integrated, musicLufs + 1.0);
    EXPECT_GE(r.integrated, musicLufs - 10.0);
    EXPECT_LT(r.highShare, 0.25);
    // The music plays on under the tool: together they stay within a few LU of the music alone.
    std::vector<float> together = music;
    loudness::MixInto(together, alone);
    EXPECT_LE(loudness::Measure(together, 44100).integrated, musicLufs + 3.0);
  }
}

}  // namespace
