// The customer's hand held up at the celebration, as the window draws it, for every nail shape:
// each nail's silhouette has its shape's length and tip, the nails lie on their fingertips (the
// thumb's included), and neither the raised arm nor hers crosses her face. Pictures are taken by
// drawing the scene with one part shown and then hidden: the pixels that change are that part's.
// Runs offscreen when there is no display; skipped without GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/GameContent.h"
#include "content/customers/CustomerBuilder.h"
#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "decoration/AllFingersPosHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "framework/GameFlow.h"
#include "hub/Character.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PhaseCheat.h"
#include "level/PlayPhasesControl.h"
#include "preparation/FilingSystem.h"
#include "progress/Progress.h"
#include "rewards/CelebrationState.h"
#include "rewards/RewardPhasesControl.h"
#include "tests/design_gl/GameRunTest.h"

namespace {

// Which pixels of the screen belong to a part: set where the two pictures differ.
struct Mask {
  int width = 0, height = 0;
  std::vector<char> on;
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && on[y * width + x]; }
  int count() const { return static_cast<int>(std::count(on.begin(), on.end(), 1)); }
};

Mask Difference(const eng::Texture& a, const eng::Texture& b) {
  Mask m;
  m.width = std::min(a.width(), b.width());
  m.height = std::min(a.height(), b.height());
  m.on.assign(static_cast<std::size_t>(m.width) * m.height, 0);
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      const eng::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      const float d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      m.on[y * m.width + x] = d > 0.03f ? 1 : 0;
    }
  }
  return m;
}

// A nail's silhouette measured along its own axis on the screen: from the cuticle (0) to the tip
// of the plate (1), and its width across at a place along it.
struct Silhouette {
  float reach = 0.0f;  // how far along the axis the silhouette reaches
  std::vector<glm::vec2> points;  // (along, across in pixels) of every pixel
  float WidthAt(float along, float band) const {
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec2& p : points) {
      if (std::abs(p.x - along) > band) continue;
      lo = std::min(lo, p.y);
      hi = std::max(hi, p.y);
    }
    return hi > lo ? hi - lo + 1.0f : 0.0f;
  }
};

Silhouette Measure(const Mask& mask, glm::vec2 cuticle, glm::vec2 tip) {
  Silhouette s;
  const glm::vec2 axis = tip - cuticle;
  const float length = glm::length(axis);
  const glm::vec2 dir = axis / length, side(-dir.y, dir.x);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (!mask.at(x, y)) continue;
      const glm::vec2 d = glm::vec2(x + 0.5f, y + 0.5f) - cuticle;
      const float along = glm::dot(d, dir) / length;
      s.points.push_back({along, glm::dot(d, side)});
      s.reach = std::max(s.reach, along);
    }
  }
  return s;
}

// The share of a nail's pixels in its half by the cuticle that lie on the skin of its fingertip.
float ShareOnSkin(const Mask& nail, const Mask& skin, glm::vec2 cuticle, glm::vec2 tip) {
  int onSkin = 0, near = 0;
  const glm::vec2 axis = tip - cuticle;
  for (int y = 0; y < nail.height; ++y) {
    for (int x = 0; x < nail.width; ++x) {
      if (!nail.at(x, y)) continue;
      if (glm::dot(glm::vec2(x + 0.5f, y + 0.5f) - cuticle, axis) / glm::dot(axis, axis) > 0.45f) continue;
      ++near;
      onSkin += skin.at(x, y) ? 1 : 0;
    }
  }
  return near > 0 ? static_cast<float>(onSkin) / near : 0.0f;
}

// Half the band along a nail in which widths are taken: the plate's rows lie this close.
constexpr float kBand = 0.02f;

float OutlineWidth(NailShape shape, float v) {
  const NailOutlineSpan span = NailShapes::Span(shape, v);
  return span.right - span.left;
}

class HandShowcaseTest : public GameRunTest<::testing::TestWithParam<NailShape>> {
 protected:
  HandShowcaseTest() : GameRunTest("showcase_", true) {}

  // A level whose steps report themselves done (the nail shape set as the customer's choice),
  // up to the celebration with the hand in full view.
  bool ReachTheCelebration(NailShape shape) {
    Progress::Instance().SetCurrentLevel(5);
    PhaseCheat::Set(true);
    InstallGameContent(rt);
    StartGame(rt);
    bool shown = false, started = false;
    CelebrationState::HandShown.Add([&] { shown = true; });
    for (long frame = 0; frame < 60L * 120 && !shown; ++frame) {
      rt.Frame(1.0f / 60.0f);
      eng::GameObject* root = rt.scenes().Find("GameFlow");
      auto* flow = root ? root->GetComponent<GameFlow>() : nullptr;
      play = root ? root->GetComponent<GameplayState>() : nullptr;
      if (!flow || !play) continue;
      if (!started) {
        if (!flow->CurrentState()) continue;
        started = true;
        flow->_SwitchState(GameState::Play);
        continue;
      }
      Progress::Instance().SelectedNailShape = shape;
      // Filing waits for its camera move in the window; here the file is done at once.
      auto* filing = play->mPlayPhasesControl->gameObject()->GetComponent<FillingState>();
      if (play->mPlayPhasesControl->currentPhaseState() == filing) filing->filingSystem->FILING_DONE = true;
    }
    if (!shown) return false;
    hand = play->handModelAllFingers->GetComponentInChildren<AllFingersPosHandler>(true);
    // The sparkles twinkle over the nails; they are not what is measured.
    for (eng::Transform* group : {hand->glitter1, hand->glitter2, hand->glitter3, hand->glitter4}) group->gameObject()->SetActive(false);
    for (eng::GameObject* root : rt.scene().roots()) {
      if (auto* c = root->GetComponentInChildren<Character>()) customer = c->gameObject();
    }
    return true;
  }

  std::shared_ptr<eng::Texture> Draw() {
    platform.Render(rt);
    const eng::Input& input = rt.input();
    return eng::ScreenCapture::Of(rt).Capture({0, 0, input.screenWidth(), input.screenHeight()});
  }
  // The pixels of `parts`: drawn with them and without them.
  Mask PixelsOf(const std::vector<eng::GameObject*>& parts) {
    const auto with = Draw();
    for (eng::GameObject* part : parts) part->SetActive(false);
    const auto without = Draw();
    for (eng::GameObject* part : parts) part->SetActive(true);
    return Difference(*with, *without);
  }
  glm::vec2 OnScreen(const eng::Transform& t, glm::vec3 local) const {
    return glm::vec2(eng::Camera::main()->WorldToScreenPoint(t.TransformPoint(local)));
  }
  eng::GameObject* Child(eng::GameObject* parent, const std::string& name) const {
    eng::Transform* t = parent ? parent->transform().FindDeep(name) : nullptr;
    return t ? t->gameObject() : nullptr;
  }

  GameplayState* play = nullptr;
  AllFingersPosHandler* hand = nullptr;
  eng::GameObject* customer = nullptr;
};

// Seen through the celebration's camera, zoomed onto one nail at a time: the nail shows its
// whole length, its tip narrows as its shape's outline does, and the half by the cuticle lies on
// the fingertip's skin.
TEST_P(HandShowcaseTest, EveryNailHasItsShapeAndLiesOnItsFingertip) {
  const NailShape shape = GetParam();
  ASSERT_TRUE(ReachTheCelebration(shape));
  eng::GameObject* nails = hand->NailsOf(shape);
  ASSERT_NE(nails, nullptr);
  ASSERT_TRUE(nails->activeInHierarchy()) << "the hand shows the chosen shape";
  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  const glm::vec3 from = camera->transform().position();
  const float fov = camera->fieldOfView;
  for (int f = 0; f < AllFingersPosHandler::kFingers; ++f) {
    SCOPED_TRACE(kHandFingerNames[f]);
    eng::GameObject* nail = nails->transform().GetChild(f)->gameObject();
    auto* renderer = nail->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const float length = renderer->mesh->bounds.max().y;
    const float arch = -renderer->mesh->bounds.min().z;
    // From where the player looks, with a narrow lens on this nail.
    const glm::vec3 middle = nail->transform().TransformPoint({0.0f, 0.5f * length, 0.0f});
    camera->transform().SetPosition(from);
    camera->transform().LookAt(middle, {0.0f, 1.0f, 0.0f});
    camera->fieldOfView = glm::degrees(2.0f * std::atan(0.75f * length / glm::distance(from, middle)));
    const glm::vec2 cuticle = OnScreen(nail->transform(), {0.0f, 0.0f, -arch});
    const glm::vec2 tip = OnScreen(nail->transform(), {0.0f, length, -arch});

    const Mask nailPixels = PixelsOf({nail});
    const Silhouette s = Measure(nailPixels, cuticle, tip);
    ASSERT_GT(s.points.size(), 500u) << "the nail is in view";
    // The plate itself, seen from there: where its vertices fall along and across the axis.
    Silhouette plate;
    for (const glm::vec3& v : renderer->mesh->vertices()) {
      const glm::vec2 d = OnScreen(nail->transform(), v) - cuticle;
      const glm::vec2 dir = (tip - cuticle) / glm::length(tip - cuticle);
      plate.points.push_back({glm::dot(d, dir) / glm::length(tip - cuticle), glm::dot(d, glm::vec2(-dir.y, dir.x))});
      plate.reach = std::max(plate.reach, plate.points.back().x);
    }
    // Its whole length shows, past the fingertip (an acrylic nail, not a short natural one).
    EXPECT_NEAR(s.reach, plate.reach, 0.04f);
    const std::string finger = kHandFingerNames[f];
    eng::GameObject* tipSegment = Child(Child(play->handModelAllFingers, finger + "3"), "Segment");
    ASSERT_NE(tipSegment, nullptr);
    nail->SetActive(false);
    const Mask skin = PixelsOf({tipSegment});
    nail->SetActive(true);
    const Silhouette fingertip = Measure(skin, cuticle, tip);
    // The thumb's nail is seen from its side; the fingers' nails face the player.
    if (f == HandModel::kThumb) {
      EXPECT_GT(ShareOnSkin(nailPixels, skin, cuticle, tip), 0.9f) << "the thumb's nail stands off the thumb";
      continue;
    }
    // The fingertip ends well before the nail's free edge does.
    EXPECT_LT(fingertip.reach, 0.85f * s.reach);
    // The nail faces the player: it shows about as long against its width as it is, not
    // foreshortened into a short round stub.
    const float shownAspect = s.reach * glm::length(tip - cuticle) / s.WidthAt(0.5f, kBand);
    const float trueAspect = length / (renderer->mesh->bounds.size().x * 0.5f * OutlineWidth(shape, 0.5f));
    EXPECT_GT(shownAspect, 0.75f * trueAspect);
    // Pointed or broad: across the nail, near its tip and at its middle, the silhouette is as
    // wide as the shape's plate seen from there, and narrows towards the tip as the shape's
    // outline does (the plate's rim widens a narrow tip a little on the screen).
    EXPECT_EQ(renderer->mesh->name, std::string("Nail_") + NailShapes::ModelName(shape));
    const float plateMiddle = plate.WidthAt(0.5f, kBand);
    for (float v : {0.5f, 0.75f, 0.9f}) {
      EXPECT_NEAR(s.WidthAt(v, kBand), plate.WidthAt(v, kBand), 0.08f * plateMiddle) << ToString(shape) << " at " << v;
    }
    const float narrowing = s.WidthAt(0.9f, kBand) / s.WidthAt(0.5f, kBand);
    EXPECT_NEAR(narrowing, OutlineWidth(shape, 0.9f) / OutlineWidth(shape, 0.5f), 0.2f) << ToString(shape);
    // The half by the cuticle covers the fingertip and no more: it lies where the skin is (a
    // few of the skin's pixels match what lies behind it), and it is no wider than the
    // fingertip there.
    EXPECT_GT(ShareOnSkin(nailPixels, skin, cuticle, tip), 0.85f);
    EXPECT_LE(s.WidthAt(0.3f, kBand), fingertip.WidthAt(0.3f, kBand) * 1.02f);
  }
  camera->fieldOfView = fov;
}

// In the celebration's own view: the arm held up and her own arms keep clear of her face, and
// the hand is held up from her elbow, where her own forearm has stepped aside.
TEST_P(HandShowcaseTest, OnePairOfArmsAndNoneThroughTheFace) {
  ASSERT_TRUE(ReachTheCelebration(GetParam()));
  ASSERT_NE(customer, nullptr);
  eng::GameObject* forearm = Child(customer, "ForearmR");
  ASSERT_NE(forearm, nullptr);
  EXPECT_FALSE(forearm->activeSelf()) << "her own right forearm is hidden while the five-finger hand is held up";
  const glm::vec3 armEnd = play->handModelAllFingers->transform().GetChild(0)->TransformPoint(HandModel::kElbowEnd);
  EXPECT_LT(glm::distance(armEnd, forearm->transform().position()), 0.02f) << "the raised forearm starts at her elbow";

  eng::Camera* camera = eng::Camera::main();
  ASSERT_NE(camera, nullptr);
  eng::GameObject* head = Child(customer, "Head");
  ASSERT_NE(head, nullptr);
  // Her face: the front of her head, as a disc on the screen.
  const glm::vec3 skull = head->transform().TransformPoint({0.0f, CustomerBody::kHeadLift, 0.0f});
  const glm::vec2 centre(camera->WorldToScreenPoint(skull));
  const glm::vec3 right = camera->transform().TransformDirection({1.0f, 0.0f, 0.0f});
  const float radius = 0.8f * glm::distance(centre, glm::vec2(camera->WorldToScreenPoint(skull + right * CustomerBody::kHeadRadius)));
  const eng::Input& input = rt.input();
  ASSERT_GT(centre.x, 0.0f);
  ASSERT_LT(centre.x, static_cast<float>(input.screenWidth()));
  ASSERT_GT(centre.y, 0.0f);
  ASSERT_LT(centre.y, static_cast<float>(input.screenHeight()));

  std::vector<eng::GameObject*> arms = {play->handModelAllFingers};
  for (const char* joint : {"ArmL", "ArmR"}) arms.push_back(Child(customer, joint));
  for (eng::GameObject* arm : arms) ASSERT_NE(arm, nullptr);
  const Mask armPixels = PixelsOf(arms);
  const Mask handPixels = PixelsOf({play->handModelAllFingers});
  EXPECT_GT(handPixels.count(), input.screenWidth() * input.screenHeight() / 40) << "the raised hand is in view";
  int onFace = 0;
  for (int y = 0; y < armPixels.height; ++y) {
    for (int x = 0; x < armPixels.width; ++x) {
      if (armPixels.at(x, y) && glm::distance(glm::vec2(x + 0.5f, y + 0.5f), centre) < radius) ++onFace;
    }
  }
  EXPECT_EQ(onFace, 0) << "arm pixels over her face";
}

INSTANTIATE_TEST_SUITE_P(Shapes, HandShowcaseTest, ::testing::ValuesIn(NailShapes::All()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
