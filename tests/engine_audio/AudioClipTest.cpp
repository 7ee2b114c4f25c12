// PCM clips: lengths, sample access in both formats, conversion to what a mixer plays.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

namespace {

TEST(AudioClip, LengthAndSamplesInBothFormats) {
  auto floats = eng::AudioClip::FromFloat("f", std::vector<float>(44100 * 2, 0.5f), 2);
  EXPECT_EQ(floats->samples(), 44100);
  EXPECT_DOUBLE_EQ(floats->length(), 1.0);
  EXPECT_FLOAT_EQ(floats->Sample(10, 1), 0.5f);

  auto ints = eng::AudioClip::FromInt16("i", {0, 16384, -32768, 32767}, 1, 22050);
  EXPECT_EQ(ints->format(), eng::SampleFormat::Int16);
  EXPECT_DOUBLE_EQ(ints->length(), 4.0 / 22050);
  EXPECT_FLOAT_EQ(ints->Sample(1, 0), 0.5f);
  EXPECT_FLOAT_EQ(ints->Sample(2, 0), -1.0f);
  EXPECT_EQ(ints->Sample(4, 0), 0.0f);   // past the end reads silence
  EXPECT_EQ(ints->Sample(-1, 0), 0.0f);
  EXPECT_FLOAT_EQ(ints->Peak(), 1.0f);
}

TEST(AudioClip, DamagedDescriptionsAreRepairedWithAWarning) {
  eng::Runtime runtime;
  auto clip = eng::AudioClip::FromFloat("odd", {0.1f, 0.2f, 0.3f, 2.0f, NAN}, 2, 5);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 2);  // the half frame at the end is dropped
  EXPECT_EQ(clip->frequency(), eng::AudioClip::kDefaultFrequency);
  EXPECT_FLOAT_EQ(clip->Sample(1, 1), 1.0f);  // clamped
  auto surround = eng::AudioClip::FromFloat("six", std::vector<float>(12, 0.1f), 6);
  EXPECT_EQ(surround->channels(), 1);
  EXPECT_GE(runtime.memoryLog().Count("AudioClip '"), 3);
  auto broken = eng::AudioClip::FromFloat("nan", {NAN, INFINITY});
  EXPECT_EQ(broken->Peak(), 0.0f);
}

TEST(AudioClip, ConversionForTheMixer) {
  // A stereo clip with a distinct left and right.
  std::vector<float> lr;
  for (int i = 0; i < 44100; ++i) {
    lr.push_back(0.5f);
    lr.push_back(-0.25f);
  }
  auto stereo = eng::AudioClip::FromFloat("lr", lr, 2);
  struct Case {
    int channels, frequency;
    float speed;
    std::size_t samples;
    float first;
  };
  const Case cases[] = {
      {2, 44100, 1.0f, 88200, 0.5f},     // as is
      {1, 44100, 1.0f, 44100, 0.125f},   // folded to mono
      {2, 48000, 1.0f, 96000, 0.5f},     // resampled for a 48 kHz card
      {2, 44100, 2.0f, 44100, 0.5f},     // twice as fast: half as long
      {2, 44100, 0.5f, 176400, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.frequency << " Hz x" << c.speed);
    auto pcm = stereo->ToInt16(c.channels, c.frequency, c.speed);
    EXPECT_EQ(pcm.size(), c.samples);
    EXPECT_NEAR(pcm[0] / 32767.0f, c.first, 1e-3);
  }
  auto mono = eng::AudioClip::FromFloat("m", {0.25f, 0.25f});
  EXPECT_EQ(mono->ToInt16(2, 44100), (std::vector<std::int16_t>{8192, 8192, 8192, 8192}));
}

}  // namespace
