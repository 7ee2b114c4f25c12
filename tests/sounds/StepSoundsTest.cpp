// Every step of the game sounds at its moment: the whole game is played by the player bot,
// headless, for enough levels to pass through every phase and screen, while the silent sound
// device keeps a history of every clip it started. The test names the clips that never played
// and those heard somewhere they do not belong.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bot/AutoPlayer.h"
#include "content/GameContent.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/ui/UiSystem.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kSwitch = "ZP_DEBUG:: State: SwitchState -> stateId = ";

// Follows the state machines through their log lines: the innermost state entered last.
class StateWatch : public eng::LogSink {
 public:
  void Write(const eng::LogEntry& entry) override {
    const auto at = entry.message.find(kSwitch);
    if (at != std::string::npos) current = entry.message.substr(at + std::string(kSwitch).size());
  }
  std::string current = "Start";
};

struct HeardClip {
  std::string state;  // where the game was when the clip started
  double seconds;     // how long it sounded (to the end of the run when it was still playing)
  double start;       // when it started, seconds of the run
};

class StepSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::RuntimeSettings settings;
    settings.logToStderr = false;
    settings.seed = 5;
    auto rt = std::make_unique<eng::Runtime>(settings);
    auto watch = std::make_shared<StateWatch>();
    rt->log().AddSink(watch);
    eng::UiSystem::Install(*rt);
    eng::RenderUpdateSystem::Install(*rt);
    auto device = std::make_unique<eng::HeadlessAudioDevice>();
    device->KeepHistory();
    eng::HeadlessAudioDevice* history = device.get();
    eng::AudioSystem::Install(*rt, std::move(device));
    ServicesSettings::Current().remoteConfig["spin_wheel"] = "1";
    InstallGameContent(*rt);
    StartGame(*rt);
    std::ostringstream out;
    bot::AutoPlayer player(*rt, kLevels, false, out);
    std::size_t tagged = 0;
    std::vector<std::string> states;
    while (!player.done()) {
      rt->Frame(1.0f / 60.0f);
      player.Tick();
      for (; tagged < history->history().size(); ++tagged) states.push_back(watch->current);
    }
    botLines = new std::string(out.str());
    botExit = player.exitCode();
    heard = new std::multimap<std::string, HeardClip>;
    for (std::size_t i = 0; i < history->history().size(); ++i) {
      const auto& h = history->history()[i];
      const double end = h.end >= 0.0 ? h.end : history->clock();
      heard->emplace(h.clip, HeardClip{states[i], end - h.start, h.start});
    }
    ServicesSettings::Current().remoteConfig.erase("spin_wheel");
    eng::AudioSystem::Uninstall(*rt);
  }
  static void TearDownTestSuite() {
    delete heard;
    delete botLines;
  }

  // Seven levels take a new player through sanding, every decoration way the bot picks, the
  // VIP customer, a new day in the salon and the prize wheel.
  static constexpr int kLevels = 8;
  static inline std::multimap<std::string, HeardClip>* heard = nullptr;
  static inline std::string* botLines = nullptr;
  static inline int botExit = -1;
};

// Each clip the game assigns, and the states in which it belongs; "*" is anywhere.
struct Expected {
  const char* clip;
  std::set<std::string> states;
};
const Expected kExpected[] = {
    {"BackgroundMusic", {"*"}},
    {"Button", {"*"}},
    {"Sanding", {"Sanding"}},
    {"SandScratch1", {"Sanding"}},
    {"SandScratch2", {"Sanding"}},
    {"SandScratch3", {"Sanding"}},
    {"SandScratch4", {"Sanding"}},
    {"Powder", {"Powdering"}},
    {"Shaping", {"Powdering"}},
    {"File", {"Filling"}},
    {"Brush", {"Polishing"}},
    {"Pop", {"Polishing"}},
    {"Celebration", {"Celebration"}},
    {"Star", {"Scoring"}},
    {"ProgressFill", {"Scoring"}},
    {"Coin", {"Scoring", "TipJar"}},
    {"WheelTick", {"SpinWheel"}},
    {"Upgrade", {"Salon"}},
};

TEST_F(StepSoundsTest, EveryAssignedClipIsHeardInItsOwnStep) {
  ASSERT_EQ(botExit, 0) << *botLines;
  std::vector<std::string> neverPlayed, misplaced;
  for (const Expected& e : kExpected) {
    const auto [first, last] = heard->equal_range(e.clip);
    if (first == last) neverPlayed.push_back(e.clip);
    if (e.states.count("*")) continue;
    for (auto it = first; it != last; ++it) {
      if (!e.states.count(it->second.state)) misplaced.push_back(std::string(e.clip) + " in " + it->second.state);
    }
  }
  EXPECT_TRUE(neverPlayed.empty()) << "never played: " << ::testing::PrintToString(neverPlayed);
  EXPECT_TRUE(misplaced.empty()) << "heard out of place: " << ::testing::PrintToString(misplaced);
  // Every sound the game makes is one of these; only the sanding list's first entry, which the
  // sanding rules never pick, stays silent.
  for (const SoundInfo& info : SoundList()) {
    const bool listed = std::any_of(std::begin(kExpected), std::end(kExpected),
                                    [&](const Expected& e) { return info.name == e.clip; });
    EXPECT_TRUE(listed || info.name == "Tap") << info.name << " is made but the game never plays it";
  }
}

TEST_F(StepSoundsTest, ToolSoundsNeverStutter) {
  ASSERT_EQ(botExit, 0) << *botLines;
  // A restart within three frames of the clip's previous start is a stutter: the rasp and the
  // shaping swish start again only when a stroke or a pass is over. (The history is in order.)
  auto stutters = [&](const char* clip) {
    int n = 0;
    double last = -1.0;
    for (auto [it, end] = heard->equal_range(clip); it != end; ++it) {
      n += last >= 0.0 && it->second.start - last < 0.05;
      last = it->second.start;
    }
    return n;
  };
  EXPECT_EQ(stutters("File"), 0) << "the file's rasp restarts frame by frame";
  EXPECT_EQ(stutters("Shaping"), 0) << "the shaping sound restarts frame by frame";
  EXPECT_EQ(stutters("Brush"), 0) << "the brush restarts frame by frame";
  // The machine runs through its phase.
  double longest = 0.0;
  for (auto [it, end] = heard->equal_range("Sanding"); it != end; ++it) longest = std::max(longest, it->second.seconds);
  EXPECT_GT(longest, 2.0);
}

}  // namespace
