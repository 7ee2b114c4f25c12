// The salon stage: its named views and what they frame, the upgrade levels and what each one
// shows, clamping of bad levels, and the generated textures tiling without seams.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "content/salon/SalonStage.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "framework/CameraManager.h"

namespace {

// Builds a fresh salon stage in its own runtime for each fixture test, then drives it by switching
// views, applying upgrade levels and running frames. For framing, one view is made live, the brain
// moves the main camera to it, and stage points are projected through that camera and compared
// with fractions of the screen. ApplySalonLevels changes the same stage object the tests read
// back: its levels, active pieces and materials. The texture tests need no stage; they call the
// generators directly and compare pixels or noise values across the repeat.
class SalonStageTest : public ::testing::Test {
 protected:
  SalonStageTest() : rt_(Settings()) {
    // Set before any frame runs, because what a view frames depends on the aspect ratio, here 540
    // / 960 = 0.5625.
    rt_.input().SetScreenSize(540, 960);  // portrait, as on the phone
    stage_ = BuildSalonStage(rt_.scene());
  }
  // Static because it is called in the initialiser list, before any member of the fixture exists.
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::Camera* camera() const { return stage_.mainCamera->GetComponent<eng::Camera>(); }
  eng::CameraBrain* brain() const { return stage_.mainCamera->GetComponent<eng::CameraBrain>(); }
  // Makes `view` the only live one and lets the brain cut to it.
  void CutTo(eng::GameObject* view) {
    // Zero blend time turns the change into a cut. The setting stays for the rest of the test, so
    // a test that checks blending must not call this first.
    brain()->defaultBlendTime = 0.0f;
    // Every view goes off before the chosen one goes on, so exactly one is active whichever was
    // live before. Read the camera only after the frames below have run.
    for (eng::GameObject* v : stage_.Views()) v->SetActive(false);
    view->SetActive(true);
    rt_.RunFrames(2);
  }
  // Returns the shared material, so callers can compare pointers to tell whether two objects use
  // the same one. The object must have a MeshRenderer.
  static std::shared_ptr<eng::Material> MaterialOf(eng::GameObject* obj) {
    return obj->GetComponent<eng::MeshRenderer>()->sharedMaterial();
  }
  // One flag per piece, in the order of interiorPieces, taken from the piece's own active flag
  // rather than its parents'.
  std::vector<bool> PiecesShown() const {
    std::vector<bool> shown;
    for (eng::GameObject* p : stage_.interiorPieces) shown.push_back(p->activeSelf());
    return shown;
  }

  // Declared before stage_ so that it is built first and destroyed last: stage_ is filled from
  // this runtime's scene and points into it.
  eng::Runtime rt_;
  SalonStage stage_;
};

TEST_F(SalonStageTest, HasEveryNamedViewAndOnlyTheStandingHubViewStartsLive) {
  // The order matters: entry i is compared with entry i of Views().
  const char* names[] = {"cam1", "cam2", "cam3", "cam4", "cam5", "cam5_1", "cam6", "camPainting", "camMarblePainting",
                         "character_cam1", "character_cam2"};
  const auto views = stage_.Views();
  // Must stop the test on a mismatch, since the loop uses the index of views to read the 11 names.
  ASSERT_EQ(views.size(), 11u);
  for (std::size_t i = 0; i < views.size(); ++i) {
    SCOPED_TRACE(names[i]);
    ASSERT_NE(views[i], nullptr);
    EXPECT_EQ(views[i]->name(), names[i]);
    EXPECT_NE(views[i]->GetComponent<eng::VirtualCamera>(), nullptr);
    EXPECT_TRUE(views[i]->transform().IsChildOf(&stage_.root->transform()));
    EXPECT_EQ(views[i]->activeSelf(), std::string(names[i]) == "character_cam1");
  }
  // Checked on its own because it is not among the eleven views.
  ASSERT_NE(stage_.salonCamera, nullptr);
  EXPECT_FALSE(stage_.salonCamera->activeSelf());

  ASSERT_NE(camera(), nullptr);
  ASSERT_NE(brain(), nullptr);
  EXPECT_FLOAT_EQ(brain()->defaultBlendTime, 1.0f);
  EXPECT_EQ(stage_.mainCamera->tag, "MainCamera");
  rt_.RunFrames(2);
  EXPECT_EQ(brain()->activeVirtualCamera(), stage_.character_cam1->GetComponent<eng::VirtualCamera>());
}

TEST_F(SalonStageTest, CameraManagerWiredToTheStageSwitchesItsViews) {
  auto* manager = stage_.root->AddComponent<CameraManager>();
  WireCameraManager(stage_, *manager);
  // Names are compared as well as null, so two fields wired the wrong way round, such as cam5 and
  // cam5_1, are noticed.
  const std::pair<eng::GameObject*, const char*> fields[] = {
      {manager->cam1, "cam1"}, {manager->cam2, "cam2"}, {manager->cam3, "cam3"}, {manager->cam4, "cam4"},
      {manager->cam5, "cam5"}, {manager->cam5_1, "cam5_1"}, {manager->cam6, "cam6"},
      {manager->camPainting, "camPainting"}, {manager->camMarblePainting, "camMarblePainting"},
      {manager->character_cam1, "character_cam1"}, {manager->character_cam2, "character_cam2"},
      {manager->mainCamera, "Main Camera"}};
  for (const auto& [field, name] : fields) {
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->name(), name);
  }
  manager->CharacterSittingCam();
  // Longer than the stage's default blend of 1.0 second, so the blend must be over by the checks
  // below.
  rt_.RunSeconds(1.2f);
  EXPECT_EQ(brain()->activeVirtualCamera(), stage_.character_cam2->GetComponent<eng::VirtualCamera>());
  EXPECT_FALSE(brain()->isBlending());
}

// Each view must show its subject well inside the portrait screen (not at an edge, not behind).
struct FramingCase {
  const char* view;
  // Takes the stage as an argument, so the table can name a subject without holding a pointer to
  // it.
  std::function<eng::Transform*(const SalonStage&)> subject;
  float margin;  // how far from the screen's edges (fraction of the screen) the subject must be
};

TEST_F(SalonStageTest, EveryViewFramesItsSubject) {
  const FramingCase cases[] = {
      {"cam1", [](const SalonStage& s) { return s.handRest; }, 0.2f},
      {"cam2", [](const SalonStage& s) { return s.handRest; }, 0.2f},
      {"cam3", [](const SalonStage& s) { return s.nailSpot; }, 0.4f},
      {"cam4", [](const SalonStage& s) { return s.nailSpot; }, 0.35f},
      {"cam5", [](const SalonStage& s) { return s.handRest; }, 0.2f},
      {"cam5_1", [](const SalonStage& s) { return s.handShowcase; }, 0.2f},
      {"cam6", [](const SalonStage& s) { return s.handRest; }, 0.1f},
      {"camPainting", [](const SalonStage& s) { return s.nailSpot; }, 0.4f},
      {"camMarblePainting", [](const SalonStage& s) { return s.waterBowl; }, 0.35f},
      {"character_cam1", [](const SalonStage& s) { return s.customerStand; }, 0.1f},
      {"character_cam2", [](const SalonStage& s) { return s.customerSit; }, 0.2f},
  };
  const auto views = stage_.Views();
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.view);
    eng::GameObject* view = nullptr;
    for (eng::GameObject* v : views) {
      if (v->name() == c.view) view = v;
    }
    ASSERT_NE(view, nullptr);
    CutTo(view);
    // Confirms that the cut took effect; otherwise the margins below would be measured through
    // some other view.
    ASSERT_EQ(brain()->activeVirtualCamera(), view->GetComponent<eng::VirtualCamera>());
    const glm::vec3 p = camera()->WorldToViewportPoint(c.subject(stage_)->position());
    // Depth is checked too, because a point behind the camera can still project to x and y values
    // inside the screen.
    EXPECT_GT(p.z, camera()->nearClipPlane);
    // A margin of 0.4 leaves the band from 0.4 to 0.6 of the screen, so margins must stay below
    // 0.5.
    EXPECT_GT(p.x, c.margin);
    EXPECT_LT(p.x, 1.0f - c.margin);
    EXPECT_GT(p.y, c.margin);
    EXPECT_LT(p.y, 1.0f - c.margin);
  }
}

TEST_F(SalonStageTest, StandingCustomerAlsoFitsWithHeadAndFeetOnScreen) {
  CutTo(stage_.character_cam1);
  const glm::vec3 feet = camera()->WorldToViewportPoint(stage_.customerStand->position());
  // The stand point marks the feet, and the head is taken as 1.65 above it. Viewport y grows
  // upwards, so the feet have a lower limit and the head an upper one.
  const glm::vec3 head = camera()->WorldToViewportPoint(stage_.customerStand->position() + glm::vec3(0, 1.65f, 0));
  EXPECT_GT(feet.y, 0.15f);  // above the hub's bottom buttons
  EXPECT_LT(head.y, 0.85f);  // below the day caption
}

TEST_F(SalonStageTest, WorkViewsShowTheFingertipUpTheScreen) {
  // The fingers run along the hand rest's forward axis: the tip must be higher on screen than
  // the wrist in the views where the player works on the nail.
  for (eng::GameObject* view : {stage_.cam1, stage_.cam3, stage_.cam5, stage_.camPainting}) {
    SCOPED_TRACE(view->name());
    CutTo(view);
    const glm::vec3 wrist = camera()->WorldToViewportPoint(stage_.handRest->position());
    // The offset is in the hand rest's own space, so the tip follows the rest if it is moved or
    // turned.
    const glm::vec3 tip = camera()->WorldToViewportPoint(stage_.handRest->TransformPoint({0, 0, 0.16f}));
    EXPECT_GT(tip.y, wrist.y);
  }
}

TEST_F(SalonStageTest, InteriorLevelsShowOneMorePieceEach) {
  // One piece fewer than there are levels, because level 1 shows none.
  ASSERT_EQ(stage_.interiorPieces.size(), static_cast<std::size_t>(kSalonInteriorLevels - 1));
  for (int level = 1; level <= kSalonInteriorLevels; ++level) {
    SCOPED_TRACE("interior level " + std::to_string(level));
    ApplySalonLevels(stage_, level, 1, 1);
    EXPECT_EQ(stage_.interiorLevel, level);
    std::vector<bool> expected;
    // Piece i appears from level i + 2 on. At level 3, pieces 0 and 1 give 3 > 1 and 3 > 2, while
    // piece 2 gives 3 > 3 and stays hidden.
    for (int i = 0; i < kSalonInteriorLevels - 1; ++i) expected.push_back(level > i + 1);
    EXPECT_EQ(PiecesShown(), expected);
  }
  // Going back down hides them again (a restored save at a lower level).
  ApplySalonLevels(stage_, 1, 1, 1);
  EXPECT_EQ(PiecesShown(), std::vector<bool>(kSalonInteriorLevels - 1, false));
}

TEST_F(SalonStageTest, EveryInteriorPieceHasItsBuySparkleFirstAndQuiet) {
  std::set<std::string> names;
  for (eng::GameObject* piece : stage_.interiorPieces) {
    SCOPED_TRACE(piece->name());
    names.insert(piece->name());
    // The sparkle is child 0, so more than one child means the piece also has something besides
    // its sparkle.
    ASSERT_GT(piece->transform().childCount(), 1);
    auto* sparkle = piece->transform().GetChild(0)->gameObject()->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->playOnAwake);
  }
  // The set drops duplicates, so equal sizes mean that no two pieces share a name.
  EXPECT_EQ(names.size(), stage_.interiorPieces.size());
  // Shown pieces stay quiet until the upgrade plays their sparkle.
  ApplySalonLevels(stage_, kSalonInteriorLevels, 1, 1);
  rt_.RunFrames(3);
  for (eng::GameObject* piece : stage_.interiorPieces) {
    auto* sparkle = piece->transform().GetChild(0)->gameObject()->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(sparkle->particleCount(), 0) << piece->name();
    // Playing it by hand shows that the zero count above came from silence and not from a system
    // unable to emit.
    sparkle->Play();
  }
  rt_.RunFrames(3);
  for (eng::GameObject* piece : stage_.interiorPieces) {
    EXPECT_GT(piece->transform().GetChild(0)->gameObject()->GetComponent<eng::ParticleSystem>()->particleCount(), 0)
        << piece->name();
  }
}

TEST_F(SalonStageTest, EachWallLevelGivesEveryWallTheSameOwnLook) {
  ASSERT_EQ(stage_.walls.size(), 3u);
  std::set<std::string> looks;
  for (int level = 1; level <= kSalonWallLevels; ++level) {
    SCOPED_TRACE("wall level " + std::to_string(level));
    ApplySalonLevels(stage_, 1, level, 1);
    EXPECT_EQ(stage_.wallLevel, level);
    auto material = MaterialOf(stage_.walls[0]);
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->mainTexture(), nullptr);
    // Pointer comparison: the walls must share one material object, not merely look alike.
    for (eng::GameObject* w : stage_.walls) EXPECT_EQ(MaterialOf(w), material) << w->name();
    looks.insert(material->name);
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kSalonWallLevels));
  // Switching back reuses the material made the first time.
  auto first = stage_.wallMaterials[0];
  ApplySalonLevels(stage_, 1, 1, 1);
  EXPECT_EQ(MaterialOf(stage_.walls[2]), first);
}

TEST_F(SalonStageTest, FloorLevelOneShowsThePlanksAndUpgradesShowTheSecondFloor) {
  std::set<std::string> looks;
  for (int level = 1; level <= kSalonFloorLevels; ++level) {
    SCOPED_TRACE("floor level " + std::to_string(level));
    ApplySalonLevels(stage_, 1, 1, level);
    EXPECT_EQ(stage_.floorLevel, level);
    EXPECT_EQ(stage_.floor1->activeSelf(), level == 1);
    EXPECT_EQ(stage_.floor2->activeSelf(), level > 1);
    // Level 1 is read from floor1 and higher levels from floor2, so the names gathered must differ
    // across both objects.
    eng::GameObject* shown = level == 1 ? stage_.floor1 : stage_.floor2;
    ASSERT_NE(MaterialOf(shown), nullptr);
    ASSERT_NE(MaterialOf(shown)->mainTexture(), nullptr);
    looks.insert(MaterialOf(shown)->name);
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kSalonFloorLevels));
}

// The first three numbers are passed in and the next three are the levels the stage must report
// afterwards.
struct ClampCase {
  int interior, wall, floor;
  int wantInterior, wantWall, wantFloor;
  const char* logged;  // "" when nothing should be logged
};

TEST_F(SalonStageTest, OutOfRangeLevelsAreClampedWithAWarning) {
  const ClampCase cases[] = {
      {0, 1, 1, 1, 1, 1, "Salon interior level 0 is outside 1..6; showing level 1"},
      {7, 1, 1, 6, 1, 1, "Salon interior level 7 is outside 1..6; showing level 6"},
      {1, 6, 1, 1, 5, 1, "Salon wall level 6 is outside 1..5; showing level 5"},
      {1, -3, 1, 1, 1, 1, "Salon wall level -3 is outside 1..5; showing level 1"},
      {1, 1, 99, 1, 1, 5, "Salon floor level 99 is outside 1..5; showing level 5"},
      {6, 5, 5, 6, 5, 5, ""},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.interior) + "/" + std::to_string(c.wall) + "/" + std::to_string(c.floor));
    // The counts below must cover this call alone, not warnings from earlier cases.
    rt_.memoryLog().Clear();
    ApplySalonLevels(stage_, c.interior, c.wall, c.floor);
    EXPECT_EQ(stage_.interiorLevel, c.wantInterior);
    EXPECT_EQ(stage_.wallLevel, c.wantWall);
    EXPECT_EQ(stage_.floorLevel, c.wantFloor);
    if (*c.logged) {
      EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Warning, c.logged));
      // Exactly one message, since each warning case has a single level out of range and the two
      // valid ones must stay silent.
      EXPECT_EQ(rt_.memoryLog().Count("Salon "), 1);
    } else {
      EXPECT_EQ(rt_.memoryLog().Count("Salon "), 0);
    }
  }
  // A clamped level shows exactly what the top level shows.
  ApplySalonLevels(stage_, 40, 40, 40);
  EXPECT_EQ(PiecesShown(), std::vector<bool>(kSalonInteriorLevels - 1, true));
  // The top level's material sits at the last index, level - 1, so 40 must end up there for walls
  // and floor alike.
  EXPECT_EQ(MaterialOf(stage_.walls[0]), stage_.wallMaterials[kSalonWallLevels - 1]);
  EXPECT_EQ(MaterialOf(stage_.floor2), stage_.floorMaterials[kSalonFloorLevels - 1]);
}

// A tiling texture must not show a seam where it repeats: across its left/right and
// bottom/top edges the colour changes about as much as between any two neighbouring pixels.
struct TextureCase {
  const char* name;
  std::function<std::shared_ptr<eng::Texture>()> make;
};

// Sums the absolute changes of red, green and blue; alpha is left out.
float Difference(const eng::Texture& t, int x0, int y0, int x1, int y1) {
  const eng::Color d = glm::abs(t.GetPixel(x0, y0) - t.GetPixel(x1, y1));
  return d.r + d.g + d.b;
}

TEST(SalonTexturesTest, PatternsTileWithoutSeams) {
  using eng::mathf::Rgb;
  // The Terrazzo entry captures this array by reference, so it has to live as long as the cases
  // do.
  const eng::Color chips[4] = {Rgb(246, 160, 180), Rgb(150, 214, 190), Rgb(255, 200, 150), Rgb(190, 170, 236)};
  const TextureCase cases[] = {
      {"WoodPlanks", [] { return SalonTextures::WoodPlanks(Rgb(236, 212, 196), Rgb(200, 164, 146)); }},
      {"CheckerTiles", [] { return SalonTextures::CheckerTiles(Rgb(255, 210, 222), Rgb(255, 248, 244), Rgb(250, 236, 236)); }},
      {"Terrazzo", [&] { return SalonTextures::Terrazzo(Rgb(252, 244, 236), chips); }},
      {"HexTiles", [] { return SalonTextures::HexTiles(Rgb(250, 252, 250), Rgb(170, 226, 206), Rgb(226, 232, 232)); }},
      {"Marble", [] { return SalonTextures::Marble(Rgb(250, 248, 248), Rgb(196, 190, 204), Rgb(230, 190, 120)); }},
      {"Plaster", [] { return SalonTextures::Plaster(Rgb(255, 218, 206)); }},
      {"Stripes", [] { return SalonTextures::Stripes(Rgb(255, 238, 242), Rgb(251, 205, 218)); }},
      {"PolkaDots", [] { return SalonTextures::PolkaDots(Rgb(204, 238, 224), Rgb(255, 255, 252)); }},
      {"Harlequin", [] { return SalonTextures::Harlequin(Rgb(236, 226, 252), Rgb(220, 206, 246), Rgb(236, 200, 130)); }},
      {"Florals", [] { return SalonTextures::Florals(Rgb(212, 230, 252), Rgb(255, 186, 204), Rgb(255, 232, 160)); }},
  };
  for (const TextureCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tex = c.make();
    ASSERT_NE(tex, nullptr);
    const int w = tex->width(), h = tex->height();
    ASSERT_GE(w, 64);
    ASSERT_LE(w, 256);
    EXPECT_EQ(tex->wrap, eng::Texture::Wrap::Repeat);
    float inside = 0.0f, seamX = 0.0f, seamY = 0.0f;
    for (int y = 0; y < h; ++y) {
      // When the texture repeats, the last column lies next to column 0, so this pair is a
      // neighbour pair across the seam.
      seamX += Difference(*tex, w - 1, y, 0, y);
      for (int x = 0; x + 1 < w; ++x) inside += Difference(*tex, x, y, x + 1, y);
    }
    for (int x = 0; x < w; ++x) {
      seamY += Difference(*tex, x, h - 1, x, 0);
      for (int y = 0; y + 1 < h; ++y) inside += Difference(*tex, x, y, x, y + 1);
    }
    // Turns the sum into a mean per pair. A square texture of 64 pixels has 64 × 63 horizontal and
    // as many vertical pairs, 8064 in all.
    inside /= static_cast<float>(2 * w * (h - 1));
    // A seam shows as a jump far above the usual neighbour-to-neighbour change.
    EXPECT_LT(seamX / h, 3.0f * inside + 0.02f);
    // The added 0.02 leaves room for nearly flat patterns, where three times the mean is close to
    // zero. A mean of 0.01 allows a seam of 0.05.
    EXPECT_LT(seamY / w, 3.0f * inside + 0.02f);
  }
}

TEST(SalonTexturesTest, TileNoiseRepeatsWithItsPeriod) {
  for (float x : {0.1f, 1.7f, 3.3f}) {
    for (float y : {0.2f, 2.5f}) {
      // The periods are 4 in x and 8 in y, and both coordinates move by one full period. The
      // tolerance is needed because adding 4 or 8 rounds the float.
      EXPECT_NEAR(SalonTextures::TileNoise(x, y, 4, 8, 7u), SalonTextures::TileNoise(x + 4.0f, y + 8.0f, 4, 8, 7u), 1e-5f);
      // Here x alone is shifted, so this line checks the repeat across, not the one along y.
      EXPECT_NEAR(SalonTextures::TileFbm(x, y, 4, 8, 3, 7u), SalonTextures::TileFbm(x + 4.0f, y, 4, 8, 3, 7u), 1e-5f);
    }
  }
}

}  // namespace
