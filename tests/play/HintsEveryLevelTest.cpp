// The drag hints come back every time their step starts: the sanding fingertip and the shaping
// ring show in the second and later levels of one run as in the first, while the player bot
// plays through touches.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "bot/AutoPlayer.h"
#include "bot/ScreenReader.h"
#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "services/LocalPublisherSdk.h"
#include "services/PublisherSdk.h"

namespace {

// One hint: the step it belongs to and the hint's own part under the step.
struct HintRow {
  const char* step;
  const char* hint;
};

// Whether each start of the row's step showed its hint before the step ended.
void HintsPerStep(eng::Runtime& rt, const HintRow& row, std::vector<bool>& seen, bool& inStep) {
  eng::GameObject* step = bot::FindShown(rt, row.step);
  if (step && !inStep) seen.push_back(false);
  inStep = step != nullptr;
  if (!step) return;
  eng::Transform* hint = step->transform().FindDeep(row.hint);
  if (hint && hint->gameObject()->activeInHierarchy() && hint->lossyScale().x > 0.0f) seen.back() = true;
}

TEST(HintsEveryLevel, EachSandingAndShapingOfARunShowsItsHint) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hints_every_level_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const HintRow rows[] = {{"SandingStep", "Fingertip"}, {"PowderingStep", "Finger"}};
  std::vector<bool> seen[2];
  bool inStep[2] = {false, false};
  std::ostringstream log;
  {
    eng::RuntimeSettings settings;
    settings.dataDir = dir;
    settings.logToStderr = false;
    eng::Runtime rt(settings);
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
    // Two levels with shaping, then the VIP customer, then two with sanding.
    bot::AutoPlayer player(rt, 5, false, log);
    InstallGameContent(rt);
    StartGame(rt);
    rt.RunUntil(
        [&] {
          for (int i = 0; i < 2; ++i) HintsPerStep(rt, rows[i], seen[i], inStep[i]);
          return player.Tick();
        },
        5 * 400.0f);
    EXPECT_EQ(player.exitCode(), 0) << log.str();
    PublisherSdk::Install(nullptr);
  }
  std::filesystem::remove_all(dir);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].step);
    ASSERT_GE(seen[i].size(), 2u) << log.str();
    for (std::size_t k = 0; k < seen[i].size(); ++k) EXPECT_TRUE(seen[i][k]) << "no hint in step " << k + 1;
  }
}

}  // namespace
