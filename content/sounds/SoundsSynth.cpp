#include "content/sounds/SoundsSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNyquistGuard = 0.45 * SoundSynth::kRate;  // partials above this would alias

// Smooth rise, exponential fall, smooth fade-out at the end: no step anywhere, so no clicks.
double EnvelopeAt(const SoundSynth::Envelope& e, double t, double duration, double decayScale) {
  if (t < 0.0 || t >= duration) return 0.0;
  // A time constant of 1e9 or more means no fall at all; the floor of 1e-6 keeps a zero decay from
  // dividing by zero.
  double level = e.decay * decayScale >= 1e9 ? 1.0 : std::exp(-t / std::max(1e-6, e.decay * decayScale));
  if (e.attack > 0.0 && t < e.attack) {
    // A squared sine leaves and reaches its ends with zero slope; halfway through the attack it
    // gives 0.5.
    const double s = std::sin(0.5 * kPi * t / e.attack);
    level *= s * s;
  }
  // Negative when the release is longer than the note. The fade is then already under way at the
  // start and multiplies with the rise, so short notes stay below full level.
  const double releaseStart = duration - e.release;
  if (e.release > 0.0 && t > releaseStart) {
    const double s = std::sin(0.5 * kPi * (duration - t) / e.release);
    level *= s * s;
  }
  return level;
}

// RBJ cookbook biquad, transposed direct form II.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double z1 = 0, z2 = 0;

  // Changes the coefficients but leaves z1 and z2 alone, so a sweep can call this between blocks
  // without restarting the filter. The clamps keep the frequency below half the sample rate and
  // alpha finite for a zero q.
  void Set(SoundSynth::Filter kind, double freq, double q) {
    freq = std::clamp(freq, 20.0, 0.49 * SoundSynth::kRate);
    const double w0 = 2.0 * kPi * freq / SoundSynth::kRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * std::max(0.05, q));
    const double a0 = 1.0 + alpha;
    switch (kind) {
      case SoundSynth::Filter::Lowpass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
      case SoundSynth::Filter::Highpass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
      // This form passes the centre frequency at gain 1 whatever q is; q only changes the width.
      case SoundSynth::Filter::Bandpass:
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 = -2.0 * cw / a0;
    a2 = (1.0 - alpha) / a0;
  }

  double Process(double x) {
    const double y = b0 * x + z1;
    // Reads the previous z2, so it must run before the next line overwrites it.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// Moves by equal ratios in equal times: 120 to 45 Hz over 0.25 s passes about 73.5 Hz halfway. A
// target of zero or below means no glide; with a glide, the starting frequency must be positive.
double GlideAt(double from, double to, double t, double duration) {
  if (to <= 0.0 || duration <= 0.0) return from;
  return from * std::pow(to / from, std::clamp(t / duration, 0.0, 1.0));
}

}  // namespace

// Twelve semitones double the frequency, so 81 gives 880 Hz; fractions of a semitone work too.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Any channel count other than 2 becomes mono, and there is at least one frame, so the modulo by
// frames_ in the echo is valid. A zero seed is replaced because the generator would stay at zero
// for ever.
SoundSynth::SoundSynth(double seconds, int channels, std::uint32_t seed)
    : channels_(channels == 2 ? 2 : 1),
      frames_(std::max<std::int64_t>(1, std::llround(seconds * kRate))),
      data_(static_cast<std::size_t>(frames_ * channels_), 0.0f),
      noiseState_(seed ? seed : 1) {}

SoundSynth::Pan SoundSynth::PanGains(float pan) {
  // Constant power, unity in the middle.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  // The squares of both gains add up to 2 at any position: hard left gives 1.41 and 0, while -0.35
  // gives about 1.23 and 0.69.
  return {static_cast<float>(std::cos(angle) * std::numbers::sqrt2),
          static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
}

// Adds rather than overwrites, and ignores frames outside the buffer. Mono buffers ignore the pan.
void SoundSynth::Put(std::int64_t frame, float value, const Pan& pan) {
  if (frame < 0 || frame >= frames_) return;
  if (channels_ == 1) {
    data_[static_cast<std::size_t>(frame)] += value;
    return;
  }
  const auto i = static_cast<std::size_t>(frame * 2);
  data_[i] += value * pan.left;
  data_[i + 1] += value * pan.right;
}

// A 32-bit xorshift step. The state never becomes zero, and the result lies between -1 and 1.
float SoundSynth::NextNoise() {
  std::uint32_t x = noiseState_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  noiseState_ = x;
  return static_cast<float>(x) / 2147483648.0f - 1.0f;
}

namespace {
// Pitch, envelopes and ripples change slowly next to the audio: they are worked out every
// kBlock samples and interpolated in between, which keeps the music quick to build.
constexpr int kBlock = 32;
}  // namespace

void SoundSynth::Add(const Note& note) {
  static const std::vector<Partial> kSine{{1.0, 1.0f, 1.0}};
  const std::vector<Partial>& partials = note.partials.empty() ? kSine : note.partials;
  const auto first = static_cast<std::int64_t>(std::llround(note.start * kRate));
  const auto count = static_cast<std::int64_t>(std::llround(note.duration * kRate));

  // Per partial: a phasor rotated each sample, and its exponential fall.
  struct Voice {
    double ratio, amp, level, fall;
    double re = 1.0, im = 0.0, rotRe = 1.0, rotIm = 0.0;
  };
  std::vector<Voice> voices;
  for (const Partial& p : partials) {
    // The per-sample factor replaces an exp call for each sample: with a decay of 0.22 s the level
    // drops to 1/e after 9702 samples.
    voices.push_back({p.ratio, p.amp, 1.0,
                      std::exp(-1.0 / (kRate * std::max(1e-6, note.env.decay * p.decayScale)))});
  }
  // The shared rise and fade; the fall is per partial.
  Envelope shape = note.env;
  // Large enough for EnvelopeAt to skip its exponential, otherwise the fall would be applied
  // twice.
  shape.decay = 1e18;
  const Pan pan = PanGains(note.pan);
  auto frequencyAt = [&](double t) {
    double f = GlideAt(note.freq, note.freqEnd, t, note.duration);
    if (note.vibratoHz > 0.0) {
      // Vibrato eases in, as a singer's or a flute player's does.
      const double depth = note.vibratoDepth * std::min(1.0, t / 0.25);
      f *= 1.0 + depth * std::sin(2.0 * kPi * note.vibratoHz * t);
    }
    return f;
  };

  for (std::int64_t blockStart = 0; blockStart < count; blockStart += kBlock) {
    const std::int64_t blockEnd = std::min(count, blockStart + kBlock);
    const double t0 = static_cast<double>(blockStart) / kRate;
    const double t1 = static_cast<double>(blockEnd) / kRate;
    // The pitch at the block's middle stands for the whole block. The phasor carries its angle
    // across blocks, so a change of pitch bends the wave without a jump.
    const double freq = frequencyAt(t0 + 0.5 * (t1 - t0));
    for (Voice& v : voices) {
      const double f = freq * v.ratio;
      const double w = f < kNyquistGuard ? 2.0 * kPi * f / kRate : 0.0;
      v.rotRe = std::cos(w);
      v.rotIm = std::sin(w);
      if (w == 0.0) v.amp = 0.0;  // would alias: silent for good
      // Keep the phasor on the unit circle despite rounding.
      const double norm = 1.0 / std::sqrt(v.re * v.re + v.im * v.im);
      v.re *= norm;
      v.im *= norm;
    }
    const double e0 = EnvelopeAt(shape, t0, note.duration, 1.0);
    // The last block always ramps towards zero, even for a note with no release.
    const double e1 = blockEnd < count ? EnvelopeAt(shape, t1, note.duration, 1.0) : 0.0;
    for (std::int64_t n = blockStart; n < blockEnd; ++n) {
      const std::int64_t frame = first + n;
      // Later frames lie further out still, so the whole note can stop here. Frames before 0 are
      // computed but not written, so a note with a negative start enters at the right phase and
      // level.
      if (frame >= frames_) return;
      double sum = 0.0;
      for (Voice& v : voices) {
        // Rotates the phasor by one sample; the temporary is needed because the next line still
        // uses the old v.re. The imaginary part is the sine that gets heard.
        const double re = v.re * v.rotRe - v.im * v.rotIm;
        v.im = v.re * v.rotIm + v.im * v.rotRe;
        v.re = re;
        sum += v.amp * v.level * v.im;
        v.level *= v.fall;
      }
      const double env = e0 + (e1 - e0) * static_cast<double>(n - blockStart) / static_cast<double>(blockEnd - blockStart);
      if (frame >= 0) Put(frame, static_cast<float>(sum * env * note.amp), pan);
    }
  }
}

void SoundSynth::Add(const Noise& noise) {
  const auto first = static_cast<std::int64_t>(std::llround(noise.start * kRate));
  const auto count = static_cast<std::int64_t>(std::llround(noise.duration * kRate));
  // Two passes of the filter give a steeper, more natural colour than one.
  Biquad filter, second;
  const Pan pan = PanGains(noise.pan);
  auto gainAt = [&](double t) {
    double g = EnvelopeAt(noise.env, t, noise.duration, 1.0) * noise.amp;
    if (noise.tremoloHz > 0.0) {
      const double ripple = std::pow(0.5 + 0.5 * std::sin(2.0 * kPi * noise.tremoloHz * t), noise.tremoloSharpness);
      // The gain moves between 1 - depth and 1. With depth 0.8 and sharpness 4, the sine's
      // midpoint gives 0.5^4 = 0.0625 and a gain of 0.25.
      g *= 1.0 - noise.tremoloDepth + noise.tremoloDepth * ripple;
    }
    return g;
  };
  for (std::int64_t blockStart = 0; blockStart < count; blockStart += kBlock) {
    const std::int64_t blockEnd = std::min(count, blockStart + kBlock);
    const double t0 = static_cast<double>(blockStart) / kRate;
    const double t1 = static_cast<double>(blockEnd) / kRate;
    const double f = GlideAt(noise.freq, noise.freqEnd, t0, noise.duration);
    // Both passes get the same settings but keep separate states, as the second filters the output
    // of the first.
    filter.Set(noise.filter, f, noise.q);
    second.Set(noise.filter, f, noise.q);
    const double g0 = gainAt(t0);
    const double g1 = blockEnd < count ? gainAt(t1) : 0.0;
    for (std::int64_t n = blockStart; n < blockEnd; ++n) {
      const std::int64_t frame = first + n;
      if (frame >= frames_) return;
      const double v = second.Process(filter.Process(NextNoise()));
      const double g = g0 + (g1 - g0) * static_cast<double>(n - blockStart) / static_cast<double>(blockEnd - blockStart);
      if (frame >= 0) Put(frame, static_cast<float>(v * g), pan);
    }
  }
}

void SoundSynth::Mix(const SoundSynth& other, double start, float gain) {
  const auto offset = static_cast<std::int64_t>(std::llround(start * kRate));
  for (std::int64_t n = 0; n < other.frames_; ++n) {
    const std::int64_t frame = offset + n;
    if (frame < 0 || frame >= frames_) continue;
    for (int c = 0; c < channels_; ++c) {
      // A mono source feeds both channels of a stereo buffer; a stereo source going into mono
      // contributes only its left channel.
      const int src = std::min(c, other.channels_ - 1);
      data_[static_cast<std::size_t>(frame * channels_ + c)] +=
          gain * other.data_[static_cast<std::size_t>(n * other.channels_ + src)];
    }
  }
}

void SoundSynth::CircularEcho(double delay, float feedback, int taps, bool pingPong) {
  // Taps read this copy, so they do not echo each other; the fading comes from gain, which is
  // feedback to the power k.
  const std::vector<float> dry = data_;
  const auto step = std::max<std::int64_t>(1, std::llround(delay * kRate));
  float gain = 1.0f;
  for (int k = 1; k <= taps; ++k) {
    gain *= feedback;
    // Odd taps cross to the other side and even taps stay, so the echo alternates between left and
    // right.
    const bool swap = pingPong && channels_ == 2 && (k % 2 == 1);
    for (std::int64_t i = 0; i < frames_; ++i) {
      // In a 32 s loop with a 0.375 s delay, a sound at 31.75 s is first repeated at 0.125 s.
      const std::int64_t target = (i + k * step) % frames_;
      for (int c = 0; c < channels_; ++c) {
        const int to = swap ? 1 - c : c;
        data_[static_cast<std::size_t>(target * channels_ + to)] +=
            gain * dry[static_cast<std::size_t>(i * channels_ + c)];
      }
    }
  }
}

void SoundSynth::FoldTail(double seconds) {
  const auto length = std::clamp<std::int64_t>(std::llround(seconds * kRate), 1, frames_);
  for (std::int64_t i = length; i < frames_; ++i) {
    // With 32 s kept, the sample at 33 s is added at 1 s. The modulo lets a tail longer than the
    // loop wrap more than once.
    const std::int64_t target = (i - length) % length;
    for (int c = 0; c < channels_; ++c) {
      data_[static_cast<std::size_t>(target * channels_ + c)] += data_[static_cast<std::size_t>(i * channels_ + c)];
    }
  }
  frames_ = length;
  data_.resize(static_cast<std::size_t>(frames_ * channels_));
}

void SoundSynth::CrossfadeLoop(double seconds, double fade) {
  const auto length = std::clamp<std::int64_t>(std::llround(seconds * kRate), 1, frames_);
  // The fade can use only what exists past the loop's end, so the buffer should hold seconds +
  // fade. With nothing there the width is 0 and the buffer is left unblended.
  const auto width = std::min<std::int64_t>(std::llround(fade * kRate), std::min(length, frames_ - length));
  for (std::int64_t i = 0; i < width; ++i) {
    const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(width);
    const auto in = static_cast<float>(std::sin(0.5 * kPi * t));
    const auto out = static_cast<float>(std::cos(0.5 * kPi * t));
    for (int c = 0; c < channels_; ++c) {
      auto& head = data_[static_cast<std::size_t>(i * channels_ + c)];
      // The first frame is almost purely the material that followed the last kept frame, so the
      // wrap carries straight on. Equal power suits unrelated noise; identical signals would swell
      // to about 1.41 midway.
      head = head * in + data_[static_cast<std::size_t>((length + i) * channels_ + c)] * out;
    }
  }
  frames_ = length;
  data_.resize(static_cast<std::size_t>(frames_ * channels_));
}

float SoundSynth::Peak() const {
  float peak = 0.0f;
  for (float s : data_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void SoundSynth::NormalizePeak(float peak) {
  const float current = Peak();
  // A silent buffer stays silent instead of dividing by zero.
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& s : data_) s *= scale;
}

std::shared_ptr<eng::AudioClip> SoundSynth::ToClip(std::string name) const {
  // Kept as 16-bit samples, the sound card's own format: half the memory of floats, and a
  // stereo clip plays without a converted copy.
  std::vector<std::int16_t> pcm(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i) {
    const float v = std::isfinite(data_[i]) ? std::clamp(data_[i], -1.0f, 1.0f) : 0.0f;
    pcm[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return eng::AudioClip::FromInt16(std::move(name), std::move(pcm), channels_, kRate);
}
