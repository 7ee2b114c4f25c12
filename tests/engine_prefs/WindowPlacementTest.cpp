// The window's remembered placement: kept in the preferences store, refused when damaged, and
// fitted to the displays present at start so that it never opens off screen.
#include "engine/core/WindowPlacement.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"

namespace {

using eng::WindowPlacement;

WindowPlacement At(int x, int y, int w, int h, bool fullscreen = false) {
  WindowPlacement p;
  p.size = {w, h};
  p.position = glm::ivec2(x, y);
  p.fullscreen = fullscreen;
  return p;
}

struct FitCase {
  const char* name;
  WindowPlacement window;
  std::vector<glm::ivec4> displays;  // usable areas: x, y, width, height
  bool keepAspect;
  WindowPlacement expected;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, LiesWhollyOnADisplay) {
  const FitCase& c = GetParam();
  const WindowPlacement fitted = c.window.FittedTo(c.displays, c.keepAspect);
  EXPECT_EQ(fitted.size, c.expected.size);
  ASSERT_TRUE(fitted.position.has_value());
  EXPECT_EQ(*fitted.position, *c.expected.position);
  EXPECT_EQ(fitted.fullscreen, c.window.fullscreen);
}

const glm::ivec4 kFullHd{0, 0, 1920, 1080};
const glm::ivec4 kLaptop{0, 40, 1366, 728};  // under a top bar of 40 points
const glm::ivec4 kRightOfFullHd{1920, 0, 1280, 1024};
const glm::ivec4 kLeftOfFullHd{-1280, 0, 1280, 1024};

WindowPlacement Centred(int w, int h) {
  WindowPlacement p;
  p.size = {w, h};
  return p;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(
        FitCase{"on_screen_stays", At(100, 50, 540, 960), {kFullHd}, false, At(100, 50, 540, 960)},
        FitCase{"fullscreen_kept", At(100, 50, 540, 960, true), {kFullHd}, false, At(100, 50, 540, 960)},
        // The second monitor it was on is unplugged: the middle of the one left.
        FitCase{"monitor_gone", At(2500, 100, 540, 960), {kFullHd}, false, At(690, 60, 540, 960)},
        FitCase{"over_the_right_edge", At(1600, 100, 540, 960), {kFullHd}, false, At(1380, 100, 540, 960)},
        FitCase{"above_the_top", At(300, -200, 540, 960), {kFullHd}, false, At(300, 0, 540, 960)},
        // A size the player chose, taller than a laptop's screen: clamped side by side.
        FitCase{"taller_than_the_screen", At(10, 10, 800, 1200), {kLaptop}, false, At(10, 40, 800, 728)},
        // The default portrait window keeps its shape.
        FitCase{"default_on_a_laptop", Centred(540, 960), {kLaptop}, true, At(478, 40, 409, 728)},
        FitCase{"default_centred", Centred(540, 960), {kFullHd}, true, At(690, 60, 540, 960)},
        FitCase{"mostly_on_the_second", At(1800, 10, 540, 960), {kFullHd, kRightOfFullHd}, false,
                At(1920, 10, 540, 960)},
        FitCase{"left_of_the_first", At(-1000, 20, 540, 960), {kFullHd, kLeftOfFullHd}, false, At(-1000, 20, 540, 960)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacementTest, HighDpiDisplaysOpenTheFirstWindowBigger) {
  struct Dpi {
    float dpi, scale;
  };
  for (const Dpi& d : {Dpi{0.0f, 1.0f}, Dpi{-5.0f, 1.0f}, Dpi{96.0f, 1.0f}, Dpi{141.0f, 1.0f}, Dpi{144.0f, 1.5f},
                       Dpi{192.0f, 2.0f}, Dpi{210.0f, 2.0f}, Dpi{282.0f, 3.0f}, Dpi{2000.0f, 4.0f}}) {
    EXPECT_EQ(WindowPlacement::ScaleForDpi(d.dpi), d.scale) << d.dpi << " dpi";
  }
}

TEST(WindowPlacementTest, NoKnownDisplayLeavesItAsItWas) {
  const WindowPlacement p = At(5000, 5000, 540, 960);
  EXPECT_EQ(p.FittedTo({}, false), p);
}

TEST(WindowPlacementTest, SavedPlacementLoadsTheSame) {
  eng::Preferences prefs;
  EXPECT_FALSE(WindowPlacement::Load(prefs).has_value());
  WindowPlacement maximized = At(10, 20, 600, 800);
  maximized.maximized = true;
  for (const WindowPlacement& p : {At(-1200, 33, 700, 900, true), At(0, 0, 64, 16384), Centred(540, 960), maximized}) {
    p.Save(prefs);
    const std::optional<WindowPlacement> loaded = WindowPlacement::Load(prefs);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, p);
  }
}

TEST(WindowPlacementTest, DamagedValuesAreRefusedWithTheReason) {
  struct Damage {
    const char* key;
    int value;
    const char* said;
  };
  for (const Damage& d : {Damage{"window_width", 0, "0x960"}, Damage{"window_height", 99999, "540x99999"},
                          Damage{"window_width", -540, "-540x960"}, Damage{"window_x", 1 << 30, "1073741824,50"}}) {
    eng::Preferences prefs;
    At(100, 50, 540, 960).Save(prefs);
    prefs.SetInt(d.key, d.value);
    std::string problem;
    EXPECT_FALSE(WindowPlacement::Load(prefs, &problem).has_value()) << d.key << " = " << d.value;
    EXPECT_NE(problem.find(d.said), std::string::npos) << problem;
  }
  // A text where a number belongs reads as no number at all.
  eng::Preferences prefs;
  prefs.SetString("window_width", "wide");
  prefs.SetInt("window_height", 960);
  EXPECT_FALSE(WindowPlacement::Load(prefs).has_value());
}

}  // namespace
