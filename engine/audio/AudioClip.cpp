/*
 * Builds clips from interleaved PCM and reads them back as single samples, as a converted 16-bit
 * buffer or as level figures. Both factories repair the description first, then set the frame
 * count and fill the one vector that matches the format; the other stays empty. Sample hides that
 * difference, so the resampler is written once against floats, while the level functions simply
 * walk both vectors.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Keeps a clip playable when its description is damaged: mono/stereo only, a sane rate,
// whole frames.
template <class T>
void Sanitise(const std::string& name, std::vector<T>& samples, int& channels, int& frequency) {
  if (channels != 1 && channels != 2) {
    Debug::LogWarning("AudioClip '" + name + "': " + std::to_string(channels) +
                      " channels are not supported; read as mono");
    channels = 1;
  }
  if (frequency < 8000 || frequency > 192000) {
    Debug::LogWarning("AudioClip '" + name + "': frequency " + std::to_string(frequency) + " Hz is out of range; using " +
                      std::to_string(AudioClip::kDefaultFrequency));
    frequency = AudioClip::kDefaultFrequency;
  }
  // Has to follow the channel repair, because it divides by the channel count. Seven stereo
  // samples leave a remainder of 1 and are cut to six, which makes three whole frames.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    Debug::LogWarning("AudioClip '" + name + "': a partial sample frame at the end was dropped");
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, SampleFormat format)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), format_(format) {}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels,
                                                int frequency) {
  Sanitise(name, samples, channels, frequency);
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, SampleFormat::Float32);
  // NaN and infinity are turned into silence before clamping, since std::clamp does not bring a
  // NaN into range.
  for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  clip->frames_ = static_cast<std::int64_t>(samples.size()) / channels;
  clip->floats_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, std::vector<std::int16_t> samples, int channels,
                                                int frequency) {
  Sanitise(name, samples, channels, frequency);
  auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency, SampleFormat::Int16);
  clip->frames_ = static_cast<std::int64_t>(samples.size()) / channels;
  clip->ints_ = std::move(samples);
  return clip;
}

float AudioClip::Sample(std::int64_t frame, int channel) const {
  if (frame < 0 || frame >= frames_) return 0.0f;
  channel = std::clamp(channel, 0, channels_ - 1);
  const std::size_t i = static_cast<std::size_t>(frame * channels_ + channel);
  // Dividing by 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
  return format_ == SampleFormat::Float32 ? floats_[i] : static_cast<float>(ints_[i]) / 32768.0f;
}

std::vector<std::int16_t> AudioClip::ToInt16(int outChannels, int outFrequency, float speed) const {
  outChannels = outChannels == 2 ? 2 : 1;
  // The negated comparison also turns away a NaN speed, which a plain speed <= 0 test would let
  // through.
  if (outFrequency <= 0 || !(speed > 0.0f) || frames_ == 0) return {};
  // Source frames advanced per output frame.
  const double step = static_cast<double>(frequency_) / outFrequency * speed;
  // A 44100 Hz clip converted to 22050 Hz at speed 1 has a step of 2, so 1000 frames become 500.
  // Rounding down keeps the last read position inside the clip.
  const auto outFrames = static_cast<std::int64_t>(std::floor(static_cast<double>(frames_) / step));
  std::vector<std::int16_t> out(static_cast<std::size_t>(outFrames * outChannels));
  for (std::int64_t o = 0; o < outFrames; ++o) {
    // Multiplied out from the index instead of summed up, so rounding errors do not pile up over a
    // long clip.
    const double pos = o * step;
    const auto i = static_cast<std::int64_t>(pos);
    const float frac = static_cast<float>(pos - i);
    for (int c = 0; c < outChannels; ++c) {
      // Mono spreads to both sides; stereo folds to mono by averaging.
      float a, b;
      // When mono spreads to stereo, c reaches 1 and Sample clamps it back to channel 0, which
      // gives both sides the same value.
      if (channels_ == outChannels || channels_ == 1) {
        a = Sample(i, c);
        b = Sample(i + 1, c);
      } else {
        a = 0.5f * (Sample(i, 0) + Sample(i, 1));
        b = 0.5f * (Sample(i + 1, 0) + Sample(i + 1, 1));
      }
      // Past the last frame Sample answers silence; holding the last value avoids blending towards
      // zero there.
      if (i + 1 >= frames_) b = a;
      const float v = std::clamp(a + (b - a) * frac, -1.0f, 1.0f);
      // Scaled by 32767, not 32768, so that a full-scale 1.0 still fits in 16 bits.
      out[static_cast<std::size_t>(o * outChannels + c)] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
  }
  return out;
}

float AudioClip::Peak() const {
  float peak = 0.0f;
  for (float s : floats_) peak = std::max(peak, std::fabs(s));
  for (std::int16_t s : ints_) peak = std::max(peak, std::fabs(static_cast<float>(s) / 32768.0f));
  return peak;
}

float AudioClip::Rms() const {
  double sum = 0.0;
  for (float s : floats_) sum += static_cast<double>(s) * s;
  for (std::int16_t s : ints_) {
    const double v = s / 32768.0;
    sum += v * v;
  }
  // Counts samples, not frames. An empty clip has n = 0 and answers 0 instead of dividing by it.
  const std::size_t n = floats_.size() + ints_.size();
  return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

}  // namespace eng
