#pragma once
// The silent sound device: it mixes nothing, but every voice keeps its place in the clip on the
// game clock, so a one-second sound stops "playing" after one second of game time exactly as it
// would through the speakers.
//
// It can also keep a history of what it played, which is how tests listen to the game.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

class HeadlessAudioDevice : public AudioDevice {
 public:
  const char* name() const override { return "headless"; }
  VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsActive(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Advance(double seconds) override;
  void StopAll() override;
  int activeVoiceCount() const override { return static_cast<int>(voices_.size()); }

  // One voice as it was heard: its clip and the device clock (seconds of Advance) when it
  // started and when it ended (stopped or played out); `end` is negative while it still plays.
  struct Heard {
    std::string clip;
    double start = 0.0;
    double end = -1.0;
    bool loop = false;
  };
  // From now on every started voice is added to history() (off by default: a long bot run
  // would collect every tap).
  void KeepHistory() { keepHistory_ = true; }
  const std::vector<Heard>& history() const { return history_; }
  double clock() const { return clock_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0.0;
    bool paused = false;
    std::size_t heard = SIZE_MAX;  // its entry in history_, when kept
  };
  void Ended(const Voice& voice);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
  bool keepHistory_ = false;
  std::vector<Heard> history_;
  double clock_ = 0.0;
};

}  // namespace eng
