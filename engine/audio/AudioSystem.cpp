/*
 * Ties one sound device to a runtime as a world system and steps the sources that have voices on
 * it. Install clears out a previous system first, and Get falls back to a silent device when none
 * is there. Sources enter the list through Track and leave it through Untrack or when a step finds
 * them without voices. The list does not own them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

AudioSystem& AudioSystem::Install(Runtime& runtime, std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<HeadlessAudioDevice>();
  Uninstall(runtime);
  World& world = runtime.world();
  Debug::Log(std::string("Audio: sound device '") + device->name() + "'");
  auto system = std::make_shared<AudioSystem>(runtime.time(), std::move(device));
  world.AddSystem(system);
  return *system;
}

void AudioSystem::Uninstall(Runtime& runtime) {
  World& world = runtime.world();
  if (AudioSystem* old = world.FindSystem<AudioSystem>()) {
    // Stopped here and not left to the destructor, which waits until the last shared owner lets
    // go.
    old->device().StopAll();
    // Sources hold the system weakly: they see it gone and start over on the next one.
    world.RemoveSystem(old->shared_from_this());
  }
}

AudioSystem* AudioSystem::Find(Runtime& runtime) { return runtime.world().FindSystem<AudioSystem>(); }

AudioSystem& AudioSystem::Get(Runtime& runtime) {
  if (AudioSystem* system = Find(runtime)) return *system;
  Debug::Log("Audio: no sound device was installed; sounds play silently");
  return Install(runtime, std::make_unique<HeadlessAudioDevice>());
}

// The device must not be null, as the destructor and the frame step use it unchecked; Install
// replaces a null one beforehand.
AudioSystem::AudioSystem(Time& time, std::unique_ptr<AudioDevice> device) : time_(time), device_(std::move(device)) {}

AudioSystem::~AudioSystem() { device_->StopAll(); }

void AudioSystem::Track(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it == sources_.end()) return;
  // Erasing during the step would shift later entries down and make the index loop skip one.
  if (stepping_) {
    *it = nullptr;  // compacted after the step
  } else {
    sources_.erase(it);
  }
}

void AudioSystem::PostLateUpdate() {
  // The device moves first, so a voice that ends in this frame is forgotten in the same frame.
  device_->Advance(time_.unscaledDeltaTime);
  stepping_ = true;
  // Index loop: a source may start or stop others while it syncs (none do today, but cheap).
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* source = sources_[i];
    // Written through the index, because a Track call during the sync may have reallocated the
    // vector.
    if (source && !source->SyncToDevice(*device_)) sources_[i] = nullptr;
  }
  stepping_ = false;
  std::erase(sources_, nullptr);
}

}  // namespace eng
