#pragma once
// The single owner of the game's sound players: three one-shot players for effects and the
// looping background player. Effects follow the sound setting; the background loop follows the
// effects setting.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class AudioController : public eng::ComponentOf<AudioController> {
 public:
  static AudioController* instance();

  eng::Ref<eng::AudioSource> audioSource1;
  eng::Ref<eng::AudioSource> audioSource2;
  eng::Ref<eng::AudioSource> audioSource3;
  eng::Ref<eng::AudioSource> backgrndAudioSource;

  void Awake() override;
  void OnDestroy() override;

  void PlayAudio(std::shared_ptr<eng::AudioClip> audioClip);
  // PlayAudio for a sound that lasts as long as the gesture making it (a brush stroke): the
  // clip repeats on the first player until StopAudio() or PauseAudio().
  void PlayAudioLoop(std::shared_ptr<eng::AudioClip> audioClip);
  void PlayAudio2(std::shared_ptr<eng::AudioClip> audioClip);
  void PlayAudio3(std::shared_ptr<eng::AudioClip> audioClip);
  void PauseAudio();
  void StopAudio();
  bool IsPlaying() const;
  void UpdateSFX();

 private:
  void PlayOn(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip, bool loop = false);
  bool subscribed_ = false;
};

// Plays its clip on the third player each time its object becomes active.
class PlayAudio : public eng::ComponentOf<PlayAudio> {
 public:
  std::shared_ptr<eng::AudioClip> audioClip;
  void OnEnable() override;
};
