#include "framework/AudioController.h"

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"

AudioController* AudioController::instance() { return eng::OneInstance<AudioController>::Get(); }

void AudioController::Awake() {
  // The first one stays; a second one removes only itself and does nothing else.
  if (!eng::OneInstance<AudioController>::Claim(this, eng::InstanceRule::KeepFirst)) return;
  Progress::Instance().OnSFXChanged.Add(this, &AudioController::UpdateSFX);
  subscribed_ = true;
  // The event reports only later changes, so the saved setting is applied once by hand.
  UpdateSFX();
  // Only an object without a parent is asked to outlive scene loads.
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void AudioController::OnDestroy() {
  // A duplicate turned away in Awake never subscribed, so the flag keeps it from removing a
  // handler it never added.
  if (subscribed_) Progress::Instance().OnSFXChanged.Remove(this, &AudioController::UpdateSFX);
  eng::OneInstance<AudioController>::Release(this);
}

void AudioController::UpdateSFX() {
  if (!backgrndAudioSource) return;
  if (Progress::Instance().SFXStatus()) {
    backgrndAudioSource->Play();
  } else {
    backgrndAudioSource->Stop();
  }
}

void AudioController::PlayOn(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip, bool loop) {
  if (!source || !Progress::Instance().SoundStatus()) return;
  source->clip = std::move(clip);
  source->loop = loop;
  source->Play();
}

void AudioController::PlayAudio(std::shared_ptr<eng::AudioClip> audioClip) { PlayOn(audioSource1, std::move(audioClip)); }
void AudioController::PlayAudioLoop(std::shared_ptr<eng::AudioClip> audioClip) {
  PlayOn(audioSource1, std::move(audioClip), true);
}
void AudioController::PlayAudio2(std::shared_ptr<eng::AudioClip> audioClip) { PlayOn(audioSource2, std::move(audioClip)); }
void AudioController::PlayAudio3(std::shared_ptr<eng::AudioClip> audioClip) { PlayOn(audioSource3, std::move(audioClip)); }

void AudioController::PauseAudio() {
  if (audioSource1 && Progress::Instance().SoundStatus()) audioSource1->Pause();
}

void AudioController::StopAudio() {
  if (audioSource1 && Progress::Instance().SoundStatus()) audioSource1->Stop();
}

bool AudioController::IsPlaying() const { return audioSource1 && audioSource1->isPlaying(); }

void PlayAudio::OnEnable() {
  eng::Debug::Log("------- play audio");
  if (AudioController* audio = AudioController::instance()) {
    // Stops the first player, so its sound does not run on under the clip started on the third.
    audio->StopAudio();
    audio->PlayAudio3(audioClip);
  }
}
