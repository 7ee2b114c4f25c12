// Image geometry: fill amounts (horizontal, vertical, radial), nine-slicing, rounded corners,
// and the draw list the renderer receives (screen pixels, colours, clipping, order).
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace {

using eng::Image;
using eng::UiMesh;
using eng::UiRect;

// True if any triangle of the mesh holds the point. Each side value is a cross product whose sign
// tells which side of an edge the point lies on; mixed signs mean outside. Testing for mixed signs
// rather than for one sign accepts either winding, and a point exactly on an edge counts as
// covered. Vertex alpha is ignored, so a soft fringe counts too.
bool Covers(const UiMesh& mesh, glm::vec2 p) {
  for (const auto& part : mesh.parts()) {
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
      const glm::vec2 a = part.vertices[part.indices[i]].position;
      const glm::vec2 b = part.vertices[part.indices[i + 1]].position;
      const glm::vec2 c = part.vertices[part.indices[i + 2]].position;
      auto side = [&](glm::vec2 u, glm::vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
      const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
      const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
      const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(neg && pos)) return true;
    }
  }
  return false;
}

// One fill setting with the share of the rect it must cover and two probes that pin down where
// that share lies. When area is 0 the inside probe is not used, so those rows hold a dummy (-1,
// -1).
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;  // fraction of the rect
  glm::vec2 inside, outside;  // in a 100x100 rect
};

// Rect coordinates have y up, and an amount is a share of the whole sweep. For Radial360 from the
// top, clockwise, 0.25 is the quarter from twelve to three o'clock, so (75, 75) is covered and
// (25, 75) is not. At 0.125 the sweep stops at 45 degrees, on the diagonal to the corner: (60, 90)
// is in and (90, 60) is out. Starting at the left with 0.75 leaves only the lower-left quarter
// empty.
const FillCase kFillCases[] = {
    {"horizontal left 0.25", Image::FillMethod::Horizontal, Image::OriginLeft, true, 0.25f, 0.25f, {10, 50}, {30, 50}},
    {"horizontal right 0.25", Image::FillMethod::Horizontal, Image::OriginRight, true, 0.25f, 0.25f, {90, 50}, {70, 50}},
    {"vertical bottom 0.25", Image::FillMethod::Vertical, Image::OriginBottom, true, 0.25f, 0.25f, {50, 10}, {50, 30}},
    {"vertical top 0.25", Image::FillMethod::Vertical, Image::OriginTop, true, 0.25f, 0.25f, {50, 90}, {50, 70}},
    {"horizontal 0", Image::FillMethod::Horizontal, Image::OriginLeft, true, 0.0f, 0.0f, {-1, -1}, {1, 50}},
    {"horizontal 1", Image::FillMethod::Horizontal, Image::OriginLeft, true, 1.0f, 1.0f, {99, 50}, {101, 50}},
    {"radial360 top cw 0.25", Image::FillMethod::Radial360, Image::Origin360Top, true, 0.25f, 0.25f, {75, 75}, {25, 75}},
    {"radial360 top ccw 0.25", Image::FillMethod::Radial360, Image::Origin360Top, false, 0.25f, 0.25f, {25, 75}, {75, 75}},
    {"radial360 bottom cw 0.25", Image::FillMethod::Radial360, Image::Origin360Bottom, true, 0.25f, 0.25f, {25, 25}, {75, 25}},
    {"radial360 top cw 0.125", Image::FillMethod::Radial360, Image::Origin360Top, true, 0.125f, 0.125f, {60, 90}, {90, 60}},
    {"radial360 top cw 0.5", Image::FillMethod::Radial360, Image::Origin360Top, true, 0.5f, 0.5f, {75, 25}, {25, 25}},
    {"radial360 left cw 0.75", Image::FillMethod::Radial360, Image::Origin360Left, true, 0.75f, 0.75f, {75, 25}, {25, 25}},
    {"radial360 0", Image::FillMethod::Radial360, Image::Origin360Top, true, 0.0f, 0.0f, {-1, -1}, {50, 90}},
    {"radial360 1", Image::FillMethod::Radial360, Image::Origin360Top, true, 1.0f, 1.0f, {5, 5}, {101, 50}},
    {"radial90 bottom-left cw 0.5", Image::FillMethod::Radial90, Image::Origin90BottomLeft, true, 0.5f, 0.5f, {10, 90}, {90, 10}},
    {"radial180 bottom cw 0.5", Image::FillMethod::Radial180, Image::Origin180Bottom, true, 0.5f, 0.5f, {25, 50}, {75, 50}},
};

class ImageGeometryTest : public uitest::UiTest {
 protected:
  // The images pile up on the canvas from case to case. That does no harm here because the tests
  // hand PopulateMesh a rect of their own instead of using the laid-out one.
  Image* MakeFilled(const FillCase& c) {
    Image* img = MakeImage(canvas, c.name, {100, 100});
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    return img;
  }
};

TEST_F(ImageGeometryTest, FillAmountsCoverTheExpectedPartOfTheRect) {
  const UiRect rect{0, 0, 100, 100};
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.name);
    UiMesh mesh;
    MakeFilled(c)->PopulateMesh(mesh, rect, 1.0f);
    // The rect holds 10000 square units, so 0.25 must give 2500. Area alone would accept the right
    // amount in the wrong place, and the two probes below rule that out.
    EXPECT_NEAR(mesh.Area(), c.area * 10000.0f, 1.0f);
    if (c.area > 0.0f) {
      EXPECT_TRUE(Covers(mesh, c.inside));
    }
    EXPECT_FALSE(Covers(mesh, c.outside));
  }
}

TEST_F(ImageGeometryTest, FillTextureCoordinatesFollowThePosition) {
  Image* img = MakeFilled(kFillCases[0]);
  // The sprite takes 32 of the texture's 64 pixels in width, so its u runs from 0 to 0.5. A
  // quarter of that is 0.125, which is the largest u a quarter fill may reach.
  img->sprite = std::make_shared<eng::Sprite>(std::make_shared<eng::Texture>(64, 32), glm::vec4(0, 0, 32, 32));
  UiMesh mesh;
  img->PopulateMesh(mesh, {0, 0, 100, 100}, 1.0f);
  ASSERT_EQ(mesh.parts().size(), 1u);
  float maxU = 0.0f;
  for (const auto& v : mesh.parts()[0].vertices) maxU = std::max(maxU, v.uv.x);
  EXPECT_NEAR(maxU, 0.25f * 0.5f, 1e-4f);  // a quarter of the sprite, the left half of the texture
}

TEST_F(ImageGeometryTest, SlicedImageKeepsBordersAndShrinksThemWhenTooWide) {
  Image* img = MakeImage(canvas, "Panel", {200, 100});
  img->type = Image::Type::Sliced;
  auto sprite = std::make_shared<eng::Sprite>(std::make_shared<eng::Texture>(30, 30));
  sprite->border = {10, 10, 10, 10};
  img->sprite = sprite;
  UiMesh mesh;
  img->PopulateMesh(mesh, {0, 0, 200, 100}, 1.0f);
  EXPECT_NEAR(mesh.Area(), 20000.0f, 0.01f);
  // The lower-left corner piece is exactly the sprite's corner.
  bool corner = false;
  // The vertex at (10, 10) is where the left and bottom borders end. Ten of 30 texture pixels
  // gives a uv of 1/3 on both axes, so the border is not scaled. The flag stays false if no vertex
  // lands exactly there.
  for (const auto& v : mesh.parts()[0].vertices) {
    if (v.position == glm::vec2(10, 10)) corner = std::abs(v.uv.x - 1.0f / 3.0f) < 1e-5f && std::abs(v.uv.y - 1.0f / 3.0f) < 1e-5f;
  }
  EXPECT_TRUE(corner);

  img->fillCenter = false;
  mesh.Clear();
  img->PopulateMesh(mesh, {0, 0, 200, 100}, 1.0f);
  // Borders of 10 on each side leave a centre of 180x80. Without it 20000 - 14400 = 5600 remains.
  EXPECT_NEAR(mesh.Area(), 20000.0f - 180.0f * 80.0f, 0.01f);

  // Narrower than both borders: they share the width.
  mesh.Clear();
  // PopulateMesh is called on a cleared mesh each time, since the area and vertex checks read
  // everything the mesh holds.
  img->PopulateMesh(mesh, {0, 0, 15, 100}, 1.0f);
  float maxInnerX = 0.0f;
  for (const auto& v : mesh.parts()[0].vertices) {
    // Vertices on the right edge at x 15 are skipped, so the largest x left is the line where the
    // borders meet. Two borders of 10 do not fit in 15 and are cut to 7.5 each.
    if (v.position.x < 15.0f - 1e-4f) maxInnerX = std::max(maxInnerX, v.position.x);
  }
  EXPECT_NEAR(maxInnerX, 7.5f, 1e-4f);
}

TEST_F(ImageGeometryTest, RoundedCornersCutTheCornersWithASoftEdge) {
  Image* img = MakeImage(canvas, "Pill", {200, 100});
  img->cornerRadius = 20.0f;
  UiMesh mesh;
  img->PopulateMesh(mesh, {0, 0, 200, 100}, 100.0f);  // a fringe of 0.01 units
  // Each corner loses the square of the radius minus a quarter circle, together (4 - pi) * r * r.
  // With r = 20 that is about 343, leaving about 19657.
  const float expected = 20000.0f - (4.0f - eng::mathf::kPi) * 400.0f;
  // The tolerance leaves room for arcs built from straight pieces and for the thin fringe.
  EXPECT_NEAR(mesh.Area(), expected, 8.0f);
  // The arc's centre is at (20, 20). The point (1, 1) is about 26.9 away, beyond the radius, while
  // (8, 8) is about 17 away and inside.
  EXPECT_FALSE(Covers(mesh, {1, 1}));
  EXPECT_TRUE(Covers(mesh, {8, 8}));
  int clearVertices = 0;
  // The soft edge comes from vertices with zero alpha around the outline, so counting them shows
  // that the fringe exists even where it is too thin to change the area.
  for (const auto& v : mesh.parts()[0].vertices) clearVertices += v.color.a == 0.0f ? 1 : 0;
  EXPECT_GT(clearVertices, 8);

  // A rounded bar filled to one half keeps its rounded left end and a straight cut.
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->fillAmount = 0.5f;
  mesh.Clear();
  img->PopulateMesh(mesh, {0, 0, 200, 100}, 100.0f);
  EXPECT_NEAR(mesh.Area(), expected * 0.5f, 8.0f);
  EXPECT_FALSE(Covers(mesh, {1, 1}));
  // The cut is at x 100, so (99, 1) lies just before it at the very bottom. It is covered only if
  // the cut end stays square instead of getting rounded corners of its own.
  EXPECT_TRUE(Covers(mesh, {99, 1}));
  EXPECT_FALSE(Covers(mesh, {101, 50}));

  // Radius larger than half the height: a capsule, never inverted.
  img->type = Image::Type::Simple;
  img->cornerRadius = 500.0f;
  mesh.Clear();
  img->PopulateMesh(mesh, {0, 0, 200, 100}, 100.0f);
  // The radius is held to half the shorter side, 50, hence 50 * 50 = 2500 in the corner formula
  // and an area of about 17854.
  EXPECT_NEAR(mesh.Area(), 20000.0f - (4.0f - eng::mathf::kPi) * 2500.0f, 20.0f);
}

TEST_F(ImageGeometryTest, DrawListIsInScreenPixelsWithTintAndGroupAlpha) {
  SetScreen(540, 960);
  Image* img = MakeImage(canvas, "Box", {200, 100}, {0, 0}, {1.0f, 0.5f, 0.25f, 1.0f});
  // The group sits on the canvas object itself, so it reaches the image from above and its 0.5
  // multiplies the image's alpha of 1.
  canvas->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
  eng::UiDrawList list;
  ui.CollectDrawList(list);
  ASSERT_EQ(list.batches.size(), 1u);
  const auto& b = list.batches[0];
  EXPECT_EQ(b.texture, nullptr);
  // The clip is x, y, width, height, and a negative width marks a batch that is not clipped.
  EXPECT_LT(b.clip.z, 0.0f);
  // The bounds start inside out so that the first vertex sets both. An empty batch would leave
  // them so and fail the checks below.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : b.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    EXPECT_EQ(v.color, eng::Color(1.0f, 0.5f, 0.25f, 0.5f));
  }
  // At half scale the 200x100 box is 100x50 pixels around (270, 480), which gives x 220..320 and y
  // 455..505.
  EXPECT_EQ(lo, glm::vec2(220, 455));
  EXPECT_EQ(hi, glm::vec2(320, 505));
  (void)img;
}

TEST_F(ImageGeometryTest, DrawOrderFollowsTheHierarchyAndMasksClip) {
  Image* back = MakeImage(canvas, "Back", {300, 300}, {0, 0}, {1, 0, 0, 1});
  Image* front = MakeImage(canvas, "Front", {100, 100}, {0, 0}, {0, 0, 1, 1});
  back->gameObject()->AddComponent<eng::RectMask2D>();
  Image* clipped = MakeImage(back->gameObject(), "Inner", {1000, 50}, {0, 0}, {0, 1, 0, 1});
  eng::UiDrawList list;
  ui.CollectDrawList(list);
  // Back, then its masked child (own clip, so its own batch), then Front.
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.batches[0].vertices[0].color, back->color);
  EXPECT_EQ(list.batches[1].vertices[0].color, clipped->color);
  // The mask is Back's own rect, 300x300 around (540, 960), so the clip starts at (390, 810).
  // Inner is 1000 wide and would otherwise run far beyond it.
  EXPECT_EQ(list.batches[1].clip, glm::vec4(390, 810, 300, 300));
  // Front has the same plain look as Back but cannot join its batch, because Inner must be drawn
  // between them.
  EXPECT_EQ(list.batches[2].vertices[0].color, front->color);

  // Sending Front behind Back draws it first; plain colour neighbours share one batch.
  front->transform().SetAsFirstSibling();
  list.Clear();
  ui.CollectDrawList(list);
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_EQ(list.batches[0].vertices[0].color, front->color);
  // Two quads of six indices each: Front and Back now follow each other with no clip and no
  // texture. Inner keeps the second batch for its clip.
  EXPECT_EQ(list.batches[0].indices.size(), 12u);
}

}  // namespace
