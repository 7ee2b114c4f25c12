// The game's sound players obey the sound and effects settings.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Runtime.h"
#include "framework/AudioController.h"
#include "framework/BackgroundMusicLoader.h"
#include "progress/Progress.h"

namespace {

// Plays generated tones through a headless audio device and checks when AudioController starts,
// stops or restarts them as the Progress settings change. The fixture builds one controller with
// three effect sources and a looping music source, and the tests advance time with rt and read the
// sources' state. Clip lengths matter, because several checks rely on whether a tone would have
// run out by then.
std::shared_ptr<eng::AudioClip> Tone(double seconds, const char* name) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * eng::AudioClip::kDefaultFrequency), 0.1f);
  return eng::AudioClip::FromFloat(name, std::move(samples));
}

class AudioControllerTest : public ::testing::Test {
 protected:
  // The audio system is installed first, so the sources made by MakeController already have a
  // device to play on.
  AudioControllerTest() : rt(Settings()) {
    eng::AudioSystem::Install(rt, std::make_unique<eng::HeadlessAudioDevice>());
    controller = MakeController("AudioController");
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // The sources and the music clip are assigned between BeginBuild and EndBuild, so the controller
  // is fully wired when the build ends. playOnAwake is off on all four sources, which leaves
  // starting the music to the controller.
  AudioController* MakeController(const char* name) {
    auto& scene = rt.scene();
    scene.BeginBuild();
    auto* root = scene.CreateObject(name);
    auto source = [&](const char* child) {
      auto* s = root->CreateChild(child)->AddComponent<eng::AudioSource>();
      s->playOnAwake = false;
      return s;
    };
    auto* c = root->AddComponent<AudioController>();
    c->audioSource1 = source("Sfx1");
    c->audioSource2 = source("Sfx2");
    c->audioSource3 = source("Sfx3");
    c->backgrndAudioSource = source("Music");
    c->backgrndAudioSource->loop = true;
    c->backgrndAudioSource->clip = Tone(10.0, "music");
    scene.EndBuild();
    return c;
  }

  eng::Runtime rt;
  AudioController* controller;
};

TEST_F(AudioControllerTest, EffectsPlayFromTheStartOnlyWhileSoundIsOn) {
  auto tap = Tone(0.5, "tap");
  controller->PlayAudio(tap);
  rt.RunSeconds(0.3f);
  controller->PlayAudio(tap);  // from the start again
  // 0.3 s and 0.3 s make 0.6 s, longer than the 0.5 s tone. It can still be playing only because
  // the second call began again at zero, which leaves 0.2 s.
  rt.RunSeconds(0.3f);
  EXPECT_TRUE(controller->IsPlaying());

  Progress::Instance().SetSoundStatus(false);
  controller->StopAudio();     // sound off: the playing clip is left alone
  EXPECT_TRUE(controller->IsPlaying());
  controller->PlayAudio2(tap);
  // With sound off the call must not even assign the clip.
  EXPECT_EQ(controller->audioSource2->clip, nullptr);
  // About 0.2 s of the tone was left, so it ends on its own here.
  rt.RunSeconds(0.5f);
  EXPECT_FALSE(controller->IsPlaying());

  Progress::Instance().SetSoundStatus(true);
  controller->PlayAudio3(tap);
  EXPECT_TRUE(controller->audioSource3->isPlaying());
  controller->PlayAudio(tap);
  controller->StopAudio();
  EXPECT_FALSE(controller->IsPlaying());
}

// A gesture's sound (the stencil brush) repeats until the gesture ends; the next ordinary
// effect on the same player plays once again.
TEST_F(AudioControllerTest, ALoopedEffectLastsUntilStoppedAndTheNextEffectPlaysOnce) {
  auto stroke = Tone(0.5, "stroke");
  controller->PlayAudioLoop(stroke);
  rt.RunSeconds(2.0f);
  EXPECT_TRUE(controller->IsPlaying());
  controller->StopAudio();
  EXPECT_FALSE(controller->IsPlaying());

  controller->PlayAudioLoop(stroke);
  controller->PlayAudio(Tone(0.5, "tap"));
  rt.RunSeconds(0.7f);
  EXPECT_FALSE(controller->IsPlaying());

  Progress::Instance().SetSoundStatus(false);
  controller->PlayAudioLoop(stroke);
  EXPECT_FALSE(controller->IsPlaying());
  Progress::Instance().SetSoundStatus(true);
}

TEST_F(AudioControllerTest, TheEffectsSettingStopsTheLoopAtOnceAndRestartsItFromTheBeginning) {
  EXPECT_TRUE(controller->backgrndAudioSource->isPlaying());
  rt.RunSeconds(2.0f);
  // No frame runs before the check, so the controller has to react within the setter.
  Progress::Instance().SetSFXStatus(false);
  EXPECT_FALSE(controller->backgrndAudioSource->isPlaying());
  Progress::Instance().SetSFXStatus(true);
  EXPECT_TRUE(controller->backgrndAudioSource->isPlaying());
  // 2 s had been played before the stop; a time near zero shows a restart and not a resume.
  EXPECT_LT(controller->backgrndAudioSource->time(), 0.1f);
}

TEST_F(AudioControllerTest, ASecondControllerRemovesItselfAndTheFirstKeepsPlaying) {
  rt.RunSeconds(1.0f);
  AudioController* second = MakeController("AudioController (reloaded)");
  // The handle turns empty when the component is destroyed, so it can be tested where the raw
  // pointer could no longer be used.
  eng::Handle<AudioController> handle(second);
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(handle);
  EXPECT_EQ(AudioController::instance(), controller);
  EXPECT_TRUE(controller->backgrndAudioSource->isPlaying());
  // 1 s had been played, so a time above 0.9 shows that the second controller did not restart the
  // music.
  EXPECT_GT(controller->backgrndAudioSource->time(), 0.9f);
  // The removed one no longer listens: switching effects touches only the first.
  Progress::Instance().SetSFXStatus(false);
  EXPECT_FALSE(controller->backgrndAudioSource->isPlaying());
}

// The music arrives from a worker: the game runs on meanwhile, and the loop starts when it is
// there, or stays silent (with an error line) when it cannot be built, or waits for the
// effects setting.
struct MusicCase {
  const char* name;
  bool effectsOn;
  bool builds;
  bool playsAfter;
};

class BackgroundMusicLoaderTest : public AudioControllerTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(BackgroundMusicLoaderTest, TheLoopStartsWhenItIsBuilt) {
  controller->backgrndAudioSource->Stop();
  controller->backgrndAudioSource->clip = nullptr;
  Progress::Instance().SetSFXStatus(GetParam().effectsOn);
  auto* loader = controller->gameObject()->AddComponent<BackgroundMusicLoader>();
  loader->controller = controller;
  const bool builds = GetParam().builds;
  loader->build = [builds]() -> std::shared_ptr<eng::AudioClip> {
    if (!builds) throw std::runtime_error("out of memory");
    return Tone(5.0, "built music");
  };
  // The worker runs in real time, beside the frames.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (loader->enabled() && std::chrono::steady_clock::now() < giveUp) {
    rt.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(loader->enabled()) << "the music never arrived";
  EXPECT_EQ(controller->backgrndAudioSource->isPlaying(), GetParam().playsAfter);
  EXPECT_EQ(controller->backgrndAudioSource->clip != nullptr, builds);
  EXPECT_EQ(rt.memoryLog().Contains(eng::LogLevel::Error, "out of memory"), !builds);
  if (GetParam().effectsOn || !builds) return;
  Progress::Instance().SetSFXStatus(true);  // switched on later, the built loop plays
  EXPECT_TRUE(controller->backgrndAudioSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Music, BackgroundMusicLoaderTest,
                         ::testing::Values(MusicCase{"EffectsOn", true, true, true},
                                           MusicCase{"EffectsOff", false, true, false},
                                           MusicCase{"BuildFails", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
