#pragma once
// A small synthesiser for the game's sounds: tones built from partials with attack/decay
// envelopes and pitch glides, filtered noise bursts with sweeps, echoes, and the tools that make
// a buffer loop without a click. Everything is rendered into floats, then scaled to a target
// peak so no sound clips and all of them sit at friendly levels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

class SoundSynth {
 public:
  static constexpr int kRate = 44100;

  struct Partial {
    double ratio = 1.0;     // multiple of the note's frequency
    float amp = 1.0f;
    double decayScale = 1.0;  // higher partials of plucks and bells fade sooner
  };

  struct Envelope {
    double attack = 0.005;  // seconds to full level (smooth curve)
    double decay = 1e9;     // time constant of the exponential fall, seconds
    double release = 0.02;  // fade to silence at the end of the note
  };

  struct Note {
    double start = 0.0;
    double duration = 0.2;
    double freq = 440.0;
    double freqEnd = 0.0;  // > 0: exponential glide to this frequency over the note
    float amp = 0.5f;
    Envelope env;
    std::vector<Partial> partials = {};  // empty: a pure sine
    float pan = 0.0f;  // -1 left .. 1 right (stereo buffers)
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
  };

  enum class Filter { Lowpass, Highpass, Bandpass };

  struct Noise {
    double start = 0.0;
    double duration = 0.2;
    float amp = 0.5f;
    Envelope env;
    Filter filter = Filter::Bandpass;
    double freq = 1000.0;
    double freqEnd = 0.0;  // > 0: the filter sweeps (exponentially) to this frequency
    double q = 0.8;
    float pan = 0.0f;
    double tremoloHz = 0.0;  // amplitude ripple (the teeth of a file, the grit of sandpaper)
    float tremoloDepth = 0.0f;
    float tremoloSharpness = 1.0f;  // > 1 turns the ripple into short bursts
  };

  SoundSynth(double seconds, int channels, std::uint32_t seed = 1);

  int channels() const { return channels_; }
  std::int64_t frames() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / kRate; }
  std::vector<float>& data() { return data_; }
  const std::vector<float>& data() const { return data_; }

  void Add(const Note& note);
  void Add(const Noise& noise);
  // Adds another buffer (same channel count) from `start` seconds, scaled by `gain`.
  void Mix(const SoundSynth& other, double start = 0.0, float gain = 1.0f);

  // Echo taps that wrap around the end, so a loop stays seamless.
  void CircularEcho(double delay, float feedback, int taps, bool pingPong);
  // Keeps the first `seconds` and adds what rang on past them onto the beginning: for
  // material that repeats exactly (music, tonal loops) the wrap is then seamless.
  void FoldTail(double seconds);
  // Keeps `seconds` and blends the material past them into the beginning with an equal-power
  // crossfade of `fade` seconds: for continuous noise loops.
  void CrossfadeLoop(double seconds, double fade);
  // Scales everything so the loudest sample reaches `peak` (0..1).
  void NormalizePeak(float peak);
  float Peak() const;

  std::shared_ptr<eng::AudioClip> ToClip(std::string name) const;

 private:
  struct Pan {
    float left, right;
  };
  static Pan PanGains(float pan);
  void Put(std::int64_t frame, float value, const Pan& pan);
  float NextNoise();

  int channels_;
  std::int64_t frames_;
  std::vector<float> data_;
  std::uint32_t noiseState_;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);
