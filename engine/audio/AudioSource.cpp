/*
 * Turns play, pause and stop requests on a scene object into device voices, remembered by id.
 * Starting a sound attaches the source to the runtime's audio system, which then calls
 * SyncToDevice each frame until no voice is left. The system is held weakly, so each entry point
 * has to cope with it being gone. Disabling, destroying and destructing all end in Stop, which
 * also takes the source off the system's list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 4.0f;
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

// The system's list holds raw pointers, so the source must leave it before its memory goes.
AudioSource::~AudioSource() { Release(); }

AudioDevice* AudioSource::Device() const {
  auto system = system_.lock();
  return system ? &system->device() : nullptr;
}

// The device this source plays on; voices of a replaced audio system are gone with it.
AudioDevice* AudioSource::AttachDevice() {
  auto system = system_.lock();
  // True before the first sound and again after the system was replaced. Ids from the old device
  // mean nothing to the new one, so they are dropped before attaching.
  if (!system) {
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
    system = AudioSystem::Get(runtime()).shared_from_this();
    system_ = system;
  }
  // Repeated on every start, because the frame step drops a source once its voices have ended.
  system->Track(this);
  return &system->device();
}

// A volume of 0.8 with scale 0.5 gives 0.4; with scale 2 the product 1.6 is held at 1.
float AudioSource::EffectiveVolume(float scale) const {
  return mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + name() + "': cannot play while the object is inactive or the source disabled");
    return;
  }
  StartClip();
}

// Makes no active check of its own: Play does that first, and OnEnable calls straight in.
void AudioSource::StartClip() {
  AudioDevice* device = AttachDevice();
  if (voice_) device->Stop(voice_);
  voice_ = 0;
  // One flag covers the whole source, so starting the clip also releases one-shots that were held
  // by Pause.
  if (paused_) {
    for (auto& shot : oneShots_) device->SetPaused(shot.voice, false);
    paused_ = false;
  }
  if (!clip) return;  // a missing sound was already reported by the asset loader
  pushedVolume_ = EffectiveVolume();
  // A failed start answers 0, which is also how voice_ says that nothing plays. The lower pitch
  // limit matters because the headless device refuses a pitch of 0 or less.
  voice_ = device->Start(clip, VoiceSettings{pushedVolume_, std::clamp(pitch, kMinPitch, kMaxPitch), loop});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on '" + name() + "': cannot play while the object is inactive or the source disabled");
    return;
  }
  if (!oneShot) return;
  AudioDevice* device = AttachDevice();
  const float scale = std::max(0.0f, volumeScale);
  const VoiceId id =
      device->Start(oneShot, VoiceSettings{EffectiveVolume(scale), std::clamp(pitch, kMinPitch, kMaxPitch), false});
  if (!id) return;
  if (paused_) device->SetPaused(id, true);  // joins the held sounds; UnPause() lets it go
  // The scale is kept with the id so that a later change of the source's volume can be applied to
  // this shot again.
  oneShots_.push_back({id, scale});
}

void AudioSource::Pause() {
  AudioDevice* device = Device();
  // Pausing a source with nothing audible does nothing, so a later Play or PlayOneShot does not
  // begin held.
  if (!device || paused_ || !isPlaying()) return;
  paused_ = true;
  if (voice_) device->SetPaused(voice_, true);
  for (auto& shot : oneShots_) device->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
  AudioDevice* device = Device();
  if (!device || !paused_) return;
  paused_ = false;
  if (voice_) device->SetPaused(voice_, false);
  for (auto& shot : oneShots_) device->SetPaused(shot.voice, false);
}

void AudioSource::Stop() {
  auto system = system_.lock();
  if (!system) return;
  AudioDevice& device = system->device();
  if (voice_) device.Stop(voice_);
  for (auto& shot : oneShots_) device.Stop(shot.voice);
  voice_ = 0;
  oneShots_.clear();
  paused_ = false;
  system->Untrack(this);
}

void AudioSource::Release() { Stop(); }

bool AudioSource::isPlaying() const {
  AudioDevice* device = Device();
  if (!device || paused_) return false;
  // The device is asked because voice_ may still hold the id of a finished voice until the next
  // frame step.
  if (voice_ && device->IsActive(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& shot) { return device->IsActive(shot.voice); });
}

float AudioSource::time() const {
  AudioDevice* device = Device();
  if (!device || !voice_) return 0.0f;
  return static_cast<float>(device->Position(voice_));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) StartClip();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::SyncToDevice(AudioDevice& device) {
  const float target = EffectiveVolume();
  if (voice_ && !device.IsActive(voice_)) voice_ = 0;
  if (voice_ && target != pushedVolume_) device.SetVolume(voice_, target);
  // Finished shots go first, so volume is pushed just to live voices.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !device.IsActive(shot.voice); });
  if (target != pushedVolume_) {
    // Each shot keeps its own scale: when the source goes from 1.0 to 0.5, a shot with scale 0.4
    // moves from 0.4 to 0.2.
    for (auto& shot : oneShots_) device.SetVolume(shot.voice, EffectiveVolume(shot.scale));
  }
  // Updated last, since the clip and the one-shots are both compared with the old value above.
  pushedVolume_ = target;
  if (voice_ || !oneShots_.empty()) return true;
  // With no voices left there is nothing to hold; a flag left set would start the next one-shot
  // paused.
  paused_ = false;
  return false;
}

}  // namespace eng
