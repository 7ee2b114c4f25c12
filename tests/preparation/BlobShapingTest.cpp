// The acrylic blob under the brush: strength per vertex, key-shape interpolation, the appearance
// delay, retraction, progress bounds, finishing itself, and the brush holder's travel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "content/hand/NailShapes.h"
#include "content/preparation/powdering/PowderingAssets.h"
#include "engine/core/Assets.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "preparation/PowderStepHandler.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/InputManager.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/MoveTool.h"
#include "preparation/UnshapedMark.h"

namespace {

// A square grid of `n` x `n` vertices, `half` across each way, at height `y`.
std::shared_ptr<eng::Mesh> Grid(int n, float half, float y, float lift = 0.0f) {
  // Vertices go in row by row, so the vertex in column i of row j has index j * n + i. The tests
  // count on this: in a 5 x 5 grid, index 0 is a corner and index 12 the exact middle.
  auto mesh = std::make_shared<eng::Mesh>();
  std::vector<glm::vec3> v;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // Dividing by n - 1 puts the first and last columns exactly on the edges: n = 5 and half = 1
      // give -1, -0.5, 0, 0.5 and 1. It also means n must be at least 2.
      const float x = -half + 2.0f * half * i / (n - 1);
      const float z = -half + 2.0f * half * j / (n - 1);
      // The lift grows with the squared distance from the centre. With y = 0.2, half = 1 and lift
      // = 0.4 the middle stays at 0.2, while a corner rises to 0.2 + 0.4 * 2 = 1.0.
      v.push_back({x, y + lift * (x * x + z * z), z});
    }
  }
  std::vector<std::uint32_t> t;
  for (int j = 0; j + 1 < n; ++j) {
    for (int i = 0; i + 1 < n; ++i) {
      // One cell: a and b are neighbours along x, and c and d are the same pair one row further
      // along z. The triangles a-c-b and b-c-d are wound the same way, so their normals agree
      // across the grid.
      const std::uint32_t a = j * n + i, b = a + 1, c = a + n, d = c + 1;
      for (std::uint32_t k : {a, c, b, b, c, d}) t.push_back(k);
    }
  }
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(t));
  // Normals and bounds are derived from the vertices and triangles, so both lists must be in place
  // first.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// Each test gets its own runtime, holding an input manager and a probe that stands in for the
// brush tip. Tests build a blob with Blob() and shape it with Stroke(), or call the blob's methods
// directly.
class BlobTest : public ::testing::Test {
 protected:
  BlobTest() : rt(Settings()) {
    // The layer number has to match the one Blob() gives its object, or the name and the blob
    // would refer to different layers.
    eng::LayerMask::Define(8, ManipulateNailBlob::kNailLayer);
    input = rt.scene().CreateObject("InputManager")->AddComponent<InputManager>();
    probe = &rt.scene().CreateObject("Probe")->transform();
    probe->localPosition = {0.0f, 5.0f, 0.0f};
    probe->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // A blob laid from the first key shape, its shaping open (past the appearance delay).
  ManipulateNailBlob* Blob(std::vector<std::shared_ptr<eng::Mesh>> keys, bool open = true) {
    eng::GameObject* obj = rt.scene().CreateObject("Blob");
    obj->layer = 8;
    // The renderer gets a copy of the first key shape, so deforming the drawn mesh leaves the key
    // itself intact for later comparison. The copy has to be made before keys is moved from below.
    obj->AddComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(*keys.front()), nullptr);
    auto* blob = obj->AddComponent<ManipulateNailBlob>();
    blob->_interpolatedMeshes = std::move(keys);
    blob->_toolRaycastPoint = probe;
    blob->_radius = 1.0f;
    blob->_strength = 10.0f;
    // The shapes and settings are assigned after AddComponent, so a frame is run only once they
    // are all in place.
    rt.RunFrames(1);
    // The extra 0.05 s carries the blob clearly past the delay. With open set to false, the test
    // has to let that time pass itself.
    if (open) rt.RunSeconds(ManipulateNailBlob::_animationDelay + 0.05f);
    return blob;
  }
  // The brush touches at (x, z), then moves to each next point.
  void Stroke(ManipulateNailBlob* blob, std::initializer_list<glm::vec2> points) {
    // The second coordinate of a point is the world z; the height stays at 5. No frame runs
    // between points, so no game time passes during a stroke.
    for (glm::vec2 p : points) {
      probe->localPosition = {p.x, 5.0f, p.y};
      blob->Manipulate({});
    }
  }

  // The scene in here holds the objects behind the two raw pointers below; the fixture never
  // deletes them itself.
  eng::Runtime rt;
  InputManager* input = nullptr;
  eng::Transform* probe = nullptr;
};

// In the uniform case every vertex travels from 0.2 to 0.5, that is 0.3. In the bowl the middle
// travels 0 and a corner 0.2 to 1.0, that is 0.8, so the corner gets the weakest multiplier.
TEST_F(BlobTest, VerticesThatTravelLeastArePushedHardest) {
  struct Case {
    const char* name;
    std::shared_ptr<eng::Mesh> last;
    float centre;  // multiplier of the middle vertex
    float corner;  // of a corner vertex
  };
  // Same travel everywhere: 5 for all. A bowl that moves the corners furthest: corners 1, middle 5.
  const std::vector<Case> cases = {{"uniform", Grid(5, 1.0f, 0.5f), 5.0f, 5.0f},
                                   {"bowl", Grid(5, 1.0f, 0.2f, 0.4f), 5.0f, 1.0f}};
  for (const Case& c : cases) {
    ManipulateNailBlob* blob = Blob({Grid(5, 1.0f, 0.2f), c.last});
    EXPECT_FLOAT_EQ(blob->strengthMultipliers()[12], c.centre) << c.name;
    EXPECT_FLOAT_EQ(blob->strengthMultipliers()[0], c.corner) << c.name;
    // The old blob is destroyed and a frame run, so the next case starts without it.
    eng::Destroy(blob->gameObject());
    rt.RunFrames(1);
  }
}

// With three shapes, progress 0.5 lands on the middle one and 0.25 halfway between the first two.
// For vertex 0 the x values are -0.5, -1 and -2, so 0.25 gives -0.75. With only two shapes, 0.5 is
// their plain average: (-0.5 - 2) / 2 = -1.25.
TEST_F(BlobTest, KeyShapesInterpolateThroughTheHalfwayShape) {
  auto bead = Grid(3, 0.5f, 0.2f), half = Grid(3, 1.0f, 0.6f), nail = Grid(3, 2.0f, 0.1f);
  ManipulateNailBlob* three = Blob({bead, half, nail});
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_FLOAT_EQ(three->Interpolate(0, axis, 0.5f), half->vertices()[0][axis]);
    EXPECT_FLOAT_EQ(three->Interpolate(0, axis, 1.0f), nail->vertices()[0][axis]);
    EXPECT_FLOAT_EQ(three->Interpolate(0, axis, 0.25f), (bead->vertices()[0][axis] + half->vertices()[0][axis]) * 0.5f);
  }
  ManipulateNailBlob* two = Blob({bead, nail});
  EXPECT_FLOAT_EQ(two->Interpolate(0, 0, 0.5f), (bead->vertices()[0].x + nail->vertices()[0].x) * 0.5f);
}

TEST_F(BlobTest, NothingIsShapedBeforeTheBlobHasAppeared) {
  ManipulateNailBlob* blob = Blob({Grid(5, 1.0f, 0.2f), Grid(5, 2.0f, 0.1f)}, false);
  // Cleared by hand, so that the true seen later must have been set while the test was waiting.
  input->IS_READY_TO_MOVE = false;
  rt.RunSeconds(0.5f);
  Stroke(blob, {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.1f, 0.0f}});
  EXPECT_FALSE(input->IS_READY_TO_MOVE);
  EXPECT_FLOAT_EQ(blob->CalculatePercantage(), 0.0f);
  // This brings the wait to about 1.1 s in all. The same stroke that did nothing before now makes
  // progress.
  rt.RunSeconds(0.6f);
  EXPECT_TRUE(input->IS_READY_TO_MOVE);
  Stroke(blob, {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.1f, 0.0f}});
  EXPECT_GT(blob->CalculatePercantage(), 0.0f);
}

TEST_F(BlobTest, AHardPushRestartsTheFlowBackRatherThanAddingToIt) {
  ManipulateNailBlob* blob = Blob({Grid(5, 1.0f, 0.2f), Grid(5, 2.0f, 0.1f)});
  Stroke(blob, {{0.0f, 0.0f}, {0.05f, 0.0f}});  // gentle: 0.05 * 3 = 0.15
  EXPECT_FLOAT_EQ(blob->retractionTimer(), 0.0f);
  // The blob still remembers the last contact at 0.05 from the previous call, so this single point
  // counts as a move of 0.1 and not as a first touch.
  Stroke(blob, {{0.15f, 0.0f}});  // 0.1 * 3 = 0.3: hard
  EXPECT_FLOAT_EQ(blob->retractionTimer(), blob->_retractionTime);
  rt.RunSeconds(1.0f);
  EXPECT_NEAR(blob->retractionTimer(), 1.0f, 0.05f);
  // Another hard push, 0.15 * 3 = 0.45, while about one second is still left. If it added to the
  // timer, the result would lie well above _retractionTime; the check asks for exactly that value.
  Stroke(blob, {{0.3f, 0.0f}});
  EXPECT_FLOAT_EQ(blob->retractionTimer(), blob->_retractionTime);
}

TEST_F(BlobTest, ProgressStaysWithinItsBounds) {
  ManipulateNailBlob* blob = Blob({Grid(5, 1.0f, 0.2f), Grid(5, 2.0f, 0.1f)});
  // The constant curve gives each vertex the full push whatever its distance, and the huge
  // strength would carry progress far beyond 1 without a limit.
  blob->MovePoints({0, 0.2f, 0}, eng::AnimationCurve::Constant(0, 1, 1), 1e6f, 1, 1, false, true);
  for (const glm::vec3& p : blob->pointProgress()) EXPECT_EQ(p, glm::vec3(1.0f));
  // The same push with a negative strength has to stop at exactly 0 on each axis, which is why the
  // checks compare for equality and not within a tolerance.
  blob->MovePoints({0, 0.2f, 0}, eng::AnimationCurve::Constant(0, 1, 1), -1e6f, 1, 1, true, true);
  for (const glm::vec3& p : blob->pointProgress()) EXPECT_EQ(p, glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(blob->CalculatePercantage(), 0.0f);
}

TEST_F(BlobTest, NearTheEndTheBlobFinishesItselfAndTheBrushStops) {
  eng::GameObject* holder = rt.scene().CreateObject("Tool");
  auto* tool = holder->AddComponent<MoveTool>();
  tool->_horizontalBounds = {-5.0f, 5.0f};
  tool->_verticalBounds = {-5.0f, 5.0f};
  ManipulateNailBlob* blob = Blob({Grid(5, 1.0f, 0.2f), Grid(5, 2.0f, 0.1f)});
  int finished = 0;
  ManipulateNailBlob::Finished.Add(holder, [&](ManipulateNailBlob*) { ++finished; });
  // Just 0.001 past the threshold and with no stroke afterwards, so the rest of the way to 1.0 can
  // only come from the blob itself.
  blob->ShapeEvenlyTo(blob->_autocompletePercentage + 0.001f);
  rt.RunSeconds(2.0f);
  ASSERT_TRUE(blob->isFinished()) << blob->CalculatePercantage();
  EXPECT_TRUE(blob->isAutocompleting());
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(blob->CalculatePercantage(), 1.0f);
  EXPECT_TRUE(tool->finished());
  // Taken after the blob has finished. The drag that follows would normally move the holder, so an
  // unchanged position shows that the tool ignores input from then on.
  const glm::vec3 before = holder->transform().localPosition;
  InputManager::MouseDragged.Invoke({0.1f, 0.1f});
  rt.RunFrames(3);
  EXPECT_EQ(holder->transform().localPosition, before);
  rt.RunFrames(3);
  // Further frames after the end must not announce the finish a second time.
  EXPECT_EQ(finished, 1);
}

TEST_F(BlobTest, TheBrushHolderStopsAtItsBoundsAndStaysThere) {
  eng::GameObject* holder = rt.scene().CreateObject("Tool");
  auto* tool = holder->AddComponent<MoveTool>();
  tool->_horizontalBounds = {-2.0f, 2.0f};
  tool->_verticalBounds = {0.0f, 4.0f};
  rt.RunFrames(1);
  tool->Move({-10.0f, 0.0f, 0.0f});  // far past the edge
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(holder->transform().localPosition.x, -2.0f);
  // No spring back against the finger: it rests on the edge.
  rt.RunSeconds(3.0f);
  EXPECT_FLOAT_EQ(holder->transform().localPosition.x, -2.0f);
  tool->Move({1.0f, 0.0f, 0.0f});
  rt.RunFrames(1);
  EXPECT_NEAR(holder->transform().localPosition.x, -1.0f, 1e-5f);
  // Near edge at the base height, far edge lowered.
  tool->Move({0.0f, 0.0f, -10.0f});
  rt.RunFrames(1);
  EXPECT_NEAR(holder->transform().localPosition.y, MoveTool::_baseHeight, 1e-4f);
  tool->Move({0.0f, 0.0f, 10.0f});
  rt.RunFrames(1);
  EXPECT_NEAR(holder->transform().localPosition.y, MoveTool::_baseHeight - MoveTool::_moveDownAmount, 1e-4f);
}

}  // namespace

namespace {

TEST_F(BlobTest, StrokesReworkOnlyTheTouchedPartYetLeaveTheMeshAsAFullRebuildWould) {
  // The finished nail is domed, so the normals differ from place to place as it spreads.
  ManipulateNailBlob* blob = Blob({Grid(9, 1.0f, 0.2f), Grid(9, 2.0f, 0.1f, 0.1f)});
  // A linear curve returns its input, so the wave can be worked out below from progress alone.
  blob->_progressWaveCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  // Both lists are copied, because the blob changes its mesh in place while the strokes run.
  const std::vector<glm::vec3> laid = blob->mesh()->vertices();
  const std::vector<glm::vec3> laidNormals = blob->mesh()->normals();
  Stroke(blob, {{-0.9f, -0.9f}, {-0.85f, -0.9f}, {-0.8f, -0.9f}, {-0.75f, -0.85f}});
  // A reference and not a copy: after the second stroke the checks at the end read the updated
  // vertices through it.
  const auto& v = blob->mesh()->vertices();
  // The far corner is out of the brush's reach: it has not moved.
  EXPECT_EQ(v.back(), laid.back());
  EXPECT_NE(v.front(), laid.front());
  // Works on a copy, so the full recalculation doesn't overwrite the normals that the strokes left
  // behind and that are under test.
  eng::Mesh rebuilt(*blob->mesh());
  rebuilt.RecalculateNormals();
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_NEAR(glm::distance(blob->mesh()->normals()[i], rebuilt.normals()[i]), 0.0f, 1e-5f) << i;
  }
  // A touched vertex catches up with its wave on the next step even though the brush has moved
  // away: its place is then what its progress alone gives.
  Stroke(blob, {{0.9f, 0.9f}, {0.85f, 0.9f}});
  // With the linear curve the wave is the mean progress of the three axes times the magnitude.
  const glm::vec3 p = blob->pointProgress()[0];
  const float wave = (p.x + p.y + p.z) / 3.0f * blob->_progressWaveMagnitude;
  // With no wave, the checks below would pass without testing the displacement.
  ASSERT_GT(wave, 0.0f);
  EXPECT_NEAR(v[0].x, blob->Interpolate(0, 0, p.x), 1e-6f);
  // The wave pushes along the laid normal turned a quarter turn about x: (0, ny, nz) becomes (0,
  // -nz, ny). A normal of (0, 1, 0) therefore shifts the vertex by the wave along z, and x is
  // never displaced.
  EXPECT_NEAR(v[0].y, blob->Interpolate(0, 1, p.y) - wave * laidNormals[0].z, 1e-6f);
  EXPECT_NEAR(v[0].z, blob->Interpolate(0, 2, p.z) + wave * laidNormals[0].y, 1e-6f);
}

TEST(BlobProbe, TheBrushFeelsTheSparseProbeSurfaceWhereTheDrawnBlobIs) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  powdering_assets::RegisterPowderingAssets(rt.assets());
  rt.scene().CreateObject("InputManager")->AddComponent<InputManager>();
  const int mask = eng::LayerMask::GetMask({ManipulateNailBlob::kNailLayer});
  for (NailShape shape : NailShapes::All()) {
    auto prefab = rt.assets().Load<eng::Prefab>(std::string(PowderStepHandler::kPowderPath) + ToString(shape));
    ASSERT_TRUE(prefab && prefab->root());
    // Without probe triangles on the prefab, both blobs would be probed the same way and the
    // comparison would prove nothing.
    ASSERT_FALSE(prefab->root()->GetComponent<ManipulateNailBlob>()->_probeTriangles.empty()) << ToString(shape);
    // The same blob twice, side by side: probed through its sparse surface and through its mesh.
    eng::GameObject* sparse = rt.scene().Instantiate(*prefab->root());
    // This edits the loaded prefab itself, so it must come after the sparse copy is made and
    // before the full one. Each shape is visited once, so no later round needs these triangles.
    prefab->root()->GetComponent<ManipulateNailBlob>()->_probeTriangles.clear();
    eng::GameObject* full = rt.scene().Instantiate(*prefab->root());
    // Five units apart, while the casts reach only 0.2 to either side of a blob's centre, so a
    // cast meets the blob it is meant for.
    full->transform().localPosition = {5.0f, 0.0f, 0.0f};
    rt.RunFrames(2);
    for (auto* obj : {sparse, full}) obj->GetComponent<ManipulateNailBlob>()->ShapeEvenlyTo(0.6f);
    int hits = 0;
    for (float x : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f}) {
      for (float z : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        eng::RaycastHit a, b;
        const bool onSparse = eng::Physics::SphereCast({x, 2.0f, z}, 0.02f, {0, -1, 0}, a, eng::kInfiniteDistance, mask);
        const bool onFull = eng::Physics::SphereCast({x + 5.0f, 2.0f, z}, 0.02f, {0, -1, 0}, b, eng::kInfiniteDistance, mask);
        // Both surfaces must agree on hit or miss before their heights can be compared; a shared
        // miss beside the nail is fine.
        ASSERT_EQ(onSparse, onFull) << ToString(shape) << " at " << x << ", " << z;
        if (!onSparse) continue;
        ++hits;
        // Within a few hundredths of the blob's thickness: the brush sits where the acrylic is.
        EXPECT_NEAR(a.point.y, b.point.y, 0.004f) << ToString(shape) << " at " << x << ", " << z;
      }
    }
    // Of the 25 casts more than 10 have to land, otherwise agreeing misses alone could pass the
    // test.
    EXPECT_GT(hits, 10) << ToString(shape);
    // The next shape is placed at the same two spots, so this pair has to be gone before its casts
    // begin.
    eng::Destroy(sparse);
    eng::Destroy(full);
    rt.RunFrames(1);
  }
}

}  // namespace

namespace {

// The ring that shows what is left: hidden below half the shaping; past it over the least shaped
// part, which moves when that part is brushed; gone once the blob finishes itself.
TEST_F(BlobTest, TheRingMarksTheLeastShapedPartFromHalfwayUntilTheBlobFinishesItself) {
  eng::GameObject* holder = rt.scene().CreateObject("UnshapedMark");
  eng::GameObject* ring = rt.scene().CreateObject("Ring");
  auto* mark = holder->AddComponent<UnshapedMark>();
  mark->ring = ring;
  mark->lift = 0.0f;
  ManipulateNailBlob* blob = Blob({Grid(9, 1.0f, 0.2f), Grid(9, 1.0f, 0.2f)});
  // A touch that reaches one vertex only (the grid's spacing is 0.25).
  blob->_radius = 0.05f;
  // Shapes (or, flowing back, unshapes) the vertices on one side of x = 0 (the grid is 9 x 9,
  // x runs with the column).
  const auto shapeSide = [&](int side, float strength) {
    for (int v = 0; v < 81; ++v) {
      if ((v % 9 - 4) * side <= 0) continue;
      blob->MovePoints(blob->mesh()->vertices()[v], eng::AnimationCurve::Linear(0, 0, 1, 1), strength, 1, 1, strength < 0.0f,
                       false);
    }
  };
  blob->ShapeEvenlyTo(0.4f);
  rt.RunSeconds(0.3f);
  EXPECT_FALSE(ring->activeSelf()) << "below half the shaping";
  blob->ShapeEvenlyTo(0.6f);
  shapeSide(-1, 1e6f);  // the left side done: what is left lies right
  rt.RunSeconds(0.3f);
  ASSERT_TRUE(ring->activeSelf());
  EXPECT_GT(ring->transform().position().x, 0.4f) << "over the right side";
  shapeSide(1, 1e6f);
  shapeSide(-1, -1e6f);  // the right side done, the left flowed back
  rt.RunSeconds(0.3f);
  EXPECT_LT(ring->transform().position().x, -0.4f) << "the ring follows what is left";
  blob->ShapeEvenlyTo(blob->_autocompletePercentage + 0.001f);
  rt.RunFrames(2);
  EXPECT_FALSE(ring->activeSelf()) << "gone while the blob finishes itself";
}

}  // namespace
