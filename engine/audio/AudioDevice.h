#pragma once
// What the game's audio sources need of a sound device: voices that play one clip each, from
// the start, once or looping, that can be paused, stopped and asked whether they still play.
//
// Two devices exist: the SDL_mixer one that the window uses, and a silent headless one whose
// voices advance with the game clock (tests, bots, CI, and the fallback when no sound card opens).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = std::uint64_t;  // 0 is never a voice

struct VoiceSettings {
  float volume = 1.0f;  // 0..1, already including mute
  float pitch = 1.0f;   // playback speed; fixed for the life of the voice
  bool loop = false;    // fixed for the life of the voice
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // "sdl" or "headless", for logs and tests.
  virtual const char* name() const = 0;
  // Starts `clip` from its beginning. Answers 0 (after a log line) when no voice could start.
  virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // True from Start until the voice ends or is stopped; a paused voice still counts.
  virtual bool IsActive(VoiceId voice) const = 0;
  // Position in the clip in seconds (wraps for a looping voice); 0 once the voice has ended.
  virtual double Position(VoiceId voice) const = 0;
  // Game time passed (unscaled seconds). The headless device moves its voices here; a real
  // device plays in real time and only tidies up.
  virtual void Advance(double seconds) = 0;
  // Stops every voice (the application is closing or the audio system is replaced).
  virtual void StopAll() = 0;
  virtual int activeVoiceCount() const = 0;
};

}  // namespace eng
