#include "content/scenes/ProcessServices.h"

#include "content/sounds/SoundLevels.h"
#include "content/sounds/MusicCache.h"
#include "content/ui/ServicesCanvas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "framework/AudioController.h"
#include "framework/BackgroundMusicLoader.h"
#include "framework/ButtonSounds.h"
#include "framework/InputManager.h"
#include "framework/LocalizationManager.h"
#include "framework/SaveFailureNotice.h"
#include "progress/Progress.h"
#include "services/AbTest.h"
#include "services/DNVelaManager.h"
#include "services/GAManager.h"
#include "services/RemoteConfigHelper.h"
#include "services/ZephManager.h"

namespace {

void BuildAudio(eng::Scene& scene) {
  auto* root = scene.CreateObject("AudioController");
  auto player = [&](const char* name, float volume) {
    auto* source = root->CreateChild(name)->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->volume = volume;
    return source;
  };
  auto* controller = root->AddComponent<AudioController>();
  controller->audioSource1 = player("Sfx1", sound_levels::kEffects);
  controller->audioSource2 = player("Sfx2", sound_levels::kEffects);
  controller->audioSource3 = player("Sfx3", sound_levels::kEffects);
  controller->backgrndAudioSource = player("Music", sound_levels::kMusic);
  controller->backgrndAudioSource->loop = true;
  // The music takes a while to build: it comes from a worker and starts when it is ready. The
  // first run keeps it in the data folder, and later runs only read it.
  auto* music = root->AddComponent<BackgroundMusicLoader>();
  music->controller = controller;
  music->build = [folder = eng::Runtime::Current().settings().dataDir] { return music_cache::LoadOrBuild(folder); };
  root->AddComponent<ButtonSounds>()->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Button");
}

}  // namespace

void BuildProcessServices(eng::Scene& scene) {
  // The first scene that comes up starts them; they then live for the whole run.
  if (AudioController::instance()) return;
  scene.CreateObject("RemoteConfigHelper")->AddComponent<RemoteConfigHelper>();
  auto* vela = scene.CreateObject("DNVelaManager")->AddComponent<DNVelaManager>();
  vela->textOf = [](std::string_view key) {
    const LocalizationManager* texts = LocalizationManager::instance();
    return texts ? texts->GetLocalizedValue(std::string(key)) : std::string(key);
  };
  BuildServicesCanvas(scene, *vela);
  auto* zeph = scene.CreateObject("ZephManager")->AddComponent<ZephManager>();
  // A full-screen ad pauses the game's sound through the player's own settings.
  zeph->soundSwitch = {[] { return Progress::Instance().SoundStatus(); },
                       [](bool on) { Progress::Instance().SetSoundStatus(on); }};
  zeph->sfxSwitch = {[] { return Progress::Instance().SFXStatus(); },
                     [](bool on) { Progress::Instance().SetSFXStatus(on); }};
  scene.CreateObject("GAManager")->AddComponent<GAManager>();
  scene.CreateObject("AbTest")->AddComponent<AbTest>();
  scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  scene.CreateObject("InputManager")->AddComponent<InputManager>();
  scene.CreateObject("SaveFailureNotice")->AddComponent<SaveFailureNotice>();
  BuildAudio(scene);
}
