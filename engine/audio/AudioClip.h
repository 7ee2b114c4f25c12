#pragma once
// A sound held in memory as PCM: 16-bit integers or floats, mono or stereo, interleaved.
// Clips are immutable once built, so a playing voice can keep reading one while the game
// swaps the clip of its source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

enum class SampleFormat { Int16, Float32 };

class AudioClip : public Asset {
 public:
  static constexpr int kDefaultFrequency = 44100;

  // Samples are interleaved (L R L R ... for stereo). Float samples are in [-1, 1]; a bad
  // channel count or frequency, or a sample count that is not a whole number of frames, is
  // logged and trimmed so the clip stays playable.
  static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples, int channels = 1,
                                              int frequency = kDefaultFrequency);
  static std::shared_ptr<AudioClip> FromInt16(std::string name, std::vector<std::int16_t> samples, int channels = 1,
                                              int frequency = kDefaultFrequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  SampleFormat format() const { return format_; }
  // Number of sample frames (one sample per channel each).
  std::int64_t samples() const { return frames_; }
  // Length in seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }

  // The interleaved samples of a 16-bit clip (empty for a float one): a mixer that plays at the
  // clip's rate and channel count can play them as they are.
  const std::vector<std::int16_t>& int16Samples() const { return ints_; }
  // One sample as a float in [-1, 1]; out of range frames read as silence.
  float Sample(std::int64_t frame, int channel) const;
  // The clip as interleaved 16-bit samples with `outChannels` channels (1 or 2), resampled to
  // `outFrequency` and played `speed` times as fast (linear interpolation). What a mixer needs.
  std::vector<std::int16_t> ToInt16(int outChannels, int outFrequency, float speed = 1.0f) const;

  // Loudest sample magnitude, 0..1.
  float Peak() const;
  // Root mean square level over every sample, 0..1.
  float Rms() const;

  AudioClip(std::string name, int channels, int frequency, SampleFormat format);

 private:
  std::string name_;
  int channels_;
  int frequency_;
  SampleFormat format_;
  std::int64_t frames_ = 0;
  std::vector<float> floats_;
  std::vector<std::int16_t> ints_;
};

}  // namespace eng
