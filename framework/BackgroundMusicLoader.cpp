#include "framework/BackgroundMusicLoader.h"

#include <chrono>
#include <exception>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/AudioController.h"

BackgroundMusicLoader::BackgroundMusicLoader(const BackgroundMusicLoader& other)
    : ComponentOf<BackgroundMusicLoader>(other), build(other.build), controller(other.controller) {}

// A game closed within the first moments waits here for the worker (a fraction of a second).
BackgroundMusicLoader::~BackgroundMusicLoader() {
  if (pending_.valid()) pending_.wait();
}

namespace {

// Building the music takes several times the clip's size in scratch buffers. Freed on the
// worker, they stay with that thread's heap, which glibc keeps resident unless asked to give it
// back (about 15 MB here).
std::shared_ptr<eng::AudioClip> BuildAndGiveBackScratch(const std::function<std::shared_ptr<eng::AudioClip>()>& build) {
  std::shared_ptr<eng::AudioClip> clip = build();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
  return clip;
}

}  // namespace

void BackgroundMusicLoader::Start() {
  if (build) pending_ = std::async(std::launch::async, BuildAndGiveBackScratch, build);
}

void BackgroundMusicLoader::Update() {
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  std::shared_ptr<eng::AudioClip> clip;
  try {
    clip = pending_.get();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
  } catch (const std::exception& e) {
    eng::Debug::LogError(std::string("Audio: the background music could not be built (") + e.what() + ")");
  }
  if (!clip) eng::Debug::LogError("Audio: no background music; the game plays on without it");
  if (clip && controller && controller->backgrndAudioSource) {
    controller->backgrndAudioSource->clip = std::move(clip);
    controller->UpdateSFX();
  }
  SetEnabled(false);
}

