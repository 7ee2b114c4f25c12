#pragma once
// Clips and scene setup shared by the audio tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace audiotest {

// A quiet constant tone of `seconds` at 44.1 kHz (its content is irrelevant to playback state).
inline std::shared_ptr<eng::AudioClip> ClipOf(double seconds, std::string name = "test") {
  const auto frames = static_cast<std::size_t>(seconds * eng::AudioClip::kDefaultFrequency);
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = (i % 100 < 50) ? 0.1f : -0.1f;
  return eng::AudioClip::FromFloat(std::move(name), std::move(samples));
}

// An active object with an idle source (no play on awake) holding `clip`.
inline eng::AudioSource* MakeSource(eng::Runtime& runtime, std::shared_ptr<eng::AudioClip> clip,
                                    const std::string& name = "Speaker") {
  eng::GameObject* object = runtime.scene().CreateObject(name);
  auto* source = object->AddComponent<eng::AudioSource>();
  source->playOnAwake = false;
  source->clip = std::move(clip);
  return source;
}

}  // namespace audiotest
