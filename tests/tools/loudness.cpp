// Measures the game's sounds as a listener hears them (EBU R 128 loudness, through libebur128).
//
//   loudness clips
//       every synthesised sound at the volume its player gives it: integrated loudness (the
//       sound played back to back for 10 s), the loudest 400 ms, and the share of its energy
//       above 8 kHz.
//   loudness capture FILE.raw FROM-TO [FROM-TO ...]
//       spans (in seconds) of a capture from SDL's disk audio driver (16-bit stereo, 44.1 kHz:
//       SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE.raw), with the largest jump between two
//       samples in each span (a click shows as a jump far above the sound's own).
#include <ebur128.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/sounds/SoundLevels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "tests/tools/LoudnessMeter.h"

namespace {

float PlayingVolume(const std::string& name) {
  if (name == "BackgroundMusic") return sound_levels::kMusic;
  if (name == "Sanding") return sound_levels::kMachine;
  return sound_levels::kEffects;
}

int Clips() {
  std::printf("%-16s %9s %9s %7s\n", "sound", "LUFS", "max M", ">8 kHz");
  for (const SoundInfo& info : SoundList()) {
    auto clip = MakeSound(info.name);
    if (!clip) continue;
    const loudness::Reading r = loudness::Measure(loudness::Repeated(*clip, PlayingVolume(info.name), 10.0), clip->frequency());
    std::printf("%-16s %9.1f %9.1f %6.0f%%\n", info.name.c_str(), r.integrated, r.maxMomentary, 100.0 * r.highShare);
  }
  return 0;
}

int Capture(const char* file, int spans, char** span) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "loudness: cannot read %s\n", file);
    return 1;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t count = bytes.size() / 2;
  const auto* pcm = reinterpret_cast<const std::int16_t*>(bytes.data());
  constexpr int kRate = 44100;
  std::printf("%-16s %9s %9s %7s %9s\n", "span (s)", "LUFS", "max M", ">8 kHz", "jump dB");
  for (int i = 0; i < spans; ++i) {
    double from = 0, to = 0;
    if (std::sscanf(span[i], "%lf-%lf", &from, &to) != 2 || to <= from) {
      std::fprintf(stderr, "loudness: '%s' is not a span FROM-TO in seconds\n", span[i]);
      return 2;
    }
    const std::size_t a = std::min(count, static_cast<std::size_t>(from * kRate) * 2);
    const std::size_t b = std::min(count, static_cast<std::size_t>(to * kRate) * 2);
    std::vector<float> stereo;
    int jump = 0;
    for (std::size_t k = a; k < b; ++k) {
      stereo.push_back(pcm[k] / 32768.0f);
      if (k >= a + 2) jump = std::max(jump, std::abs(pcm[k] - pcm[k - 2]));
    }
    const loudness::Reading r = loudness::Measure(stereo, kRate);
    std::printf("%-16s %9.1f %9.1f %6.0f%% %9.1f\n", span[i], r.integrated, r.maxMomentary, 100.0 * r.highShare,
                jump ? 20.0 * std::log10(jump / 32768.0) : -HUGE_VAL);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "clips") return Clips();
  if (mode == "capture" && argc > 3) return Capture(argv[2], argc - 3, argv + 3);
  std::fprintf(stderr, "usage: loudness clips | loudness capture FILE.raw FROM-TO [FROM-TO ...]\n");
  return 2;
}
