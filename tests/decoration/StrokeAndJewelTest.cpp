// The brush stroke's dissolve and autocompletion, the jewel's drag, glide and landing, and the
// design going onto the five fingers, on the real scene.
#include "decoration/Accessory.h"
#include "DecorationFixture.h"
#include "decoration/AllFingersPosHandler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace {

// Gives the stroke tests a common start: a regular level taken as far as the brush being ready,
// with the progress bar looked up.
class StrokeTest : public DecorationTest {
 public:
  void StartPlainStroke() {
    // The calls follow the player's path through the screens, and the brush is waited for because
    // the drags that follow act on it.
    ReachDecoration(2);
    ui->ShowStencilPanel();
    ui->GoToPickColor();
    ui->SelectColor("2");
    WaitForBrush();
    bar = Find("StencilProgress")->transform().Find("ProgressFiller")->gameObject()->GetComponent<eng::Image>();
  }
  // Null until StartPlainStroke has run.
  eng::Image* bar = nullptr;
};

struct DissolveCase {
  // The stroke's position from 0 at its start to 1 at its end.
  float progress;
  float amount;  // the colour layer's hidden fraction
};

TEST_F(StrokeTest, TheColourComesInBetweenThreeAndFiftyFivePercent) {
  StartPlainStroke();
  // Below the autocompletion, the stroke sits where the finger left it.
  for (DissolveCase c : {DissolveCase{0.02f, 1.0f}, DissolveCase{0.03f, 1.0f}, DissolveCase{0.29f, 0.5f},
                         DissolveCase{0.39f, 1.0f - 0.36f / 0.52f}}) {
    StrokeDown(c.progress - Brush()->_stencilProgress);
    rt.Frame(1.0f / 60);
    EXPECT_NEAR(NailLayer()->GetFloat("_Amount"), c.amount, 1e-3f) << "at " << c.progress;
    EXPECT_NEAR(bar->fillAmount, 1.0f - c.amount, 1e-3f) << "the bar shows the same";
  }
}

TEST_F(StrokeTest, TheBarStartsEachStrokeEmpty) {
  ReachDecoration(2);
  ui->ShowStencilPanel();
  ui->GoToPickColor();
  bar = Find("StencilProgress")->transform().Find("ProgressFiller")->gameObject()->GetComponent<eng::Image>();
  bar->fillAmount = 1.0f;  // where an earlier level's stroke left it
  ui->SelectColor("2");
  rt.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f) << "empty while the brush comes in";
}

TEST_F(StrokeTest, AStrokeLeftAt39PercentStaysAndOnePastFortyFinishesItself) {
  StartPlainStroke();
  StrokeDown(0.39f);
  StrokeDown(-0.2f);
  rt.RunSeconds(2.0f);
  EXPECT_NEAR(Brush()->_stencilProgress, 0.39f, 1e-4f) << "no autocompletion, and a drag up takes nothing back";
  EXPECT_TRUE(step->stencilBrushParent->activeSelf());
  StrokeDown(0.02f);
  EXPECT_TRUE(Brush()->_isAutocompleting);
  const float before = Brush()->_stencilProgress;
  StrokeDown(0.3f);
  EXPECT_LT(Brush()->_stencilProgress, before + 0.2f) << "drags change nothing while it finishes itself";
  rt.RunSeconds(0.6f);
  EXPECT_FALSE(step->stencilBrushParent->activeSelf()) << "done within 0.6 s";
  EXPECT_FLOAT_EQ(NailLayer()->GetFloat("_Amount"), 0.0f);
}

TEST_F(StrokeTest, ThePressedBrushSitsLowerAndReachesTheEndOnlyAtTheFinish) {
  StartPlainStroke();
  StencilBrushPainter* brush = Brush();
  const float sensitivity = brush->ViewSensitivity();
  InputManager::MouseDragStarted.Invoke({270.0f, 500.0f});
  InputManager::MouseDragged.Invoke({0.0f, 0.2f / sensitivity});
  rt.RunSeconds(2.0f);
  const glm::vec3 line = glm::mix(brush->_startPosition, brush->_endPosition, 0.2f);
  EXPECT_NEAR(glm::distance(brush->transform().position(), line + brush->_heightAxis * -0.8f), 0.0f, 1e-4f);
  InputManager::MouseDragEnded.Invoke({270.0f, 400.0f});
  rt.RunSeconds(2.0f);
  EXPECT_NEAR(glm::distance(brush->transform().position(), line), 0.0f, 1e-4f) << "lifted when let go";
  EXPECT_GT(glm::distance(brush->transform().position(), brush->_endPosition), 0.001f);
}

// On screen, where along the stroke the brush shows and where the colour's front is, in shares
// of the stroke's length on screen, frame by frame through a fast stroke and its autocompletion.
TEST_F(StrokeTest, TheBrushKeepsToTheColourFrontThroughAFastStroke) {
  StartPlainStroke();
  StencilBrushPainter* brush = Brush();
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto screen = [&](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
  const glm::vec2 from = screen(brush->_startPosition), to = screen(brush->_endPosition);
  const float length = glm::distance(from, to);
  ASSERT_GT(length, 50.0f) << "the stroke runs a good way down the screen";
  const glm::vec2 along = (to - from) / length;
  const float sensitivity = brush->ViewSensitivity();
  InputManager::MouseDragStarted.Invoke({270.0f, 500.0f});
  float worst = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame < 4) InputManager::MouseDragged.Invoke({0.0f, 0.1f / sensitivity});
    rt.Frame(1.0f / 60);
    // Past its end the colour is all in and the brush lifts off.
    if (brush->_stencilProgress > StencilBrushPainter::_stencilEndProgress) break;
    // The front: the point of the line the colour has reached. The brush hovers over it, lower
    // by its press onto the nail.
    const glm::vec3 front = glm::mix(brush->_startPosition, brush->_endPosition, brush->_stencilProgress) +
                            brush->_heightAxis * (StencilBrushPainter::_heightPressing * brush->_pressingAmount);
    const float gap = glm::dot(screen(brush->transform().position()) - screen(front), along) / length;
    worst = std::max(worst, std::abs(gap));
  }
  InputManager::MouseDragEnded.Invoke({270.0f, 400.0f});
  EXPECT_LT(worst, 0.03f) << "the brush trailed the colour by this share of the stroke";
}

class JewelTest : public DecorationTest {
 public:
  // Picks the jewel of that id from the list of the level's kind and returns it.
  Accessory* PickJewel(int id, bool skipPolish = true) {
    ui->ShowAccessoryPanel();
    rt.RunSeconds(0.2f);
    // Colour "-1" goes on to the jewels without painting the nail first.
    if (skipPolish) ui->SelectColor("-1");
    // The level kind picks both the list that is tapped and the array that is read below. The two
    // must agree, or the returned jewel would not be the selected one.
    const bool vip = Progress::Instance().IS_VIP_LEVEL();
    if (vip) {
      ui->SelectVipAccessories(std::to_string(id));
    } else {
      ui->SelectAccessories(std::to_string(id));
    }
    rt.Frame(1.0f / 60);
    eng::GameObject* jewel = (vip ? step->accessories_vip : step->accessories).at(id);
    return jewel->GetComponent<Accessory>();
  }
  // Zones are found by name, for example "Target_Coffin"; null is returned if no zone has that
  // name.
  eng::GameObject* Zone(const char* model) {
    for (eng::GameObject* g : PickZoneGroups()) {
      if (g->name() == std::string("Target_") + model) return g;
    }
    return nullptr;
  }
  // Returns the zones of all shapes, hidden ones included, so that a test can also check which
  // ones are off.
  std::vector<eng::GameObject*> PickZoneGroups() {
    eng::Transform* targets = step->gameObject()->transform().FindDeep("AccessoryTargets");
    std::vector<eng::GameObject*> out;
    for (eng::Transform* t : targets->children()) out.push_back(t->gameObject());
    return out;
  }
};

// The name becomes part of the test's name, so it may hold letters, digits and underscores. The
// model is the zone's spelling of the shape (Mountain_Peak becomes "MountainPeak"), and id serves
// both as the jewel's index and as the slot's.
struct SlotCase {
  const char* name;
  bool vip;
  NailShape shape;
  const char* model;
  int id;
};

class JewelSlotTest : public JewelTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(JewelSlotTest, TheJewelWaitsForTheSlotOfTheShapeAndLevelKind) {
  const SlotCase c = GetParam();
  ReachDecoration(c.vip ? 3 : 2, c.vip, c.shape);
  Accessory* jewel = PickJewel(c.id);
  EXPECT_TRUE(Shown("ftue_accessories"));
  eng::GameObject* zone = Zone(c.model);
  ASSERT_NE(zone, nullptr);
  // Exactly the zone of the nail's shape may be on; a second active zone would let the jewel land
  // in the wrong place.
  for (eng::GameObject* g : PickZoneGroups()) EXPECT_EQ(g->activeSelf(), g == zone) << g->name();
  // The slot is reached as zone, level kind, index: the VIP case with Mountain_Peak ends at
  // Target_MountainPeak, Vip, child 5.
  eng::Transform* slot = zone->transform().Find(c.vip ? "Vip" : "Normal")->GetChild(c.id);
  EXPECT_EQ(jewel->targetPos, slot);
  EXPECT_EQ(jewel->particleEffect1, slot->GetChild(0)->gameObject());
  EXPECT_TRUE(jewel->particleEffect1->activeSelf()) << "the sparkle shows the slot";
  EXPECT_FALSE(jewel->particleEffect2->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Slots, JewelSlotTest,
                         ::testing::Values(SlotCase{"RegularCoffin", false, NailShape::Coffin, "Coffin", 0},
                                           SlotCase{"VipMountainPeak", true, NailShape::Mountain_Peak, "MountainPeak", 5},
                                           SlotCase{"RegularStilettoSquare", false, NailShape::Stiletto_Square,
                                                    "StilettoSquare", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JewelTest, TheJewelFollowsTheFingerUntilItMeetsTheZoneThenLandsAndTheLevelGoesOnTwoSecondsLater) {
  ReachDecoration(2);
  Accessory* jewel = PickJewel(3);
  const float height = jewel->transform().position().y;
  jewel->OnTouchPressed({100.0f, 300.0f});
  EXPECT_FALSE(Shown("ftue_accessories")) << "touching the jewel hides the hint";
  jewel->OnTouchDragged({140.0f, 340.0f});
  EXPECT_FLOAT_EQ(jewel->transform().position().y, height) << "it slides at its own height";
  // Let go outside the zone: it stays where it is.
  const glm::vec3 dropped = jewel->transform().position();
  rt.RunSeconds(0.5f);
  EXPECT_EQ(jewel->transform().position(), dropped);
  EXPECT_FALSE(jewel->isTargetFound);

  eng::GameObject* zone = Zone("Coffin");
  // The contact is reported by a direct call, so the test does not depend on where the drag
  // happened to leave the jewel.
  jewel->OnTriggerEnter(zone->GetComponent<eng::BoxCollider>());
  ASSERT_TRUE(jewel->isTargetFound);
  const glm::vec3 found = jewel->transform().position();
  jewel->OnTouchDragged({400.0f, 100.0f});
  EXPECT_EQ(jewel->transform().position(), found) << "the finger no longer moves it";
  ASSERT_TRUE(rt.RunUntil([&] { return jewel->isPlaced; }, 3.0f));
  EXPECT_TRUE(jewel->particleEffect2->activeSelf()) << "the landing burst";
  // 1.9 s and then 0.2 s more bracket the two second wait after the landing from both sides.
  rt.RunSeconds(1.9f);
  EXPECT_TRUE(InDecoration()) << "not yet";
  EXPECT_FALSE(PhaseEnded());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(PhaseEnded());
  EXPECT_FALSE(jewel->particleEffect1->activeSelf());
}

TEST_F(JewelTest, ThePaintedJewelPathPaintsWithoutAPeelThenOpensTheJewels) {
  ReachDecoration(2);
  ui->ShowAccessoryPanel();
  rt.RunSeconds(0.2f);
  ui->SelectColor("5");
  WaitForBrush();
  // Half a stroke is past the 0.40 mark, so the brush finishes by itself within the second that
  // follows.
  DragDown(0.5f);
  rt.RunSeconds(1.0f);
  EXPECT_FALSE(step->stencilBrushParent->activeSelf());
  EXPECT_TRUE(Shown("panel_accessory"));
  EXPECT_TRUE(InDecoration());
}

// The design and the jewel go onto the five fingers of the nail's shape.
TEST_F(JewelTest, TheFingersWearTheDesignAndTheJewelOfTheLevelKind) {
  ReachDecoration(3, true, NailShape::Lipstick);
  PickJewel(0);
  step->isAccessories = true;
  // The VIP list was not used: the fingers still wear the VIP jewel.
  step->selectedAccessoryIndex = 0;
  step->ApplyNailOnFingers();
  // The argument true makes the search include inactive objects, since the hand may not be showing
  // at this point.
  auto* hand = step->allFingers->GetComponentInChildren<AllFingersPosHandler>(true);
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->Lipstick->activeSelf());
  EXPECT_FALSE(hand->Oval->activeSelf());
  const auto& nail = step->nailModel->GetComponent<eng::Renderer>()->sharedMaterials();
  // Each finger must have its own copy of the design layer (index 1): same name, different object.
  // A shared one would let a change on a finger reach the nail.
  for (eng::Transform* finger : hand->Lipstick->transform().children()) {
    const auto& m = finger->gameObject()->GetComponent<eng::Renderer>()->sharedMaterials();
    ASSERT_GE(m.size(), 2u);
    EXPECT_NE(m[1], nail[1]) << "a copy";
    EXPECT_EQ(m[1]->name, nail[1]->name);
  }
  // On each finger the jewel hangs under Vip, and Normal stays empty, because this is a VIP level.
  for (int f = 0; f < AllFingersPosHandler::kFingers; ++f) {
    eng::Transform* vip = hand->Accessory(f)->transform().Find("Vip");
    eng::Transform* normal = hand->Accessory(f)->transform().Find("Normal");
    EXPECT_GE(vip->childCount(), 1) << "finger " << f;
    EXPECT_EQ(normal->childCount(), 0);
  }
  EXPECT_TRUE(rt.memoryLog().Contains("--accessory index 0"));
}

TEST_F(JewelTest, WithoutTheJewelPathTheFingersStayBareAndOldJewelsGo) {
  ReachDecoration(2);
  step->isAccessories = true;
  step->selectedAccessoryIndex = 2;
  step->ApplyNailOnFingers();
  ASSERT_NE(step->accessory1, nullptr);
  // The handle turns false once its object is destroyed, which a raw pointer could not tell.
  eng::Handle<eng::GameObject> old(step->accessory1);
  step->isAccessories = false;
  step->ApplyNailOnFingers();
  // The old jewel is checked after a frame, by which time its removal has gone through.
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(old);
  EXPECT_EQ(step->accessory1, nullptr);
}

}  // namespace
