#pragma once
// Builds the background loop on a worker thread, so the game's start does not wait for it, and
// hands it to the audio controller's background player when it is ready (which then plays it if
// the effects setting is on). The clip is a pure computation: the builder touches nothing of
// the scene, the assets or the clock.
#include <functional>
#include <future>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class AudioController;

class BackgroundMusicLoader : public eng::ComponentOf<BackgroundMusicLoader> {
 public:
  std::function<std::shared_ptr<eng::AudioClip>()> build;
  eng::Ref<AudioController> controller;

  BackgroundMusicLoader() = default;
  // A template copy starts its own build.
  BackgroundMusicLoader(const BackgroundMusicLoader& other);
  ~BackgroundMusicLoader() override;

  void Start() override;
  void Update() override;

  bool pending() const { return pending_.valid(); }

 private:
  std::future<std::shared_ptr<eng::AudioClip>> pending_;
};
