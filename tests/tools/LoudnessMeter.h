#pragma once
// Loudness as a listener hears it (EBU R 128 through libebur128), and how much of a sound's
// energy lies above 8 kHz (where a sound turns harsh), for the sound tests and the loudness tool.
#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace loudness {

struct Reading {
  double integrated = -HUGE_VAL;    // LUFS over the whole sound, gated as the standard says
  double maxMomentary = -HUGE_VAL;  // loudest 400 ms, LUFS
  double highShare = 0.0;           // share of the energy above 8 kHz, 0..1
};

// Interleaved stereo at the clip's rate: the clip played back to back for `seconds` at `gain`.
inline std::vector<float> Repeated(const eng::AudioClip& clip, float gain, double seconds) {
  const auto frames = static_cast<std::int64_t>(seconds * clip.frequency());
  std::vector<float> out(static_cast<std::size_t>(frames * 2));
  const std::int64_t n = std::max<std::int64_t>(1, clip.samples());
  for (std::int64_t i = 0; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) out[static_cast<std::size_t>(i * 2 + c)] = gain * clip.Sample(i % n, c);
  }
  return out;
}

// Adds `b` onto `a` (both interleaved stereo); the longer length stays.
inline void MixInto(std::vector<float>& a, const std::vector<float>& b) {
  if (b.size() > a.size()) a.resize(b.size(), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) a[i] += b[i];
}

namespace detail {
// Fourth-order Butterworth high-pass at 8 kHz: two RBJ biquads.
inline double HighEnergy(const std::vector<float>& stereo, int rate) {
  struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double Run(double x) {
      const double y = b0 * x + z1;
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  auto make = [rate](double q) {
    const double w = 2.0 * std::numbers::pi * 8000.0 / rate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    return Biquad{(1.0 + cw) / 2.0 / a0, -(1.0 + cw) / a0, (1.0 + cw) / 2.0 / a0, -2.0 * cw / a0, (1.0 - alpha) / a0};
  };
  Biquad first = make(0.5412), second = make(1.3066);
  double energy = 0.0;
  for (std::size_t i = 0; i < stereo.size(); i += 2) {
    const double y = second.Run(first.Run(0.5 * (stereo[i] + stereo[i + 1])));
    energy += y * y;
  }
  return energy;
}
}  // namespace detail

inline Reading Measure(const std::vector<float>& stereo, int rate) {
  Reading r;
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(2, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_M),
      [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state) return r;
  const std::size_t step = static_cast<std::size_t>(rate / 10);  // momentary loudness every 100 ms
  for (std::size_t at = 0; at < stereo.size() / 2; at += step) {
    const std::size_t frames = std::min(step, stereo.size() / 2 - at);
    ebur128_add_frames_float(state.get(), stereo.data() + at * 2, frames);
    double momentary;
    if (ebur128_loudness_momentary(state.get(), &momentary) == EBUR128_SUCCESS) {
      r.maxMomentary = std::max(r.maxMomentary, momentary);
    }
  }
  ebur128_loudness_global(state.get(), &r.integrated);
  double total = 0.0;
  for (std::size_t i = 0; i < stereo.size(); i += 2) total += std::pow(0.5 * (stereo[i] + stereo[i + 1]), 2.0);
  r.highShare = total > 0.0 ? detail::HighEnergy(stereo, rate) / total : 0.0;
  return r;
}

}  // namespace loudness
