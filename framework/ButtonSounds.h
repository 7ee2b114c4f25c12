#pragma once
// Every button of the game answers a tap with the same short sound, played on the audio
// controller's third player (so it follows the sound setting and never cuts a tool's sound).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class ButtonSounds : public eng::ComponentOf<ButtonSounds> {
 public:
  std::shared_ptr<eng::AudioClip> audioClip;

  void Awake() override;

 private:
  void OnButtonClicked();
};
