// Marble painting on its own scene, headless with simulated time: the step order, pouring drops
// and the end-pouring button, the rings a drop pushes, the needle's limits, the dip's timing,
// the nail pattern and the marble ticket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bot/MarbleBot.h"
#include "content/marble/MarbleSet.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "marble/CircleFluidsController.h"
#include "marble/DippingController.h"
#include "marble/Fluid.h"
#include "marble/MarblePaintableNailView.h"
#include "marble/MarblePaintingController.h"
#include "marble/PouringController.h"
#include "marble/StartMarblePaintingStepButtonView.h"
#include "marble/StiringController.h"
#include "progress/Progress.h"

namespace {

// Positions count in pixels from the bottom edge: 30 % of 960 is 288, so a tap at y = 100 falls
// into the band that pours nothing and one at y = 700 lies well above it.
constexpr int kWidth = 540, kHeight = 960;
const glm::vec2 kWaterTap{270.0f, 700.0f};  // upper part of the screen
const glm::vec2 kRowTap{270.0f, 100.0f};    // the colour row's height

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

class MarbleTest : public ::testing::Test {
 protected:
  MarbleTest() {
    eng::UiSystem::Install(rt);
    rt.input().SetScreenSize(kWidth, kHeight);
    eng::GameObject* canvas = ui::Canvas(rt.scene(), "Canvas");
    stencilPanel = ui::Stretched(canvas, "panel_choices");
    set = BuildMarbleSet(rt.scene(), nullptr, canvas, nullptr);
    // The nail being decorated.
    nail = rt.scene().CreateObject("Nail");
    nail->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), std::make_shared<eng::Material>("Standard"));
    nail->AddComponent<MarblePaintableNailView>();
    // The view over the bowl, as in the salon: the needle follows the finger through it.
    auto* cam = rt.scene().CreateObject("Camera");
    cam->transform().localPosition = {0.0f, 0.44f, 0.17f};
    cam->transform().LookAt({0.0f, 0.0f, 0.0f});
    cam->AddComponent<eng::Camera>()->fieldOfView = 36.0f;
    start = HangMarbleStartButton(ui::Button(stencilPanel, "btn_marblePaint", "marble", {}, ui::palette::kPink),
                                  stencilPanel, nullptr);
    rt.RunFrames(2);
    MarblePaintingController::StepStarted.Add(set.root, [this](MarblePaintingSubState s) {
      trail.push_back("started " + std::string(MarblePaintingSubStateName(s)));
    });
    MarblePaintingController::StepFinished.Add(set.root, [this](MarblePaintingSubState s) {
      trail.push_back("finished " + std::string(MarblePaintingSubStateName(s)));
    });
    MarblePaintingController::RequestSimulationStart.Add(set.root, [this] { trail.push_back("simulation start"); });
    MarblePaintingController::RequestSimulationStop.Add(set.root, [this] { trail.push_back("simulation stop"); });
    DippingController::ApplyRequested.Add(set.root, [this] { trail.push_back("apply"); });
    MarblePaintingController::MarblePaintingStepFinished.Add(set.root, [this] { trail.push_back("marble finished"); });
  }

  // Goes through the real button, so its side effects (the hidden panel, the spent ticket) are
  // under test too.
  void StartPouring() {
    start->GetComponent<eng::Button>()->Press();
    rt.RunFrames(2);
  }
  // Taps the water once a drop may fall again.
  void PourDrops(int n) {
    // The wait comes before the tap: 1.05 s is just over the one-second pause between drops, so a
    // tap counts even straight after an earlier drop. Six drops take about 6.5 s of simulated
    // time.
    for (int i = 0; i < n; ++i) {
      rt.RunSeconds(1.05f);
      rt.input().synthetic().Tap(kWaterTap);
      rt.RunFrames(2);
    }
  }
  int drops() const { return set.root->GetComponent<CircleFluidsController>()->_dropletsDroppedAmount; }

  eng::Runtime rt{Quiet()};
  MarbleSet set;
  // The raw pointers refer to objects in this runtime's scene; the fixture never deletes them.
  eng::GameObject* nail = nullptr;
  eng::GameObject* stencilPanel = nullptr;
  StartMarblePaintingStepButtonView* start = nullptr;
  // Events of several controllers share this list, so their order relative to one another can be
  // checked.
  std::vector<std::string> trail;
};

TEST_F(MarbleTest, StepsRunPouringStirringDippingAndEndTheDecoration) {
  StartPouring();
  EXPECT_FALSE(stencilPanel->activeSelf());
  EXPECT_TRUE(set.liquid->activeSelf());
  EXPECT_EQ(Progress::Instance().SelectedLevelInPolishing(), 3);
  PourDrops(6);
  set.finishPouring->Press();
  rt.RunFrames(30);
  set.finishStirring->Press();
  // The empty check must come first, because back() on an empty vector is undefined. Six seconds
  // leave room for the dip, which ends after four.
  ASSERT_TRUE(rt.RunUntil([&] { return !trail.empty() && trail.back() == "marble finished"; }, 6.0f));
  // The whole trail is compared, so a repeated or additional event fails as well as a wrong order.
  // The simulation starts once stirring has started and stops before the pattern is applied; the
  // nail is finished only after the dipping step is.
  const std::vector<std::string> expected = {"started Pouring",   "finished Pouring", "started Stiring",
                                             "simulation start",  "finished Stiring", "started Dipping",
                                             "simulation stop",   "apply",            "finished Dipping",
                                             "marble finished"};
  EXPECT_EQ(trail, expected);
  EXPECT_EQ(Progress::Instance().SelectedLevelInPolishing(), 3);
}

TEST_F(MarbleTest, EndPouringButtonWaitsForSixDropsOneASecondAboveTheColourRow) {
  StartPouring();
  auto* image = set.finishPouring->GetComponent<eng::Image>();
  EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "invisible before any drop";
  EXPECT_FALSE(set.finishPouring->interactable);
  // Taps in the lowest 30 % of the screen pour nothing; taps closer than a second pour once.
  rt.RunSeconds(1.1f);
  // More than a second has passed since pouring started, so only the height of this tap can be
  // what keeps the drop from falling.
  rt.input().synthetic().Tap(kRowTap);
  rt.RunFrames(3);
  EXPECT_EQ(drops(), 0);
  rt.input().synthetic().Tap(kWaterTap);
  rt.RunFrames(3);
  // This tap comes three frames, or 0.05 s, after the last one and falls inside the one-second
  // pause.
  rt.input().synthetic().Tap(kWaterTap);
  rt.RunFrames(3);
  EXPECT_EQ(drops(), 1);
  PourDrops(4);
  EXPECT_EQ(drops(), 5);
  EXPECT_FALSE(set.finishPouring->interactable);
  // Five drops leave the button locked and the sixth unlocks it, so both sides of the limit are
  // checked.
  PourDrops(1);
  EXPECT_TRUE(set.finishPouring->interactable);
  // The button is usable at once, but its alpha needs time to rise, hence the wait before the
  // colour is read.
  rt.RunSeconds(2.0f);
  EXPECT_NEAR(image->color.a, 1.0f, 0.01f) << "fades in once usable";
}

// What the player reads while pouring: no "Stir" caption before the drops are in, and the colour
// hint with its words whole on screen, clear of the end button.
TEST_F(MarbleTest, PouringShowsOnlyWordsThatBelongAndKeepsThemOnScreen) {
  StartPouring();
  auto* label = set.finishPouring->transform().Find("Label")->gameObject()->GetComponent<eng::Text>();
  auto* image = set.finishPouring->GetComponent<eng::Image>();
  ASSERT_NE(label, nullptr);

  // The colour hint shows a second after pouring starts, whole on screen and clear of the button.
  rt.RunSeconds(1.1f);
  eng::GameObject* hint = set.pouringWindow->transform().Find("TutorialHand1")->gameObject();
  ASSERT_TRUE(hint->activeInHierarchy());
  const eng::UiRect screen{0.0f, 0.0f, float(kWidth), float(kHeight)};
  const eng::UiRect button = set.finishPouring->GetComponent<eng::RectTransform>()->screenRect();
  for (const char* part : {"Hand", "Caption"}) {
    const eng::UiRect r = hint->transform().Find(part)->gameObject()->GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_TRUE(screen.Contains(r.min()) && screen.Contains(r.max()))
        << part << " spans (" << r.x << ", " << r.y << ")-(" << r.max().x << ", " << r.max().y << ")";
    EXPECT_TRUE(r.Intersect(button).empty()) << part << " lies over the end button";
  }

  for (int poured : {0, 3}) {
    PourDrops(poured);
    EXPECT_FLOAT_EQ(label->color.a, 0.0f) << "the end button's caption after " << drops() << " drops";
  }
  PourDrops(3);
  rt.RunSeconds(2.0f);
  EXPECT_NEAR(label->color.a, 1.0f, 0.01f) << "the caption fades in with its button";
  EXPECT_FLOAT_EQ(label->color.a, image->color.a);
}

TEST_F(MarbleTest, DropPushesItsRingsOutwardInOrderAndTheBakeFollowsThem) {
  StartPouring();
  auto* rings = set.root->GetComponent<CircleFluidsController>();
  const eng::Color first = MarblePaintColors()[0], second = MarblePaintColors()[1];
  EXPECT_EQ(rings->_colors[0], set.config->initialColor) << "clean water when pouring starts";
  PourDrops(1);
  rt.RunSeconds(1.0f);
  // Index 0 is the innermost ring and a drop adds sixteen there. After one drop, rings 0 to 15
  // have its colour and ring 16 is still clean water.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(rings->_colors[k], first) << k;
  EXPECT_EQ(rings->_colors[16], set.config->initialColor);
  // The second colour's rings push the first one's outward, keeping their order.
  set.colorRow->transform().children()[1]->gameObject()->GetComponent<eng::Button>()->Press();
  rt.RunFrames(2);
  PourDrops(1);
  rt.RunSeconds(1.0f);
  // The second drop moves everything sixteen places outward: 0 to 15 are the new colour, 16 to 31
  // the first one, and clean water now begins at 32.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(rings->_colors[k], second) << k;
  for (int k = 16; k < 32; ++k) EXPECT_EQ(rings->_colors[k], first) << k;
  EXPECT_EQ(rings->_colors[32], set.config->initialColor);
  // A colour change halfway through a drop stops its remaining rings.
  PourDrops(1);
  rt.RunSeconds(0.33f + 0.2f);
  // Between 1 and 15 rings must be out at this moment; otherwise the colour change below would not
  // fall in the middle of a drop.
  const int pushed = rings->_pushedAmount;
  EXPECT_GT(pushed, 0);
  EXPECT_LT(pushed, 16);
  set.colorRow->transform().children()[2]->gameObject()->GetComponent<eng::Button>()->Press();
  rt.RunSeconds(1.0f);
  EXPECT_EQ(rings->_colors[pushed], second) << "no ring was pushed after the change";

  rings->GenerateTextureOnCPU();
  const eng::Texture& t = *set.config->waterSurfaceTexture;
  // The texture stores bytes, so a channel read back can differ by up to 1/255, about 0.004. The
  // comparison therefore allows a small distance instead of asking for equality.
  auto near = [](eng::Color a, eng::Color b) { return glm::length(a - b) < 0.01f; };
  EXPECT_TRUE(near(t.GetPixel(128, 128), rings->_colors[0]));
  EXPECT_TRUE(near(t.GetPixel(0, 0), rings->_colors[254])) << "the corners take ring 254";
}

TEST_F(MarbleTest, NeedleStaysOnTheDiscAndOnlyAHeldFingerLowersIt) {
  StartPouring();
  PourDrops(6);
  set.finishPouring->Press();
  rt.RunFrames(2);
  auto* stirring = set.root->GetComponent<StiringController>();
  int started = 0, finished = 0;
  StiringController::StiringStarted.Add(set.root, [&] { ++started; });
  StiringController::StiringFinished.Add(set.root, [&] { ++finished; });
  // A short tap moves nothing into the water.
  rt.input().synthetic().Press({270, 500});
  // A hold of 0.2 s is too short to lower the needle; the stirring test below holds for 0.4 s
  // before it moves.
  rt.RunSeconds(0.2f);
  rt.input().synthetic().Release();
  rt.RunSeconds(0.5f);
  EXPECT_EQ(started, 0);
  // A long drag far to the side: the needle is lowered, stays on the disc, then leaves the water.
  rt.input().synthetic().Press({270, 500});
  // The target lies far outside the 540 x 960 screen, so the needle must be held back at the rim.
  rt.input().synthetic().DragTo({270 + 2000, 500 + 2000}, 30);
  rt.RunSeconds(1.0f);
  EXPECT_EQ(started, 1);
  const glm::vec3 p = stirring->_currentStiringPosition;
  // The disc has radius 0.5 around the origin; the small extra absorbs float rounding.
  EXPECT_LE(glm::length(p), 0.5f + 1e-5f);
  EXPECT_LE(std::abs(p.x), 0.5f + 1e-5f);
  EXPECT_LE(std::abs(p.z), 0.5f + 1e-5f);
  // The lower bound shows that the needle really followed the finger to the rim and did not just
  // stay near the middle.
  EXPECT_GT(glm::length(p), 0.49f);
  rt.input().synthetic().Release();
  rt.RunFrames(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(MarbleTest, StirringMovesThePaintOnlyWhileTheNeedleIsIn) {
  StartPouring();
  PourDrops(6);
  set.finishPouring->Press();
  rt.RunFrames(2);
  // The lambda returns by value, so the result is a copy of the pixels that later changes to the
  // texture do not touch.
  auto surface = [&] { return set.config->waterSurfaceTexture->pixels(); };
  const std::vector<std::uint8_t> baked = surface();
  rt.RunSeconds(0.5f);
  EXPECT_EQ(surface(), baked) << "still water keeps the poured rings";
  rt.input().synthetic().Press({270, 480});
  // The finger rests first, so that the needle is already lowered when the strokes begin.
  rt.RunSeconds(0.4f);
  // Six rounds through four points, each 100 pixels from the press point (270, 480). The finger is
  // never lifted, so the needle is not taken out between strokes.
  for (int i = 0; i < 6; ++i) {
    rt.input().synthetic().DragTo({370, 480}, 10);
    rt.input().synthetic().DragTo({270, 580}, 10);
    rt.input().synthetic().DragTo({170, 480}, 10);
    rt.input().synthetic().DragTo({270, 380}, 10);
  }
  rt.RunSeconds(5.0f);
  EXPECT_NE(surface(), baked);
}

// How many fixed steps the water takes for frames of various lengths: whole steps, a frame a
// little short of a step still taking one, and a long frame capped without leaving a debt.
TEST(MarbleFrameRate, FramesTakeWholeStepsCappedAtFour) {
  eng::Runtime rt{Quiet()};
  rt.input().SetScreenSize(kWidth, kHeight);
  auto config = std::make_shared<MarblePaintingConfig>();
  config->resolution = 16;
  config->waterSurfaceTexture = std::make_shared<eng::Texture>(16, 16, config->initialColor);
  struct Case {
    const char* name;
    std::vector<float> frames;
    std::vector<int> steps;
  };
  const float step = StableFluids::Fluid::kStep;
  const Case cases[] = {
      {"60 a second", {step, step, step}, {1, 1, 1}},
      {"a jittery 60", {0.0158f, 0.0175f, 0.0159f, 0.0174f}, {1, 1, 1, 1}},
      {"30 and 20 a second", {2 * step, 3 * step, 2 * step}, {2, 3, 2}},
      {"15 a second", {4 * step, 4 * step}, {4, 4}},
      {"a stall, then 60 again", {0.5f, step, step}, {4, 1, 1}},
      {"120 a second", {step / 2, step / 2, step / 2, step / 2}, {0, 1, 0, 1}},
      {"no time", {0.0f, -step}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* fluid = rt.scene().CreateObject("Fluid")->AddComponent<StableFluids::Fluid>();
    fluid->config = config;
    MarblePaintingController::RequestSimulationStart.Invoke();
    std::vector<int> steps;
    for (float frame : c.frames) steps.push_back(fluid->AdvanceFrame(frame));
    EXPECT_EQ(steps, c.steps);
    int total = 0;
    for (int k : steps) total += k;
    EXPECT_NEAR(fluid->seconds(), total * step, 1e-6);
    eng::Destroy(fluid->gameObject());
    rt.RunFrames(1);
  }
}

// The fixture's scene on its own, for a test that builds several.
struct MarbleScene : MarbleTest {
  void TestBody() override {}
  using MarbleTest::PourDrops;
  using MarbleTest::rt;
  using MarbleTest::set;
  using MarbleTest::StartPouring;
};

// What a player sees of the stirred water inside the bowl: how colourful it is on average, and
// how much of it is clean water (the colour the water has without paint).
struct WaterLook {
  double saturation = 0;
  double clean = 0;
};

WaterLook LookOfTheWater(const eng::Texture& surface, eng::Color water) {
  WaterLook look;
  int cells = 0;
  for (int j = 0; j < surface.height(); ++j)
    for (int i = 0; i < surface.width(); ++i) {
      const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / glm::vec2(surface.width(), surface.height()) - 0.5f;
      if (glm::length(p) > 0.47f) continue;
      const eng::Color c = surface.GetPixel(i, j);
      const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
      look.saturation += high > 0 ? (high - low) / high : 0;
      const bool clean = std::abs(c.r - water.r) < 0.05f && std::abs(c.g - water.g) < 0.05f && std::abs(c.b - water.b) < 0.05f;
      look.clean += clean ? 1 : 0;
      ++cells;
    }
  look.saturation /= cells;
  look.clean /= cells;
  return look;
}

// The same finger path, sampled by the frames of 60, 30 and 15 frames a second, stirs the same
// water: the fluid takes fixed steps however long a frame is. Each frame rate gets a fresh scene.
TEST(MarbleFrameRate, TheSameStrokesStirTheSameWaterAtAnyFrameRate) {
  struct Result {
    int fps;
    WaterLook poured, stirred;
  };
  std::vector<Result> results;
  for (int fps : {60, 30, 15}) {
    SCOPED_TRACE(testing::Message() << fps << " frames a second");
    MarbleScene scene;
    scene.StartPouring();
    scene.PourDrops(6);
    scene.set.finishPouring->Press();
    scene.rt.RunFrames(2);
    const eng::Color water = scene.set.config->initialColor;
    const WaterLook poured = LookOfTheWater(*scene.set.config->waterSurfaceTexture, water);
    // Hold the needle in, then two and a half seconds of loops and sweeps through the rings.
    const float dt = 1.0f / float(fps);
    auto finger = [](float t) {
      const float a = t * 4.2f;
      return glm::vec2(270, 480) + glm::vec2(std::cos(a) * 150.0f, std::sin(a * 1.5f) * 110.0f);
    };
    eng::SyntheticInput& input = scene.rt.input().synthetic();
    input.Press(finger(0));
    scene.rt.RunSeconds(0.5f, dt);
    const int frames = int(std::lround(2.5f * float(fps)));
    for (int k = 1; k <= frames; ++k) {
      input.DragTo(finger(float(k) * dt), 1);
      scene.rt.RunFrames(1, dt);
    }
    input.Release();
    scene.rt.RunSeconds(1.0f, dt);
    results.push_back({fps, poured, LookOfTheWater(*scene.set.config->waterSurfaceTexture, water)});
  }
  const Result& reference = results.front();
  ASSERT_GT(std::abs(reference.stirred.saturation - reference.poured.saturation) +
                std::abs(reference.stirred.clean - reference.poured.clean),
            0.01)
      << "the strokes changed nothing to compare";
  for (const Result& r : results) {
    SCOPED_TRACE(testing::Message() << r.fps << " frames a second");
    // The poured rings are the same; after stirring, the colours keep their strength within 5 %
    // and the clean water its share within 2 points of the bowl.
    EXPECT_NEAR(r.poured.saturation, reference.poured.saturation, 1e-3);
    EXPECT_NEAR(r.stirred.saturation, reference.stirred.saturation, 0.05 * reference.stirred.saturation);
    EXPECT_NEAR(r.stirred.clean, reference.stirred.clean, 0.02);
  }
}

// How crisp the stirred paint is, inside the bowl: the mean length of the colour's gradient
// (per texel, over the red, green and blue channels), and the share of the water that is
// clearly one of the poured colours or clean water (every channel within 0.08 of it), not a
// blend of them.
struct Crispness {
  double gradient = 0;
  double clear = 0;
  int specks = 0;  // texels unlike their four neighbours, which are alike
  double offPalette = 0;  // share of the water in a colour no blend of two poured colours gives
};

Crispness CrispnessOf(const eng::Texture& surface, const std::vector<eng::Color>& colours) {
  Crispness c;
  int cells = 0;
  for (int j = 1; j + 1 < surface.height(); ++j)
    for (int i = 1; i + 1 < surface.width(); ++i) {
      const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / glm::vec2(surface.width(), surface.height()) - 0.5f;
      if (glm::length(p) > 0.45f) continue;
      ++cells;
      double g = 0;
      for (int k = 0; k < 3; ++k) {
        const double gx = 0.5 * (surface.GetPixel(i + 1, j)[k] - surface.GetPixel(i - 1, j)[k]);
        const double gy = 0.5 * (surface.GetPixel(i, j + 1)[k] - surface.GetPixel(i, j - 1)[k]);
        g += gx * gx + gy * gy;
      }
      c.gradient += std::sqrt(g);
      const eng::Color at = surface.GetPixel(i, j);
      float nearest = 1e9f;
      for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a; b < colours.size(); ++b) {
          const glm::vec3 p(at.r, at.g, at.b), ca(colours[a].r, colours[a].g, colours[a].b),
              cb(colours[b].r, colours[b].g, colours[b].b);
          const glm::vec3 d = cb - ca;
          const float t = glm::dot(d, d) > 0 ? std::clamp(glm::dot(p - ca, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
          nearest = std::min(nearest, glm::length(p - (ca + d * t)));
        }
      c.offPalette += nearest > 0.08f;
      const eng::Color around[4] = {surface.GetPixel(i - 1, j), surface.GetPixel(i + 1, j), surface.GetPixel(i, j - 1),
                                    surface.GetPixel(i, j + 1)};
      bool alike = true, unlike = false;
      for (int k = 0; k < 3; ++k) {
        const float lo = std::min({around[0][k], around[1][k], around[2][k], around[3][k]});
        const float hi = std::max({around[0][k], around[1][k], around[2][k], around[3][k]});
        alike = alike && hi - lo < 0.1f;
        unlike = unlike || at[k] < lo - 0.25f || at[k] > hi + 0.25f;
      }
      c.specks += alike && unlike;
      for (const eng::Color& colour : colours) {
        if (std::max({std::abs(at.r - colour.r), std::abs(at.g - colour.g), std::abs(at.b - colour.b)}) < 0.08f) {
          c.clear += 1;
          break;
        }
      }
    }
  c.gradient /= cells;
  c.clear /= cells;
  c.offPalette /= cells;
  return c;
}

// Drops in three colours, stirred in loops for two and a half seconds: the veins the needle draws
// stay crisp instead of melting into one blend.
TEST(MarbleStirring, StirredVeinsStayCrisp) {
  MarbleScene scene;
  scene.StartPouring();
  std::vector<eng::Color> colours{scene.set.config->initialColor};
  PouringController::RequestDroplet.Add(scene.set.root, [&] {
    const eng::Color c = scene.set.root->GetComponent<PouringController>()->_currentColor;
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  });
  eng::Transform* row = &scene.set.colorRow->transform();
  for (int i = 0; i < 6; ++i) {
    if (auto* button = row->GetChild(i % 3)->gameObject()->GetComponent<eng::Button>()) button->Press();
    scene.PourDrops(1);
    scene.rt.RunSeconds(1.0f);  // a colour change stops a drop still spreading
  }
  ASSERT_EQ(colours.size(), 4u);
  scene.set.finishPouring->Press();
  scene.rt.RunFrames(2);
  const Crispness poured = CrispnessOf(*scene.set.config->waterSurfaceTexture, colours);
  auto finger = [](float t) {
    const float a = t * 4.2f;
    return glm::vec2(270, 480) + glm::vec2(std::cos(a) * 150.0f, std::sin(a * 1.5f) * 110.0f);
  };
  eng::SyntheticInput& input = scene.rt.input().synthetic();
  input.Press(finger(0));
  scene.rt.RunSeconds(0.5f);
  for (int k = 1; k <= 150; ++k) {
    input.DragTo(finger(float(k) / 60.0f), 1);
    scene.rt.RunFrames(1);
  }
  input.Release();
  scene.rt.RunSeconds(1.0f);
  const Crispness stirred = CrispnessOf(*scene.set.config->waterSurfaceTexture, colours);
  EXPECT_GT(poured.clear, 0.95);
  // Carried with the Catmull-Rom step alone the veins came out at a gradient of 0.055 (0.489 of
  // the water clear, 0.084 in colours no two poured ones blend to); with the error correction at
  // 0.070 (0.484 clear, 0.103 off the palette). Giving back twice as much sharpened them to 0.083
  // but lined their edges with hues of their own (0.119 off the palette).
  EXPECT_GT(stirred.gradient, 0.065);
  EXPECT_GT(stirred.clear, 0.45) << "the colours merged into one blend";
  EXPECT_LT(stirred.offPalette, 0.11) << "the veins' edges took on colours nobody poured";
  EXPECT_EQ(stirred.specks, 0);
}

TEST_F(MarbleTest, DipAppliesThePatternAtThreeSecondsAndEndsAtFour) {
  StartPouring();
  PourDrops(6);
  set.finishPouring->Press();
  rt.RunFrames(2);
  float applyAt = -1, endAt = -1, elapsed = 0;
  // These listeners read the test's own clock, which is advanced before the frame runs: an event
  // raised in frame 180 is noted as 3.0 s.
  DippingController::ApplyRequested.Add(set.root, [&] { applyAt = elapsed; });
  DippingController::DippingFinished.Add(set.root, [&] { endAt = elapsed; });
  set.finishStirring->Press();
  float lowest = 0.0f;
  // The dip moves the inner model, not the finger object, so the model's lowest local height is
  // added to the object's own height below.
  eng::Transform* finger = set.finger->transform().Find("Model");
  // 300 frames are five seconds, one more than the dip needs; a negative endAt means it has not
  // finished yet.
  for (int i = 0; i < 300 && endAt < 0; ++i) {
    elapsed += 1.0f / 60.0f;
    rt.RunFrames(1);
    lowest = std::min(lowest, finger->localPosition.y);
  }
  EXPECT_LT(lowest + set.finger->transform().localPosition.y, 0.0f) << "the finger went into the water";
  EXPECT_GE(applyAt, 3.0f);
  // The event may come in the first frame at or after three seconds or in the next one, but no
  // later: the window is one and a half frames.
  EXPECT_LT(applyAt, 3.0f + 1.5f / 60.0f);
  EXPECT_GE(endAt, 4.0f);
  EXPECT_LT(endAt, 4.0f + 1.5f / 60.0f);
  EXPECT_EQ(std::count(trail.begin(), trail.end(), "apply"), 1);
  // The decorated nail wears the pattern.
  const auto material = nail->GetComponent<MarblePaintableNailView>()->_renderer->sharedMaterial();
  EXPECT_EQ(material->GetTexture("_DetailAlbedoMap"), set.config->nailTexture);
  EXPECT_TRUE(material->IsKeywordEnabled("_DETAIL_MULX2"));
  // If the detail map is multiplied by two, a base of 0.5 leaves the pattern's colours as they
  // are: 0.5 x 2 x c = c.
  EXPECT_EQ(material->color(), eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// How alike two colour fields are inside the bowl: the Pearson correlation of their red, green
// and blue channels over the water, averaged (1: the same picture up to brightness and contrast).
double Correlation(const eng::Texture& a, const eng::Texture& b) {
  double total = 0;
  for (int k = 0; k < 3; ++k) {
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int cells = 0;
    for (int j = 0; j < a.height(); ++j)
      for (int i = 0; i < a.width(); ++i) {
        const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / glm::vec2(a.width(), a.height()) - 0.5f;
        if (glm::length(p) > 0.47f) continue;
        const double x = a.GetPixel(i, j)[k], y = b.GetPixel(i, j)[k];
        sa += x;
        sb += y;
        saa += x * x;
        sbb += y * y;
        sab += x * y;
        ++cells;
      }
    const double cov = sab / cells - (sa / cells) * (sb / cells);
    const double va = saa / cells - (sa / cells) * (sa / cells), vb = sbb / cells - (sb / cells) * (sb / cells);
    total += va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0;
  }
  return total / 3;
}

// The nail takes the pattern the bowl holds when the finger dips: the water as stirred, not the
// poured rings or any other picture.
TEST_F(MarbleTest, TheNailWearsThePatternTheBowlHeldAtTheDip) {
  StartPouring();
  // Drops in three colours, so the rings differ in hue as well as from clean water.
  for (int i = 0; i < 6; ++i) {
    eng::Transform* row = &set.colorRow->transform();
    if (auto* button = row->GetChild(i % std::min(3, row->childCount()))->gameObject()->GetComponent<eng::Button>())
      button->Press();
    PourDrops(1);
    rt.RunSeconds(1.0f);  // a colour change stops a drop still spreading
  }
  set.finishPouring->Press();
  rt.RunFrames(2);
  const eng::Texture rings = *set.config->waterSurfaceTexture;

  rt.input().synthetic().Press({270, 480});
  rt.RunSeconds(0.4f);
  for (int i = 0; i < 4; ++i) {
    rt.input().synthetic().DragTo({390, 520}, 12);
    rt.input().synthetic().DragTo({200, 600}, 12);
    rt.input().synthetic().DragTo({160, 420}, 12);
    rt.input().synthetic().DragTo({330, 380}, 12);
  }
  rt.RunSeconds(4.0f);
  rt.input().synthetic().Release();
  rt.RunSeconds(0.5f);

  std::optional<eng::Texture> atDip;
  std::shared_ptr<eng::Texture> applied;
  MarblePaintingController::StepStarted.Add(set.root, [&](MarblePaintingSubState s) {
    if (s == MarblePaintingSubState::Dipping) atDip = *set.config->waterSurfaceTexture;
  });
  MarblePaintingController::RequestTextureApply.Add(set.root, [&](std::shared_ptr<eng::Texture> t) {
    if (t) applied = std::make_shared<eng::Texture>(*t);
  });
  set.finishStirring->Press();
  rt.RunSeconds(4.5f);
  ASSERT_TRUE(atDip.has_value());
  ASSERT_TRUE(applied);
  ASSERT_EQ(applied->width(), atDip->width());
  // The stirring made a pattern of its own: had the dip taken the rings, it would show.
  const double stirredFromRings = Correlation(rings, *atDip);
  EXPECT_LT(stirredFromRings, 0.9) << "the strokes hardly changed the rings";
  // Clean water turns to the nail's colour, so the two are alike but not equal; the rings would
  // give next to nothing.
  EXPECT_GT(Correlation(*applied, *atDip), 0.9) << "the rings would give " << Correlation(*applied, rings);
  // And it is that picture the nail wears.
  const auto material = nail->GetComponent<MarblePaintableNailView>()->_renderer->sharedMaterial();
  ASSERT_TRUE(material->GetTexture("_DetailAlbedoMap"));
  EXPECT_GT(Correlation(*material->GetTexture("_DetailAlbedoMap"), *atDip), 0.9);
}

TEST(MarbleNailPattern, CleanWaterTakesTheNailColourAndPaintKeepsItsOwn) {
  const eng::Color base = MarblePaintableNailView::GradientPowderBaseColor(Powder::Pink_Ombre);
  EXPECT_EQ(base, eng::Color(0.76f, 0.67f, 0.96f, 1.0f));
  EXPECT_EQ(MarblePaintableNailView::GradientPowderBaseColor(Powder::Peach), eng::Color(1.0f));
  const float water = 0.2f;
  const eng::Color paint(0.9f, 0.1f, 0.3f, 1.0f);
  // Alpha tells water from paint. At the water's own alpha (0.2) or below, the pixel becomes the
  // nail colour whatever its RGB is; at alpha 1 the paint is kept unchanged.
  EXPECT_EQ(MarblePaintingController::NailPatternPixel({0.8f, 0.9f, 1.0f, water}, base, water), base);
  EXPECT_EQ(MarblePaintingController::NailPatternPixel({0.8f, 0.9f, 1.0f, 0.0f}, base, water), base);
  EXPECT_EQ(MarblePaintingController::NailPatternPixel(paint, base, water), paint);
  // Alpha 0.6 is halfway from 0.2 to 1: (0.6 - 0.2) / 0.8 = 0.5. Black paint mixed half and half
  // with the nail colour gives half of that colour.
  const eng::Color half = MarblePaintingController::NailPatternPixel({0.0f, 0.0f, 0.0f, 0.6f}, base, water);
  EXPECT_NEAR(half.r, base.r * 0.5f, 1e-5f);
}

struct TicketCase {
  int before;
  int after;
};
class MarbleTicketTest : public MarbleTest, public ::testing::WithParamInterface<TicketCase> {};

TEST_P(MarbleTicketTest, StartingTheMarblePaintingSpendsOneTicketAndTheLaterStepsNone) {
  // The ticket count must be in place before the start button is pressed, since that press spends
  // the ticket.
  rt.prefs().SetInt("openMarble", GetParam().before);
  StartPouring();
  EXPECT_EQ(rt.prefs().GetInt("openMarble"), GetParam().after);
  PourDrops(6);
  set.finishPouring->Press();
  rt.RunFrames(2);
  set.finishStirring->Press();
  // 4.5 s run past the end of the four-second dip, so the second reading covers the whole
  // painting.
  rt.RunSeconds(4.5f);
  EXPECT_EQ(rt.prefs().GetInt("openMarble"), GetParam().after);
}

// With no ticket left the count stays at 0 and does not go negative. Test names are built from the
// starting count, so a new row needs a different one.
INSTANTIATE_TEST_SUITE_P(Table, MarbleTicketTest,
                         ::testing::Values(TicketCase{2, 1}, TicketCase{1, 0}, TicketCase{0, 0}),
                         [](const auto& info) { return "Tickets" + std::to_string(info.param.before); });

}  // namespace

namespace {

// The player bot marbles the water through touches only: six drops in several colours, circles
// with the needle, the dip.
TEST_F(MarbleTest, BotPoursSixColouredDropsStirsAndDips) {
  std::vector<eng::Color> poured;
  PouringController::RequestDroplet.Add(set.root, [&] {
    poured.push_back(set.root->GetComponent<PouringController>()->_currentColor);
  });
  bot::MarbleBot player;
  bot::PhaseTurn turn;
  // The decoration screen's marble button starts it all.
  ASSERT_TRUE(rt.RunUntil([&] {
    if (rt.input().synthetic().Idle()) player.Play(rt, turn);
    return !trail.empty() && trail.back() == "marble finished";
  }, 60.0f)) << "stuck waiting for " << turn.waitingFor;
  ASSERT_EQ(poured.size(), 6u);
  int colours = 0;
  for (size_t i = 0; i < poured.size(); ++i)
    colours += std::find(poured.begin(), poured.begin() + i, poured[i]) == poured.begin() + i;
  EXPECT_GE(colours, 3);
  EXPECT_NE(std::find(trail.begin(), trail.end(), "apply"), trail.end());
}

}  // namespace
