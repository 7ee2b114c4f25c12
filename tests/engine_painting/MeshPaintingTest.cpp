// Painting meshes: ray hits, world-space dabs on a flat and a curved fixture, painting through a
// camera, segment painters, fast strokes, one upload per frame, material slots and reset.
#include <gtest/gtest.h>

#include "PaintFixtures.h"
#include "engine/painting/MeshRaycast.h"
#include "engine/painting/ScreenPainter.h"
#include "engine/painting/SegmentPainter.h"
#include "engine/painting/UvPainter.h"

namespace {

using painttest::AlphaAtUv;
using painttest::PaintScene;

// An opaque red brush with a practically hard rim, so a texel's alpha tells directly whether it
// was painted: near 1 inside the radius and 0 outside. The radius is in world units unless a test
// switches the brush to uv space.
eng::Brush WorldBrush(float radius) {
  eng::Brush b;
  b.blendMode = eng::BlendMode::Premultiplied;
  b.color = {1, 0, 0, 1};
  b.radius = radius;
  b.hardness = 1000000.0f;
  return b;
}

TEST(MeshRaycast, HitsTheQuadAtTheRightUvAndTriangle) {
  auto quad = eng::MeshBuilder::Quad(2.0f, 2.0f);
  const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 3));
  // The ray starts at z = -10 and the quad stands at z = 3, hence the distance 13. The quad spans
  // -1..1, so x = 0.5 becomes u = 0.75 and y = -0.5 becomes v = 0.25.
  auto hit = eng::MeshRaycast::Raycast(*quad, at, {{0.5f, -0.5f, -10.0f}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 13.0f, 1e-4f);
  EXPECT_NEAR(hit->uv.x, 0.75f, 1e-5f);
  EXPECT_NEAR(hit->uv.y, 0.25f, 1e-5f);
  EXPECT_NEAR(hit->point.z, 3.0f, 1e-5f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);  // faces the ray
  EXPECT_GE(hit->triangle, 0);
  EXPECT_NEAR(hit->barycentric.x + hit->barycentric.y + hit->barycentric.z, 1.0f, 1e-5f);
  // Past the edge, behind the ray, or beyond the reach: no hit.
  EXPECT_FALSE(eng::MeshRaycast::Raycast(*quad, at, {{1.5f, 0, -10}, {0, 0, 1}}));
  EXPECT_FALSE(eng::MeshRaycast::Raycast(*quad, at, {{0, 0, -10}, {0, 0, -1}}));
  // The surface is 13 away, so a reach of 12 ends just before it.
  EXPECT_FALSE(eng::MeshRaycast::Raycast(*quad, at, {{0, 0, -10}, {0, 0, 1}}, 12.0f));
}

TEST(MeshRaycast, FrontFacesOnlySkipsTheBack) {
  auto quad = eng::MeshBuilder::Quad();  // faces -z
  // The last argument asks for front faces only. The same backward ray is tried with it on and
  // off, so the miss on the next line can only come from the facing test.
  EXPECT_TRUE(eng::MeshRaycast::Raycast(*quad, glm::mat4(1.0f), {{0, 0, -1}, {0, 0, 1}}, 10.0f, true));
  EXPECT_FALSE(eng::MeshRaycast::Raycast(*quad, glm::mat4(1.0f), {{0, 0, 1}, {0, 0, -1}}, 10.0f, true));
  EXPECT_TRUE(eng::MeshRaycast::Raycast(*quad, glm::mat4(1.0f), {{0, 0, 1}, {0, 0, -1}}, 10.0f, false));
}

TEST(MeshRaycast, CurvedStripUvFollowsTheArc) {
  auto strip = painttest::CurvedStrip(1.0f, 1.0f, 64);
  // Straight down +z at x = sin(0.5): the arc angle 0.5 of -1..1, u = 0.75.
  auto hit = eng::MeshRaycast::Raycast(*strip, glm::mat4(1.0f), {{std::sin(0.5f), 0.25f, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  // The strip is made of flat pieces, so the hit lies slightly off the true arc; u and depth get
  // looser limits than v, which runs straight along the height.
  EXPECT_NEAR(hit->uv.x, 0.75f, 0.005f);
  EXPECT_NEAR(hit->uv.y, 0.75f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 1.0f - std::cos(0.5f), 0.002f);
}

// Googletest builds a new fixture for each test, so every test below starts with its own scene,
// camera and textures and no paint carries over.
class MeshPainting : public ::testing::Test {
 protected:
  PaintScene scene;
};

TEST_F(MeshPainting, WorldDabOnAScaledQuadPaintsItsWorldRadius) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(1.0f, 1.0f), 64);
  // The scale is set after the object is built, so ray hits and dab sizes have to follow the
  // current transform and not the mesh's own size.
  obj->transform().localScale = {2, 2, 2};  // 2 x 2 in the world
  auto* mesh = obj->GetComponent<eng::PaintableMesh>();
  auto hit = mesh->Raycast({{0.5f, -0.5f, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  mesh->PaintAt(*hit, WorldBrush(0.25f));  // a quarter of a world unit: 1/8 of the uv width
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  EXPECT_GT(AlphaAtUv(tex, {0.75f, 0.25f}), 0.99f);
  // The radius 0.25 on a quad 2 units wide is 0.125 in uv, so 0.1 away is painted and 0.15 away is
  // not. A brush that ignored the scale would reach 0.25 and fail the next line.
  EXPECT_GT(AlphaAtUv(tex, {0.75f + 0.1f, 0.25f}), 0.99f);
  EXPECT_EQ(AlphaAtUv(tex, {0.75f + 0.15f, 0.25f}), 0.0f);
  EXPECT_EQ(AlphaAtUv(tex, {0.25f, 0.75f}), 0.0f);
}

// The strip covers 2 units of arc in u but 1 unit of height in v, so a round dab in the world is
// twice as tall as it is wide in uv. Measuring in uv alone would fail one of the two directions.
TEST_F(MeshPainting, WorldDabOnACurvedStripPaintsByDistanceOnTheSurface) {
  auto* obj = scene.Paintable("strip", painttest::CurvedStrip(1.0f, 1.0f, 64), 128);
  auto* mesh = obj->GetComponent<eng::PaintableMesh>();
  auto hit = mesh->Raycast({{std::sin(0.6f), 0.0f, -5}, {0, 0, 1}});  // u = 0.8
  ASSERT_TRUE(hit);
  mesh->PaintAt(*hit, WorldBrush(0.2f));
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  // One u is 2 radians of arc = 2 world units: the sphere reaches about 0.1 u either side.
  EXPECT_GT(AlphaAtUv(tex, {0.8f, 0.5f}), 0.99f);
  EXPECT_GT(AlphaAtUv(tex, {0.8f - 0.08f, 0.5f}), 0.99f);
  EXPECT_GT(AlphaAtUv(tex, {0.8f + 0.08f, 0.5f}), 0.99f);
  EXPECT_EQ(AlphaAtUv(tex, {0.8f - 0.12f, 0.5f}), 0.0f);
  EXPECT_EQ(AlphaAtUv(tex, {0.8f + 0.12f, 0.5f}), 0.0f);
  // The radius 0.2 is also 0.2 in v, so 0.18 is inside and 0.22 outside.
  EXPECT_GT(AlphaAtUv(tex, {0.8f, 0.5f + 0.18f}), 0.99f);  // v: 1 world unit for the height
  EXPECT_EQ(AlphaAtUv(tex, {0.8f, 0.5f + 0.22f}), 0.0f);
}

// The dab's radius of 0.2 easily spans the 0.01 between the two faces, so distance alone cannot
// keep paint off the back; the direction each surface faces has to decide.
TEST_F(MeshPainting, PaintStaysOffTheFarSideOfAThinShape) {
  auto* obj = scene.Paintable("thin", painttest::Sandwich(0.01f), 64);
  auto* mesh = obj->GetComponent<eng::PaintableMesh>();
  auto hit = mesh->Raycast({{0, 0, -5}, {0, 0, 1}});
  ASSERT_TRUE(hit);
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  mesh->PaintAt(*hit, WorldBrush(0.2f));
  EXPECT_GT(AlphaAtUv(tex, {0.25f, 0.5f}), 0.99f);  // front half of the texture
  EXPECT_EQ(AlphaAtUv(tex, {0.75f, 0.5f}), 0.0f);   // the back, 0.01 behind, untouched
  eng::Brush through = WorldBrush(0.2f);
  // A cutoff of -1 admits surfaces facing the opposite way too, so the same hit now paints through
  // to the back. This also proves that the back was within reach of the first dab.
  through.facingCutoff = -1.0f;
  mesh->PaintAt(*hit, through);
  EXPECT_GT(AlphaAtUv(tex, {0.75f, 0.5f}), 0.99f);
}

TEST_F(MeshPainting, UvBrushPaintsAroundTheHitUv) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(1.0f, 1.0f), 64);
  auto* mesh = obj->GetComponent<eng::PaintableMesh>();
  eng::Brush b = WorldBrush(0.05f);
  // In uv space the radius 0.05 is a share of the texture, so a point 0.08 away in u must stay
  // clear.
  b.space = eng::BrushSpace::Uv;
  mesh->PaintAt(*mesh->Raycast({{-0.25f, 0.25f, -5}, {0, 0, 1}}), b);
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  EXPECT_GT(AlphaAtUv(tex, {0.25f, 0.75f}), 0.99f);
  EXPECT_EQ(AlphaAtUv(tex, {0.25f + 0.08f, 0.75f}), 0.0f);
}

TEST_F(MeshPainting, ScreenPainterHitsTheTexelUnderTheFinger) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(2.0f, 2.0f), 64);
  auto* tool = scene.rt.scene().CreateObject("painter");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.1f);
  auto* painter = tool->AddComponent<eng::ScreenPainter>();
  std::vector<glm::vec3> reported;
  // Listeners receive the painted position in world space, which lets the test compare it with the
  // point it aimed at.
  painter->OnPainted.Add([&](glm::vec3 p) { reported.push_back(p); });
  scene.rt.RunFrames(1);
  // The finger goes down where the camera sees the world point (0.5, -0.5, 0): uv (0.75, 0.25).
  const glm::vec3 screen = scene.camera->WorldToScreenPoint({0.5f, -0.5f, 0.0f});
  // The press goes through the synthetic input, so it takes a frame for the painter to read it and
  // paint.
  scene.rt.input().synthetic().Press({screen.x, screen.y});
  scene.rt.RunFrames(1);
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  EXPECT_GT(AlphaAtUv(tex, {0.75f, 0.25f}), 0.99f);
  EXPECT_EQ(AlphaAtUv(tex, {0.25f, 0.75f}), 0.0f);
  EXPECT_EQ(AlphaAtUv(tex, {0.75f, 0.75f}), 0.0f);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(glm::length(reported.back() - glm::vec3(0.5f, -0.5f, 0.0f)), 0.0f, 1e-3f);
  // Disabled, the painter ignores the finger.
  painter->SetEnabled(false);
  const glm::vec3 other = scene.camera->WorldToScreenPoint({-0.5f, 0.5f, 0.0f});
  scene.rt.input().synthetic().Release();
  scene.rt.input().synthetic().Press({other.x, other.y});
  scene.rt.RunFrames(3);
  EXPECT_EQ(AlphaAtUv(tex, {0.25f, 0.75f}), 0.0f);
}

TEST_F(MeshPainting, FastScreenSwipeLeavesNoGaps) {
  auto* obj = scene.Paintable("strip", painttest::CurvedStrip(1.0f, 1.0f, 64), 128);
  auto* tool = scene.rt.scene().CreateObject("painter");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.03f);
  auto* painter = tool->AddComponent<eng::ScreenPainter>();
  // The painter stops reading the input itself, and the test calls Press, Drag and Release
  // directly, with no frames in between.
  painter->readPointer = false;
  // From one side of the strip to the other in a single frame.
  const glm::vec3 a = scene.camera->WorldToScreenPoint({std::sin(-0.8f), 0.0f, 1.0f - std::cos(0.8f)});
  const glm::vec3 b = scene.camera->WorldToScreenPoint({std::sin(0.8f), 0.0f, 1.0f - std::cos(0.8f)});
  painter->Press({a.x, a.y});
  painter->Drag({b.x, b.y});
  painter->Release({b.x, b.y});
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  // Steps of one texel, 1/128, leave no room for a gap between dabs to hide between samples.
  for (float u = 0.1f; u <= 0.9f; u += 1.0f / 128.0f) EXPECT_GT(AlphaAtUv(tex, {u, 0.5f}), 0.99f) << "gap at u " << u;
  // v = 0.6 is 0.1 units from the line, over three times the brush radius.
  EXPECT_EQ(AlphaAtUv(tex, {0.5f, 0.6f}), 0.0f);  // and the line stays thin
}

// The quads cover x from -1.5 to -0.5 and from 0.5 to 1.5, so the middle drag point at x = 0 hits
// neither. The stroke has to end there and start anew on the right quad.
TEST_F(MeshPainting, ScreenStrokeBreaksWhereTheFingerLeavesTheMesh) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(1.0f, 1.0f), 64);
  obj->transform().localPosition = {-1.0f, 0, 0};
  auto* other = scene.Paintable("quad2", eng::MeshBuilder::Quad(1.0f, 1.0f), 64);
  other->transform().localPosition = {1.0f, 0, 0};
  auto* tool = scene.rt.scene().CreateObject("painter");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.05f);
  auto* painter = tool->AddComponent<eng::ScreenPainter>();
  painter->readPointer = false;
  const glm::vec3 a = scene.camera->WorldToScreenPoint({-1.0f, 0, 0});
  const glm::vec3 gap = scene.camera->WorldToScreenPoint({0.0f, 0, 0});
  const glm::vec3 b = scene.camera->WorldToScreenPoint({1.0f, 0, 0});
  painter->Press({a.x, a.y});
  painter->Drag({gap.x, gap.y});
  // Arriving on the right quad paints a dab where the finger is, but nothing along the way to it.
  painter->Drag({b.x, b.y});
  const auto& left = *obj->GetComponent<eng::PaintableTexture>()->texture();
  const auto& right = *other->GetComponent<eng::PaintableTexture>()->texture();
  EXPECT_GT(AlphaAtUv(left, {0.5f, 0.5f}), 0.99f);
  EXPECT_GT(AlphaAtUv(right, {0.5f, 0.5f}), 0.99f);
  // No stroke was drawn across the empty space into the right quad's left edge.
  EXPECT_EQ(AlphaAtUv(right, {0.05f, 0.5f}), 0.0f);
}

// The two end points are children of the tool and run from z = -1 to z = 3, right through the
// strip, so moving the tool sweeps the crossing point along the curved surface.
TEST_F(MeshPainting, SegmentPainterFollowsItsEndsWithoutGaps) {
  auto* obj = scene.Paintable("strip", painttest::CurvedStrip(1.0f, 1.0f, 64), 128);
  auto* tool = scene.rt.scene().CreateObject("tool");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.03f);
  auto* start = tool->transform().gameObject()->CreateChild("start");
  auto* end = tool->transform().gameObject()->CreateChild("end");
  start->transform().localPosition = {0, 0, -1};
  end->transform().localPosition = {0, 0, 3};
  auto* painter = tool->AddComponent<eng::SegmentPainter>();
  painter->SetPoints(&start->transform(), &end->transform());
  int dabs = 0;
  painter->OnPainted.Add([&](glm::vec3) { ++dabs; });
  tool->transform().localPosition = {std::sin(-0.8f), 0, 0};
  // The first frame puts the painter at the starting side; the stroke in the next frame needs that
  // position to join up with.
  scene.rt.RunFrames(1);
  tool->transform().localPosition = {std::sin(0.8f), 0, 0};  // the whole way in one frame
  scene.rt.RunFrames(1);
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  for (float u = 0.1f; u <= 0.9f; u += 1.0f / 128.0f) EXPECT_GT(AlphaAtUv(tex, {u, 0.5f}), 0.99f) << "gap at u " << u;
  EXPECT_GT(dabs, 20);
  // A segment too short to reach the surface paints nothing.
  const auto before = tex.pixels();
  // The segment now ends at z = -0.5, while the strip begins at z = 0.
  end->transform().localPosition = {0, 0, -0.5f};
  tool->transform().localPosition = {0, 0.3f, 0};
  painter->SetPoints(&start->transform(), &end->transform());
  scene.rt.RunFrames(2);
  EXPECT_EQ(tex.pixels(), before);
}

TEST_F(MeshPainting, SegmentPainterLineModePaintsTheWholeSegment) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(2.0f, 2.0f), 64);
  auto* tool = scene.rt.scene().CreateObject("tool");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.1f);
  auto* a = scene.rt.scene().CreateObject("a");
  auto* b = scene.rt.scene().CreateObject("b");
  a->transform().localPosition = {-0.8f, 0.5f, 0};
  b->transform().localPosition = {0.8f, 0.5f, 0};
  auto* painter = tool->AddComponent<eng::SegmentPainter>();
  // In line mode the segment itself is the stroke. It lies in the plane of the quad and never
  // moves, and a single frame has to paint it from end to end: x from -0.8 to 0.8 is u from 0.1 to
  // 0.9, and y = 0.5 is v = 0.75.
  painter->mode = eng::SegmentPainter::Mode::Line;
  painter->SetPoints(&a->transform(), &b->transform());
  scene.rt.RunFrames(1);
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  for (float u = 0.1f; u <= 0.9f; u += 1.0f / 64.0f) EXPECT_GT(AlphaAtUv(tex, {u, 0.75f}), 0.99f) << "gap at u " << u;
  EXPECT_EQ(AlphaAtUv(tex, {0.5f, 0.25f}), 0.0f);
}

TEST_F(MeshPainting, TextureIsMarkedChangedOncePerFrameHoweverManyDabs) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(2.0f, 2.0f), 128);
  auto* tool = scene.rt.scene().CreateObject("painter");
  tool->AddComponent<eng::PaintBrush>()->brush = WorldBrush(0.02f);
  auto* painter = tool->AddComponent<eng::ScreenPainter>();
  int dabs = 0;
  painter->OnPainted.Add([&](glm::vec3) { ++dabs; });
  scene.rt.RunFrames(1);
  auto tex = obj->GetComponent<eng::PaintableTexture>()->texture();
  const glm::vec3 a = scene.camera->WorldToScreenPoint({-0.9f, 0, 0});
  const glm::vec3 b = scene.camera->WorldToScreenPoint({0.9f, 0, 0});
  auto& input = scene.rt.input().synthetic();
  input.Press({a.x, a.y});
  // The swipe is split into steps, so painting can fall on several of the frames below, each with
  // many dabs.
  input.DragTo({b.x, b.y}, 3);
  input.Release();
  for (int frame = 0; frame < 5; ++frame) {
    const auto version = tex->version();
    const int dabsBefore = dabs;
    scene.rt.RunFrames(1);
    // The version must rise by exactly one in a frame that painted and stay put in one that did
    // not. Counting per dab would give dozens, and raising it every frame would fail the quiet
    // frames.
    EXPECT_EQ(tex->version() - version, dabs > dabsBefore ? 1u : 0u) << "frame " << frame;
  }
  EXPECT_GT(dabs, 100);  // 1.8 units at a step of 0.005
  // With the finger up, further frames must leave the version alone, so an idle scene causes no
  // new uploads.
  const auto idle = tex->version();
  scene.rt.RunFrames(3);
  EXPECT_EQ(tex->version(), idle);
}

TEST_F(MeshPainting, ActivatePutsThePaintIntoTheMaterialSlotAndDeactivateRestoresIt) {
  auto* obj = scene.rt.scene().CreateObject("nail");
  auto base = std::make_shared<eng::Material>("Standard");
  auto layer = std::make_shared<eng::Material>("Standard");
  auto pattern = std::make_shared<eng::Texture>(4, 4, eng::Color(0, 0, 1, 1));
  layer->SetTexture("_StencilAlpha", pattern);
  auto* renderer = obj->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(), base);
  // Two materials on a mesh with one submesh: slot 1 is the layer that the paint goes into, and
  // slot 0 must stay untouched.
  renderer->SetSharedMaterials({base, layer});
  auto* paint = obj->AddComponent<eng::PaintableTexture>();
  paint->materialIndex = 1;
  paint->textureProperty = "_StencilAlpha";
  paint->startFromMaterialTexture = true;
  // The paint goes into the layer material itself and not a copy, which is why the test can look
  // it up on layer directly.
  paint->useSharedMaterial = true;
  paint->SetSize(16, 16);
  paint->Activate();
  ASSERT_TRUE(paint->activated());
  EXPECT_EQ(layer->GetTexture("_StencilAlpha"), paint->texture());
  EXPECT_EQ(base->GetTexture("_StencilAlpha"), nullptr);
  EXPECT_EQ(paint->texture()->GetPixel(8, 8), eng::Color(0, 0, 1, 1));  // began from the pattern
  EXPECT_EQ(paint->submesh(), 0);  // the extra slot draws the last submesh again
  // Reset brings back the pattern, not a blank.
  eng::Brush b = WorldBrush(0.5f);
  b.space = eng::BrushSpace::Uv;
  paint->PaintUv({0.5f, 0.5f}, b);
  // Proves that the dab really changed the centre texel; otherwise the check after Reset would
  // pass without Reset doing anything.
  EXPECT_NE(paint->texture()->GetPixel(8, 8), eng::Color(0, 0, 1, 1));
  paint->Reset();
  EXPECT_EQ(paint->texture()->GetPixel(8, 8), eng::Color(0, 0, 1, 1));
  // Activating again at the same size keeps the paint; a new size starts afresh.
  paint->PaintUv({0.5f, 0.5f}, b);
  auto first = paint->texture();
  paint->Activate();
  // Compares the pointers, so the texture has to be the same object and not merely an equal one.
  EXPECT_EQ(paint->texture(), first);
  paint->SetSize(32, 32);
  paint->Activate();
  EXPECT_EQ(paint->texture()->width(), 32);
  EXPECT_EQ(layer->GetTexture("_StencilAlpha"), paint->texture());
  paint->Deactivate();
  // The original pattern comes back even after three activations and a change of size, so a
  // repeated Activate must not mistake its own paint for the texture to restore.
  EXPECT_EQ(layer->GetTexture("_StencilAlpha"), pattern);
}

TEST_F(MeshPainting, BadSetupIsReportedAndStillSafe) {
  auto* obj = scene.rt.scene().CreateObject("bare");
  auto* paint = obj->AddComponent<eng::PaintableTexture>();
  // Sizes are clamped on both sides: 0 becomes 1 and 100000 becomes kMaxSize.
  paint->SetSize(0, 100000);
  EXPECT_EQ(paint->width, 1);
  EXPECT_EQ(paint->height, eng::PaintableTexture::kMaxSize);
  paint->SetSize(8, 8);
  // Without a renderer there is no material slot to fill. Activate logs a warning but still ends
  // up activated, so later paint calls have a valid state to work on.
  paint->Activate();
  EXPECT_TRUE(scene.rt.memoryLog().Contains(eng::LogLevel::Warning, "no renderer"));
  EXPECT_TRUE(paint->activated());
  paint->PaintWorld({{0, 0, 0}, {0, 0, -1}}, WorldBrush(1.0f));  // no mesh: nothing, no crash
  auto* tool = scene.rt.scene().CreateObject("painter");
  auto* painter = tool->AddComponent<eng::SegmentPainter>();
  // The tool has no PaintBrush, so the call reports zero dabs and logs a warning.
  EXPECT_EQ(painter->PaintLine({0, 0, 0}, {1, 0, 0}), 0);
  EXPECT_TRUE(scene.rt.memoryLog().Contains(eng::LogLevel::Warning, "no PaintBrush"));
}

TEST_F(MeshPainting, IslandMaskMeasuresHowMuchOfTheMeshIsPainted) {
  auto* obj = scene.Paintable("thin", painttest::Sandwich(0.01f), 64);
  auto* paint = obj->GetComponent<eng::PaintableTexture>();
  auto* mesh = obj->GetComponent<eng::PaintableMesh>();
  eng::CoverageQuery q;
  // The mask limits the count to texels that the mesh actually uses, so the fraction describes the
  // surface and not the whole texture with its unused space.
  q.mask = paint->IslandMask();
  paint->canvas().TrackCoverage(q);
  // The radius of 2 covers the front completely and would reach the back as well; the default
  // facing cutoff keeps it off, which is why only half is expected.
  eng::Brush big = WorldBrush(2.0f);  // covers the whole front
  mesh->PaintAt(*mesh->Raycast({{0, 0, -5}, {0, 0, 1}}), big);
  // The front is half of the islands.
  EXPECT_NEAR(paint->canvas().trackedCoverage().fraction(), 0.5f, 0.02f);
}

TEST_F(MeshPainting, UvPainterStrokesStraightOntoTheTexture) {
  auto* obj = scene.Paintable("quad", eng::MeshBuilder::Quad(), 64);
  auto* brush = obj->AddComponent<eng::PaintBrush>();
  brush->brush = WorldBrush(0.02f);
  brush->brush.space = eng::BrushSpace::Uv;
  auto* painter = obj->AddComponent<eng::UvPainter>();
  // Drag and Press return the number of dabs made. A drag with no press before it has no stroke to
  // continue and makes none.
  EXPECT_EQ(painter->Drag({0.5f, 0.5f}), 0);  // not pressed yet
  EXPECT_EQ(painter->Press({0.1f, 0.1f}), 1);
  EXPECT_GT(painter->Drag({0.9f, 0.9f}), 10);
  painter->Release();
  const auto& tex = *obj->GetComponent<eng::PaintableTexture>()->texture();
  // The radius is 0.02 x 64 = 1.28 texels, so a sample on this diagonal can fall on a partly
  // covered texel; half alpha is enough to show that the line has no gap.
  for (float t = 0.1f; t <= 0.9f; t += 1.0f / 64.0f) EXPECT_GT(AlphaAtUv(tex, {t, t}), 0.5f);
}

}  // namespace
