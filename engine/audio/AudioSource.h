#pragma once
// A sound player on a scene object, as in the usual game engines: a clip, volume, pitch, loop,
// mute and play-on-awake; Play() starts the clip from the beginning (cutting off what was
// playing), PlayOneShot() layers extra sounds on top. Disabling or destroying the object stops it.
//
// Loop and pitch are read when a clip starts; volume and mute apply on the next frame.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A template copy takes the settings, never the sounds playing on the original.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback speed, above 0
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;  // plays `clip` each time the source becomes active

  void Play();
  // Plays `oneShot` once over whatever this source plays, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Holds the clip and its one-shots where they are; UnPause() carries on from there.
  void Pause();
  void UnPause();
  // Ends the clip and every one-shot; the next Play() starts from the beginning.
  void Stop();

  // Something audible is playing: the clip or a one-shot, not paused, not finished.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip (0 when stopped).
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The audio system's frame step: pushes volume changes, forgets finished voices.
  // Answers whether the source still has a voice to look after.
  bool SyncToDevice(AudioDevice& device);

 private:
  AudioDevice* Device() const;
  AudioDevice* AttachDevice();
  void StartClip();
  float EffectiveVolume(float scale = 1.0f) const;
  void Release();

  struct OneShot {
    VoiceId voice;
    float scale;
  };
  std::weak_ptr<AudioSystem> system_;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  float pushedVolume_ = 0.0f;
  bool paused_ = false;
};

}  // namespace eng
