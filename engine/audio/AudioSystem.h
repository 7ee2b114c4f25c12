#pragma once
// Connects the audio sources of the scenes to the sound device: installed once by the
// application (the real device) or by a test (the headless one), then stepped every frame.
//
//   eng::AudioSystem::Install(runtime, eng::SdlAudioDevice::OpenOrSilent());
//
// Sources played before anything was installed get the silent headless device (with one log
// line), so game code never has to check for sound support.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace eng {

class AudioSource;
class Runtime;

class AudioSystem : public FrameSystem, public std::enable_shared_from_this<AudioSystem> {
 public:
  // Replaces any audio system of the runtime (its sounds stop). A null device means headless.
  static AudioSystem& Install(Runtime& runtime, std::unique_ptr<AudioDevice> device);
  // Stops every sound and closes the device (before the window layer shuts SDL down).
  static void Uninstall(Runtime& runtime);
  static AudioSystem* Find(Runtime& runtime);
  // The installed system, or a headless one installed now.
  static AudioSystem& Get(Runtime& runtime);

  AudioSystem(Time& time, std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;

  AudioDevice& device() { return *device_; }
  // Sources with voices on the device, stepped each frame.
  void Track(AudioSource* source);
  void Untrack(AudioSource* source);
  int trackedCount() const { return static_cast<int>(sources_.size()); }

  // After the frame's updates: the device moves on by the frame's unscaled length (sounds play
  // on while the game is slowed or paused, as through real speakers), then sources catch up.
  void PostLateUpdate() override;

 private:
  Time& time_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;  // null = untracked during a step
  bool stepping_ = false;
};

}  // namespace eng
