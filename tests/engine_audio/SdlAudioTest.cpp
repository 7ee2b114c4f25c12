// The SDL_mixer device (under SDL_AUDIODRIVER=dummy, which plays in real time without a sound
// card), and the promise that game code sees the same playback state on it as on the headless one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/sdl/SdlAudio.h"

namespace {

using audiotest::ClipOf;
using audiotest::MakeSource;

// Plays clips through SDL_mixer on a chosen driver and runs one set of playback checks on both
// that device and the headless one. The driver is read from the environment when a device opens,
// so it has to be set beforehand. The shared checks install either device in a runtime and wait
// through Advance, which runs game time directly or sleeps through real frames. The other tests
// mostly call the SDL device itself to check its voices, channels and converted clips. One mixer
// may be open per process, so a device must be gone before the next is opened.
void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

// Opens the mixer on the dummy driver, or skips the test with the reason.
#define OPEN_SDL_OR_SKIP(device)                                                               \
  UseDriver("dummy");                                                                         \
  auto device = eng::SdlAudioDevice::Open();                                                  \
  if (!device) GTEST_SKIP() << "SDL_mixer could not open the dummy audio driver on this machine"

// Runs frames for `seconds`: on the real device the frames take real time, as in the window.
void Advance(eng::Runtime& runtime, bool realtime, double seconds) {
  // The headless device follows game time, so no real waiting is needed.
  if (!realtime) {
    runtime.RunSeconds(static_cast<float>(seconds));
    return;
  }
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  auto last = Clock::now();
  while (Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto now = Clock::now();
    // Each frame is given the time that really passed, since a 5 ms sleep may take longer. A fixed
    // step would let game time fall behind the sound.
    runtime.Frame(std::chrono::duration<float>(now - last).count());
    last = now;
  }
}

// One row of the device table; the flag picks both the device and the way of waiting.
struct Backend {
  const char* name;
  bool realtime;
};

class PlaybackOnBothDevices : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The device is opened per test and not when the table is built, because two mixers cannot be
    // open together. Skipping here also keeps the test body from running without a device.
    if (GetParam().realtime) {
      UseDriver("dummy");
      auto device = eng::SdlAudioDevice::Open();
      if (!device) GTEST_SKIP() << "SDL_mixer could not open the dummy audio driver on this machine";
      eng::AudioSystem::Install(runtime_, std::move(device));
    } else {
      eng::AudioSystem::Install(runtime_, std::make_unique<eng::HeadlessAudioDevice>());
    }
  }
  void Wait(double seconds) { Advance(runtime_, GetParam().realtime, seconds); }

  eng::Runtime runtime_;
};

// Margins cover the real device's mixing buffer (about 23 ms) and scheduling.
TEST_P(PlaybackOnBothDevices, OneShotPlaysForItsLengthThenStops) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(0.4));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Wait(0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2, 0.1);
  // This brings the total to 0.65 s, a quarter second past the end of the 0.4 s clip.
  Wait(0.45);
  EXPECT_FALSE(source->isPlaying());
}

TEST_P(PlaybackOnBothDevices, LoopPauseAndStop) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(0.25));
  source->loop = true;
  source->Play();
  // Two full rounds of 0.25 s and part of a third, so a clip that did not loop would be over.
  Wait(0.6);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_LT(source->time(), 0.25f);
  source->Pause();
  // The position on the real device cannot be predicted exactly, so the pause is compared with
  // what was read just after it began.
  const float held = source->time();
  Wait(0.3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), held, 0.03);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  Wait(0.1);
  EXPECT_FALSE(source->isPlaying());
}

// At double pitch the 0.6 s clip lasts 0.3 s. It is checked at 0.15 s and at 0.5 s, where an
// unpitched sound would still be playing.
TEST_P(PlaybackOnBothDevices, PitchShortensTheSound) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(0.6));
  source->pitch = 2.0f;
  source->Play();
  Wait(0.15);
  EXPECT_TRUE(source->isPlaying());
  Wait(0.35);
  EXPECT_FALSE(source->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, PlaybackOnBothDevices,
                         ::testing::Values(Backend{"headless", false}, Backend{"sdl", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlAudioDevice, AReusedChannelBelongsToTheNewVoiceOnly) {
  eng::Runtime runtime;
  OPEN_SDL_OR_SKIP(device);
  auto clip = ClipOf(1.0);
  const eng::VoiceId first = device->Start(clip, {});
  // Zero is the id of no voice, meaning the start failed.
  ASSERT_NE(first, 0u);
  // Stopping frees the channel, so the next Start can take it over under a new id.
  device->Stop(first);
  const eng::VoiceId second = device->Start(clip, {});
  EXPECT_NE(second, first);
  EXPECT_FALSE(device->IsActive(first));
  device->SetPaused(first, true);  // a stale voice must not reach the channel's new owner
  device->Stop(first);
  EXPECT_TRUE(device->IsActive(second));
}

TEST(SdlAudioDevice, ABusySceneGetsMoreChannels) {
  eng::Runtime runtime;
  OPEN_SDL_OR_SKIP(device);
  auto clip = ClipOf(1.0);
  std::vector<eng::VoiceId> voices;
  // More sounds than SDL_mixer's default of 8 channels, so the device has to add channels instead
  // of refusing or cutting off voices. The 1 s clip keeps the early voices alive while the later
  // ones start.
  for (int i = 0; i < 40; ++i) voices.push_back(device->Start(clip, {}));
  EXPECT_GE(device->channelCount(), 40);
  for (eng::VoiceId v : voices) EXPECT_TRUE(device->IsActive(v));
  EXPECT_EQ(device->activeVoiceCount(), 40);
  device->StopAll();
  EXPECT_EQ(device->activeVoiceCount(), 0);
}

TEST(SdlAudioDevice, ConvertedClipsAreFreedWhenNobodyHoldsThem) {
  eng::Runtime runtime;
  OPEN_SDL_OR_SKIP(device);
  auto clip = ClipOf(0.05);
  const eng::VoiceId voice = device->Start(clip, {});
  // Another pitch needs its own converted samples, so one clip now accounts for two cached chunks.
  device->Start(clip, {.volume = 1.0f, .pitch = 1.5f, .loop = false});
  EXPECT_EQ(device->cachedChunkCount(), 2);
  device->Stop(voice);
  // The test gives up its own reference, and StopAll ends the last voice that could still need the
  // samples.
  clip.reset();
  device->StopAll();
  // No time passes, but the call gives the device its turn to drop chunks that are no longer held.
  device->Advance(0.0);
  EXPECT_EQ(device->cachedChunkCount(), 0);
}

// The music is a 16-bit stereo clip at the card's rate: it plays from its own samples, with no
// second copy; a mono or float clip is converted once.
TEST(SdlAudioDevice, AClipInTheCardsFormatPlaysWithoutACopy) {
  eng::Runtime runtime;
  OPEN_SDL_OR_SKIP(device);
  std::vector<std::int16_t> stereo(2 * 44100, 1000);
  auto music = eng::AudioClip::FromInt16("music", std::move(stereo), 2, 44100);
  const eng::VoiceId voice = device->Start(music, {.volume = 1.0f, .pitch = 1.0f, .loop = true});
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(device->IsActive(voice));
  EXPECT_EQ(device->convertedBytes(), 0u);
  device->Start(ClipOf(0.5), {});  // mono floats
  EXPECT_EQ(device->convertedBytes(), 2u * 2u * 22050u);
  // Once stopped, the device lets go of the clip: it does not keep the music alive.
  std::weak_ptr<eng::AudioClip> held = music;
  music.reset();
  device->StopAll();
  device->Advance(0.0);
  EXPECT_TRUE(held.expired());
}

TEST(SdlAudioDevice, UninstallingTheAudioSystemClosesTheMixer) {
  eng::Runtime runtime;
  OPEN_SDL_OR_SKIP(device);
  eng::AudioSystem::Install(runtime, std::move(device));
  eng::AudioSource* source = MakeSource(runtime, ClipOf(1.0));
  source->Play();
  EXPECT_EQ(eng::SdlAudioDevice::Open(), nullptr);  // one mixer per process
  eng::AudioSystem::Uninstall(runtime);
  EXPECT_EQ(eng::AudioSystem::Find(runtime), nullptr);
  EXPECT_FALSE(source->isPlaying());
  // The device opened here is a temporary and closes again at the end of the statement.
  EXPECT_NE(eng::SdlAudioDevice::Open(), nullptr);  // closed, so it opens again
}

// A slow, loud sine: its own samples change by under 0.004 from one to the next, so any bigger
// step in what the card receives is a click made by the mixer.
std::shared_ptr<eng::AudioClip> Hum(double seconds) {
  const auto frames = static_cast<std::size_t>(seconds * eng::AudioClip::kDefaultFrequency);
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 50.0 * static_cast<double>(i) /
                                                    eng::AudioClip::kDefaultFrequency));
  }
  return eng::AudioClip::FromFloat("hum", std::move(samples));
}

// What SDL's disk driver wrote: interleaved 16-bit stereo, as the device was opened.
std::vector<std::int16_t> ReadCapture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

float LargestStep(const std::vector<std::int16_t>& stereo) {
  float largest = 0.0f;
  for (std::size_t i = 2; i < stereo.size(); ++i) {
    largest = std::max(largest, std::fabs(static_cast<float>(stereo[i] - stereo[i - 2])) / 32768.0f);
  }
  return largest;
}

// Stops, cuts (a source starting its clip again) and pauses reach the speaker as short ramps,
// heard through SDL's disk driver, which writes exactly what the card would play.
TEST(SdlAudioDevice, StopsCutsAndPausesRampDownInsteadOfClicking) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "fade_capture.raw";
  std::filesystem::remove(file);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  UseDriver("disk");
  auto device = eng::SdlAudioDevice::Open();
  UseDriver("dummy");
  if (!device) GTEST_SKIP() << "SDL_mixer could not open the disk audio driver on this machine";
  eng::Runtime runtime;
  eng::AudioSystem::Install(runtime, std::move(device));
  eng::AudioSource* source = MakeSource(runtime, Hum(2.0));
  source->loop = true;
  // Moments that fall at different points of the wave, none near a zero crossing by design.
  source->Play();
  Advance(runtime, true, 0.113);
  source->Play();  // the cut
  Advance(runtime, true, 0.157);
  source->Pause();
  Advance(runtime, true, 0.1);
  source->UnPause();
  Advance(runtime, true, 0.131);
  source->Stop();
  Advance(runtime, true, 0.1);
  eng::AudioSystem::Uninstall(runtime);  // closes the driver, which flushes the file

  const std::vector<std::int16_t> capture = ReadCapture(file);
  ASSERT_GT(capture.size(), 2u * 44100 / 4) << "the disk driver wrote too little to judge";
  EXPECT_LT(LargestStep(capture), 0.02f);
  std::filesystem::remove(file);
}

TEST(SdlAudioDevice, WithoutASoundDeviceTheGameCarriesOnSilently) {
  eng::Runtime runtime;
  // SDL knows no driver of this name, so opening fails and the fallback is taken.
  UseDriver("no-such-driver");
  auto device = eng::SdlAudioDevice::OpenOrSilent();
  // The environment belongs to the whole process, so the working driver is put back before any
  // check can end the test.
  UseDriver("dummy");
  ASSERT_NE(device, nullptr);
  EXPECT_STREQ(device->name(), "headless");
  EXPECT_TRUE(runtime.memoryLog().Contains(eng::LogLevel::Error, "Audio: cannot"));
  eng::AudioSystem::Install(runtime, std::move(device));
  eng::AudioSource* source = MakeSource(runtime, ClipOf(0.5));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The fallback follows game time, so the 0.5 s clip ends without real waiting.
  runtime.RunSeconds(0.6f);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
