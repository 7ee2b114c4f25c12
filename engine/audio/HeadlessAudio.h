#pragma once
// The silent sound device: it mixes nothing, but every voice keeps its place in the clip on the
// game clock, so a one-second sound stops "playing" after one second of game time exactly as it
// would through the speakers.
#include <unordered_map>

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

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    double position = 0.0;
    bool paused = false;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 0;
};

}  // namespace eng
