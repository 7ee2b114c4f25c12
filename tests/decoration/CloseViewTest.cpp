// The close view over the nail during the decoration: it takes the camera from the colour choice
// (or the first jewel shown) on, shows the nail large with the brush and the waiting jewel on
// screen, and gives the camera back when the phase ends.
#include "DecorationFixture.h"
#include "content/decoration/DecorationStep.h"
#include "decoration/Accessory.h"
#include "decoration/StencilPeelView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

namespace {

class CloseViewTest : public DecorationTest {
 public:
  eng::CameraBrain* Brain() const { return play->mainCamera->GetComponent<eng::CameraBrain>(); }
  eng::VirtualCamera* CloseView() const {
    return step->closeView ? step->closeView->GetComponent<eng::VirtualCamera>() : nullptr;
  }
  bool Followed() const { return CloseView() && Brain()->activeVirtualCamera() == CloseView(); }
  // Lets the camera's blend to the view it follows finish.
  void Settle() {
    ASSERT_TRUE(rt.RunUntil([&] { return !Brain()->isBlending(); }, 5.0f));
    rt.Frame(1.0f / 60);
  }
  glm::vec3 OnScreen(glm::vec3 world) const { return eng::Camera::main()->WorldToScreenPoint(world); }
  bool InsideScreen(glm::vec3 world) {
    const glm::vec3 p = OnScreen(world);
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= rt.input().screenWidth() &&
           p.y <= rt.input().screenHeight();
  }
  // The nail's width on screen as a fraction of the screen's width, measured across its middle.
  float NailWidthOnScreen() {
    eng::Transform& frame = Frame();
    const float half = NailWidth() * 0.5f, along = 0.5f * NailLength();
    const glm::vec3 a = OnScreen(frame.TransformPoint({-half, along, 0.0f}));
    const glm::vec3 b = OnScreen(frame.TransformPoint({half, along, 0.0f}));
    return std::abs(b.x - a.x) / static_cast<float>(rt.input().screenWidth());
  }
  // The highest point of a drawn model on screen, as a fraction of the screen's height.
  float TopOnScreen(const eng::MeshRenderer& renderer) {
    float top = 0.0f;
    for (const glm::vec3& v : renderer.mesh->vertices()) {
      top = std::max(top, OnScreen(renderer.transform().TransformPoint(v)).y);
    }
    return top / static_cast<float>(rt.input().screenHeight());
  }
  eng::Transform& Frame() const { return *step->gameObject()->transform().FindDeep("DecorationNailFrame"); }
  // Drawn things of the step's other tools that show on screen.
  std::vector<std::string> PaintingToolsInView() {
    std::vector<std::string> names;
    eng::Transform* painting = step->gameObject()->transform().Find("PaintingStep");
    if (!painting) return names;
    for (eng::Renderer* r : painting->gameObject()->GetComponentsInChildren<eng::Renderer>()) {
      if (r->IsVisible() && InsideScreen(r->worldBounds().center)) names.push_back(r->gameObject()->name());
    }
    return names;
  }
  // The worked nail's size, read off the accessory zone built over it.
  float NailWidth() const { return Zone()->size.x / 1.2f; }
  float NailLength() const { return Zone()->size.y / 0.9f; }
  eng::BoxCollider* Zone() const {
    eng::Transform* targets = step->gameObject()->transform().FindDeep("AccessoryTargets");
    return targets->GetChild(0)->gameObject()->GetComponent<eng::BoxCollider>();
  }
};

TEST_F(CloseViewTest, TheStrokeIsPaintedInTheCloseViewAndThePhaseEndGivesTheCameraBack) {
  ReachDecoration(2);
  ASSERT_NE(CloseView(), nullptr);
  ui->ShowStencilPanel();
  ui->GoToPickColor();
  rt.RunSeconds(0.5f);
  EXPECT_FALSE(Followed()) << "the pattern and colour lists keep the work view";

  ui->SelectColor("2");
  WaitForBrush();
  Settle();
  EXPECT_TRUE(Followed()) << "the colour choice brings the close view";
  EXPECT_GT(NailWidthOnScreen(), 0.25f) << "the nail is large on screen";
  EXPECT_TRUE(InsideScreen(step->brushTip->transform().position())) << "the brush's tip is in view";
  EXPECT_LT(TopOnScreen(*step->brushStick->GetComponent<eng::MeshRenderer>()), 0.86f) << "the handle stays below the phase dots";
  EXPECT_EQ(PaintingToolsInView(), std::vector<std::string>{}) << "the painting brushes stay away from the stencil stroke";
  // Part way through the stroke the view stays.
  DragDown(0.2f);
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(Followed());

  DragDown(0.5f);
  ASSERT_TRUE(rt.RunUntil([&] { return PhaseEnded(); }, 10.0f));
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(CloseView()->IsLive()) << "off as soon as the phase ends";
  EXPECT_FALSE(Followed());
}

// The peeled sheet leaves over a fraction of a second: a tenth of a second after the peel it is
// still on screen near the nail, and by 0.8 s it has flown well clear of it.
TEST_F(CloseViewTest, ThePeeledSheetFliesOffOverAFractionOfASecond) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->SelectPattern("4");
  ui->GoToPickColor();
  ui->SelectColor("6");
  WaitForBrush();
  Settle();
  DragDown(0.5f);
  rt.RunSeconds(1.0f);
  auto* peel = step->newSelectedSTencil->GetComponent<StencilPeelView>();
  ASSERT_TRUE(peel->_peelingStarted);
  eng::Transform& sheet = step->newSelectedSTencil->transform();
  const glm::vec2 atRest(OnScreen(sheet.position()));
  const float nailAcross = NailWidthOnScreen() * static_cast<float>(rt.input().screenWidth());
  DragDown(0.25f, 2);
  ASSERT_TRUE(peel->_flyingAway);
  rt.RunSeconds(0.1f);
  EXPECT_TRUE(InsideScreen(sheet.position())) << "still in view a tenth of a second on";
  EXPECT_LT(glm::distance(glm::vec2(OnScreen(sheet.position())), atRest), 1.5f * nailAcross) << "not gone in a frame";
  rt.RunSeconds(0.7f);
  EXPECT_GT(glm::distance(glm::vec2(OnScreen(sheet.position())), atRest), 1.5f * nailAcross) << "flown off the nail";
}

struct WaitingJewelCase {
  const char* name;
  int level;
  bool vip;
};

class WaitingJewelTest : public CloseViewTest, public ::testing::WithParamInterface<WaitingJewelCase> {};

// The jewel waits in view beside the nail, and stays there until it is dragged.
TEST_P(WaitingJewelTest, AJewelWithoutPolishWaitsInTheCloseViewBesideTheNail) {
  const WaitingJewelCase c = GetParam();
  ReachDecoration(c.level, c.vip);
  ui->ShowAccessoryPanel();
  rt.RunSeconds(0.2f);
  ui->SelectColor("-1");
  rt.RunSeconds(0.5f);
  EXPECT_FALSE(Followed()) << "the jewel list keeps the work view";
  if (c.vip) {
    ui->SelectVipAccessories("4");
  } else {
    ui->SelectAccessories("4");
  }
  Settle();
  EXPECT_TRUE(Followed());
  EXPECT_GT(NailWidthOnScreen(), 0.25f);
  eng::GameObject* jewel = (c.vip ? step->accessories_vip : step->accessories).at(4);
  // The whole jewel, out to its far side from the nail (it waits across the nail's +x).
  const glm::vec3 at = jewel->transform().position();
  const float size = decoration_step::kAccessorySize * (c.vip ? 1.25f : 1.0f);
  const glm::vec3 outwards = Frame().TransformDirection({size * 0.5f, 0.0f, 0.0f});
  EXPECT_TRUE(InsideScreen(at) && InsideScreen(at + outwards)) << "the waiting jewel can be touched";
  rt.RunSeconds(1.0f);
  EXPECT_FALSE(jewel->GetComponent<Accessory>()->isTargetFound) << "it does not land before it is dragged";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaitingJewelTest,
                         ::testing::Values(WaitingJewelCase{"Regular", 2, false}, WaitingJewelCase{"Vip", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
