// Audio sources on the headless device: playback state follows the game clock exactly.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"

namespace {

using audiotest::ClipOf;
using audiotest::MakeSource;

// Remembers the volumes pushed to it, so the per-frame sync can be checked.
class VolumeSpyDevice : public eng::HeadlessAudioDevice {
 public:
  // The vector is borrowed, not owned. The device itself is handed to the audio system, so the
  // test reads the pushed volumes through its own vector.
  explicit VolumeSpyDevice(std::vector<float>* volumes) : volumes_(volumes) {}
  // The starting volume is logged too, so the first entry of a sound is the level it began with.
  // The base class still does the real work, which keeps voice ids and playback state valid.
  eng::VoiceId Start(const std::shared_ptr<const eng::AudioClip>& clip, const eng::VoiceSettings& s) override {
    volumes_->push_back(s.volume);
    return HeadlessAudioDevice::Start(clip, s);
  }
  void SetVolume(eng::VoiceId voice, float volume) override {
    volumes_->push_back(volume);
    HeadlessAudioDevice::SetVolume(voice, volume);
  }

 private:
  std::vector<float>* volumes_;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // Install hands back a reference to the system now serving this runtime, and the fixture keeps
  // just its address. Installing another system on the same runtime would replace this one, so
  // tests that do so set up their own runtime.
  void SetUp() override {
    system_ = &eng::AudioSystem::Install(runtime_, std::make_unique<eng::HeadlessAudioDevice>());
  }
  eng::AudioDevice& device() { return system_->device(); }

  eng::Runtime runtime_;
  eng::AudioSystem* system_ = nullptr;
};

// A sound lasts its length divided by its pitch: 1.0 s at pitch 2 and 0.25 s at pitch 0.5 both
// last 0.5 s. Each case is checked 0.05 s before and 0.05 s after that end.
TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfGameTimeScaledByPitch) {
  struct Case {
    double length;
    float pitch;
    float playingAt, stoppedAt;
  };
  const Case cases[] = {{1.0, 1.0f, 0.95f, 1.05f}, {1.0, 2.0f, 0.45f, 0.55f}, {0.25, 0.5f, 0.45f, 0.55f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
    eng::AudioSource* source = MakeSource(runtime_, ClipOf(c.length));
    source->pitch = c.pitch;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    runtime_.RunSeconds(c.playingAt);
    EXPECT_TRUE(source->isPlaying());
    // The reported time is a position in the clip, not time passed. At pitch 2, 0.45 s of play
    // stands at 0.9 s; at pitch 0.5 it stands at 0.225 s.
    EXPECT_NEAR(source->time(), c.playingAt * c.pitch, 0.02);
    // The remaining 0.1 s carries the source across its end.
    runtime_.RunSeconds(c.stoppedAt - c.playingAt);
    EXPECT_FALSE(source->isPlaying());
    // A finished source reports the start again rather than staying at its length.
    EXPECT_EQ(source->time(), 0.0f);
  }
  // The sources of all three cases still exist here, so a voice left behind by one of them would
  // show in this count.
  EXPECT_EQ(device().activeVoiceCount(), 0);
}

// 3.5 s of a 1 s clip is three full rounds plus 0.5 s, so the reported time has to be the
// remainder and not the total.
TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->loop = true;
  source->Play();
  runtime_.RunSeconds(3.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, PlayStartsAgainFromTheBeginningInterruptingTheClip) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(2.0));
  source->Play();
  runtime_.RunSeconds(1.5f);
  // Same length but a different clip, so the second Play has to switch sounds as well as rewind.
  source->clip = ClipOf(2.0, "other");
  source->Play();
  EXPECT_NEAR(source->time(), 0.0, 1e-6);
  EXPECT_EQ(device().activeVoiceCount(), 1);  // the first clip was cut off, not layered
  runtime_.RunSeconds(1.5f);                  // 3 s after the first Play: only a restart still plays
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.5, 0.02);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseCarriesOn) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->Play();
  runtime_.RunSeconds(0.5f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  // The pause lasts three times the clip's length. If the voice kept running underneath, it would
  // have ended long before the check.
  runtime_.RunSeconds(3.0f);
  EXPECT_NEAR(source->time(), 0.5, 0.02);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  // From the held 0.5 s this reaches 0.9 s, just short of the end; the next 0.2 s brings it to 1.1
  // s, past the end. A resume from zero would still be playing then.
  runtime_.RunSeconds(0.4f);
  EXPECT_TRUE(source->isPlaying());
  runtime_.RunSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAfterPauseStartsFromTheBeginning) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->Play();
  runtime_.RunSeconds(0.6f);
  source->Pause();
  // Play has to drop the paused state as well as rewind, otherwise the source would report both or
  // stay silent.
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  // Carrying on from 0.6 s would reach 1.2 s and be over. Only a start from zero is still playing
  // after another 0.6 s.
  runtime_.RunSeconds(0.6f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndTheNextPlayStartsOver) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->Play();
  runtime_.RunSeconds(0.7f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  // The voice is released at once, without waiting for a frame.
  EXPECT_EQ(device().activeVoiceCount(), 0);
  source->UnPause();  // nothing to carry on
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // A leftover position of 0.7 s would put the end 0.3 s away, so still playing after 0.7 s proves
  // the fresh start.
  runtime_.RunSeconds(0.7f);
  EXPECT_TRUE(source->isPlaying());
}

// Five ways to silence a source, each run on a new parent and child. Every one of them must end
// both the clip and its one-shots, and make the system let go of the source.
TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSource) {
  struct Case {
    const char* what;
    void (*act)(eng::AudioSource*);
  };
  const Case cases[] = {
      {"object deactivated", [](eng::AudioSource* s) { s->gameObject()->SetActive(false); }},
      {"parent deactivated", [](eng::AudioSource* s) { s->transform().parent()->gameObject()->SetActive(false); }},
      {"source disabled", [](eng::AudioSource* s) { s->SetEnabled(false); }},
      {"object destroyed", [](eng::AudioSource* s) { eng::Destroy(s->gameObject()); }},
      {"source destroyed", [](eng::AudioSource* s) { eng::Destroy(s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The speaker sits under a parent so that one case can switch it off from above, without
    // touching its own object.
    eng::GameObject* parent = runtime_.scene().CreateObject("Parent");
    eng::GameObject* child = parent->CreateChild("Speaker");
    auto* source = child->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->clip = ClipOf(5.0);
    // The clip loops and the one-shot lasts 5 s, so neither can end by itself within the single
    // frame that follows.
    source->loop = true;
    source->Play();
    source->PlayOneShot(ClipOf(5.0, "shot"));
    ASSERT_EQ(device().activeVoiceCount(), 2);
    // Two of the cases destroy the source, after which the raw pointer must not be used. The
    // handle turns false then, and the later check goes through it.
    eng::Handle<eng::AudioSource> handle(source);
    c.act(source);
    // Destroy takes effect within a frame, so the counts are read only after one has run.
    runtime_.RunFrames(1);
    EXPECT_EQ(device().activeVoiceCount(), 0);
    if (handle) {
      EXPECT_FALSE(handle->isPlaying());
    }
    EXPECT_EQ(system_->trackedCount(), 0);
    // Clears the scene before the next case, whose counts are expected to start from zero.
    eng::Destroy(parent);
    runtime_.RunFrames(1);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheObjectBecomesActive) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake);
    eng::GameObject* object = runtime_.scene().CreateObject("Jingle");
    // Components added to an active object wake at once. Switching the object off first leaves
    // time to set the clip and the flag before waking.
    object->SetActive(false);
    auto* source = object->AddComponent<eng::AudioSource>();
    source->clip = ClipOf(1.0);
    source->playOnAwake = playOnAwake;
    object->SetActive(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    runtime_.RunSeconds(0.5f);
    // Off and on again half way through the clip. With the flag set, the sound must begin again at
    // zero instead of carrying on from 0.5 s.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    EXPECT_NEAR(source->time(), 0.0, 1e-6);  // from the start again
  }
}

// Neither kind of play may leave a voice behind, and the refusal is visible in the log rather than
// silent.
TEST_F(AudioSourceTest, PlayingWhileInactiveIsRefusedWithAWarning) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->gameObject()->SetActive(false);
  source->Play();
  source->PlayOneShot(ClipOf(1.0));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(device().activeVoiceCount(), 0);
  EXPECT_TRUE(runtime_.memoryLog().Contains(eng::LogLevel::Warning, "cannot play while the object is inactive"));
}

// Timeline: the clip ends at 1.0 s, while the 1.5 s one-shot begun at 0.3 s would end at 1.8 s.
// The pause comes at 1.3 s, when the one-shot has 0.5 s left.
TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndCountAsPlaying) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->Play();
  runtime_.RunSeconds(0.3f);
  source->PlayOneShot(ClipOf(1.5, "shot"));
  EXPECT_NEAR(source->time(), 0.3, 0.02);  // the clip was not restarted
  EXPECT_EQ(device().activeVoiceCount(), 2);
  runtime_.RunSeconds(1.0f);  // the clip ended, the one-shot rings on
  EXPECT_TRUE(source->isPlaying());
  // The reported time follows the main clip alone, so it is back to zero although the source still
  // counts as playing.
  EXPECT_EQ(source->time(), 0.0f);
  source->Pause();
  // Longer than the one-shot's remaining half second, so it survives only if Pause holds one-shots
  // too.
  runtime_.RunSeconds(2.0f);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  runtime_.RunSeconds(0.6f);  // its last half second
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothing) {
  eng::AudioSource* source = MakeSource(runtime_, nullptr);
  source->Play();
  source->PlayOneShot(nullptr);
  // The frames let the per-frame sync meet a source without a clip as well.
  runtime_.RunFrames(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, SoundsPlayOnWhileGameTimeIsFrozen) {
  eng::AudioSource* source = MakeSource(runtime_, ClipOf(1.0));
  source->Play();
  runtime_.time().timeScale = 0.0f;
  // Playback advances by real frame time and ignores the time scale. At 60 frames a second, 54
  // frames leave the 1 s clip playing and 12 more bring it to 1.1 s.
  runtime_.RunFrames(54);  // 0.9 s of real frames
  EXPECT_TRUE(source->isPlaying());
  runtime_.RunFrames(12);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TemplateCopiesTakeTheSettingsButNotTheSound) {
  eng::AudioSource* original = MakeSource(runtime_, ClipOf(2.0));
  original->volume = 0.3f;
  original->loop = true;
  // Started before copying, so a copy that inherited the playing state would be caught.
  original->Play();
  eng::GameObject* copyObject = runtime_.scene().Instantiate(*original->gameObject());
  auto* copy = copyObject->GetComponent<eng::AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip, original->clip);
  EXPECT_FLOAT_EQ(copy->volume, 0.3f);
  EXPECT_TRUE(copy->loop);
  EXPECT_FALSE(copy->isPlaying());
  copy->Play();
  // The two sources hold separate voices: stopping one must leave the other alone.
  original->Stop();
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_FALSE(original->isPlaying());
}

TEST(AudioSystem, VolumeAndMuteReachTheDeviceOnTheNextFrame) {
  eng::Runtime runtime;
  std::vector<float> volumes;
  eng::AudioSystem::Install(runtime, std::make_unique<VolumeSpyDevice>(&volumes));
  eng::AudioSource* source = MakeSource(runtime, ClipOf(5.0));
  source->volume = 0.8f;
  source->Play();
  runtime.RunFrames(1);
  source->volume = 0.5f;
  runtime.RunFrames(1);
  source->mute = true;
  runtime.RunFrames(1);
  source->mute = false;
  // The volume goes to the device only when it changes. The four entries are the start at 0.8, the
  // change to 0.5, the mute as 0 and the unmute back to 0.5; the first frame and the last one add
  // nothing.
  runtime.RunFrames(2);
  EXPECT_EQ(volumes, (std::vector<float>{0.8f, 0.5f, 0.0f, 0.5f}));
}

TEST(AudioSystem, SourcesPlaySilentlyWhenNoDeviceWasInstalled) {
  eng::Runtime runtime;
  eng::AudioSource* source = MakeSource(runtime, ClipOf(1.0));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Playing a source has brought a system into being by itself, with the headless device behind
  // it.
  ASSERT_NE(eng::AudioSystem::Find(runtime), nullptr);
  EXPECT_STREQ(eng::AudioSystem::Find(runtime)->device().name(), "headless");
  EXPECT_TRUE(runtime.memoryLog().Contains("no sound device was installed"));
  runtime.RunSeconds(1.1f);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSystem, ReplacingTheSystemEndsTheOldSoundsAndSourcesMoveOn) {
  eng::Runtime runtime;
  eng::AudioSystem::Install(runtime, nullptr);
  eng::AudioSource* source = MakeSource(runtime, ClipOf(1.0));
  // A looping clip cannot run out, so the silence after the second Install comes from the
  // replacement.
  source->loop = true;
  source->Play();
  eng::AudioSystem& second = eng::AudioSystem::Install(runtime, std::make_unique<eng::HeadlessAudioDevice>());
  EXPECT_FALSE(source->isPlaying());
  // The frame gives the source the chance to move to the new system before it plays again.
  runtime.RunFrames(1);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(second.device().activeVoiceCount(), 1);
}

}  // namespace
