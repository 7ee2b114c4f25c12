#include "framework/ButtonSounds.h"

#include "engine/ui/Button.h"
#include "framework/AudioController.h"

void ButtonSounds::Awake() { eng::Button::AnyClicked.Add(this, &ButtonSounds::OnButtonClicked); }

void ButtonSounds::OnButtonClicked() {
  if (AudioController* audio = AudioController::instance(); audio && audioClip) audio->PlayAudio3(audioClip);
}
