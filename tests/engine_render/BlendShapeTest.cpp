// Blend-shape morphs of skinned meshes: weights, several shapes at once, the ends 0 and 100.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Three vertices; shape "Up" lifts vertex 0 by 1, shape "Side" moves every vertex +2 in x and
// turns vertex 1's normal towards x.
std::shared_ptr<eng::Mesh> TwoShapeMesh() {
  // The order in which shapes are added gives their indices: "Up" is 0 and "Side" is 1. A shape
  // holds one position offset per vertex; its normal offsets may be left empty, as for "Up".
  auto mesh = std::make_shared<eng::Mesh>("tri");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
  mesh->SetTriangles({0, 2, 1});
  EXPECT_TRUE(mesh->AddBlendShape({"Up", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}, {}, {}}));
  EXPECT_TRUE(mesh->AddBlendShape({"Side", {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {1, 0, 1}, {0, 0, 0}}, {}}));
  mesh->RecalculateBounds();
  return mesh;
}

// The renderer belongs to an object in the runtime's scene, so the raw pointer is good as long as
// rt_ lives. The mesh is kept as well, so tests can edit it and compare it by pointer with what
// RenderMesh returns.
class BlendShapeTest : public ::testing::Test {
 protected:
  BlendShapeTest() : rt_(Settings()) {
    smr_ = rt_.scene().CreateObject("nail")->AddComponent<eng::SkinnedMeshRenderer>();
    mesh_ = TwoShapeMesh();
    smr_->SetSharedMesh(mesh_);
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::Runtime rt_;
  eng::SkinnedMeshRenderer* smr_;
  std::shared_ptr<eng::Mesh> mesh_;
};

// Weights are percentages; v0 and v1 are the expected positions of the first two vertices.
struct MorphCase {
  const char* name;
  float up, side;
  glm::vec3 v0, v1;
};
void PrintTo(const MorphCase& c, std::ostream* os) { *os << c.name; }

class BlendShapeMorphTest : public BlendShapeTest, public ::testing::WithParamInterface<MorphCase> {};

// Each offset is scaled by weight / 100 and added to the rest position. For BothPartial, vertex 0
// is 0.25 * (0,1,0) + 0.5 * (2,0,0) = (1,0.25,0), and vertex 1 is (1,0,0) + 0.5 * (2,0,0) =
// (2,0,0).
TEST_P(BlendShapeMorphTest, VerticesFollowTheWeightedSumOfShapes) {
  const MorphCase& c = GetParam();
  smr_->SetBlendShapeWeight(0, c.up);
  smr_->SetBlendShapeWeight(1, c.side);
  auto out = smr_->RenderMesh();
  ASSERT_TRUE(out);
  EXPECT_NEAR(glm::distance(out->vertices()[0], c.v0), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(out->vertices()[1], c.v1), 0.0f, 1e-5f);
  // The shared mesh is never written.
  EXPECT_EQ(mesh_->vertices()[0], glm::vec3(0, 0, 0));
}

// The last two cases leave the range 0 to 100 and must give the same result as its nearest end:
// 150 acts like 100, and -20 like 0.
INSTANTIATE_TEST_SUITE_P(Weights, BlendShapeMorphTest,
                         ::testing::Values(MorphCase{"AllZero", 0, 0, {0, 0, 0}, {1, 0, 0}},
                                           MorphCase{"UpFull", 100, 0, {0, 1, 0}, {1, 0, 0}},
                                           MorphCase{"UpHalf", 50, 0, {0, 0.5f, 0}, {1, 0, 0}},
                                           MorphCase{"BothFull", 100, 100, {2, 1, 0}, {3, 0, 0}},
                                           MorphCase{"BothPartial", 25, 50, {1, 0.25f, 0}, {2, 0, 0}},
                                           MorphCase{"AboveHundredClamps", 150, 0, {0, 1, 0}, {1, 0, 0}},
                                           MorphCase{"NegativeClamps", -20, 0, {0, 0, 0}, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlendShapeTest, WeightsAreClampedAndReadBackByIndexAndName) {
  smr_->SetBlendShapeWeight("Side", 120.0f);
  EXPECT_FLOAT_EQ(smr_->GetBlendShapeWeight(1), 100.0f);
  smr_->SetBlendShapeWeight(0, 37.5f);
  EXPECT_FLOAT_EQ(smr_->GetBlendShapeWeight("Up"), 37.5f);
  EXPECT_EQ(smr_->blendShapeCount(), 2);
}

// An index past the end, an unknown name and a negative index together leave a single "out of
// range" message, so a bad call repeated in a frame loop does not flood the log.
TEST_F(BlendShapeTest, BadIndexOrNameChangesNothingAndWarnsOnce) {
  smr_->SetBlendShapeWeight(5, 50.0f);
  smr_->SetBlendShapeWeight("Missing", 50.0f);
  smr_->SetBlendShapeWeight(-1, 50.0f);
  EXPECT_FLOAT_EQ(smr_->GetBlendShapeWeight(5), 0.0f);
  // The same pointer comes back, not an equal copy.
  EXPECT_EQ(smr_->RenderMesh(), mesh_);  // nothing morphed
  EXPECT_EQ(rt_.memoryLog().Count("out of range"), 1);
}

TEST_F(BlendShapeTest, AtZeroTheSharedMeshIsDrawnAndMorphsRunOnlyOnChange) {
  EXPECT_EQ(smr_->RenderMesh(), mesh_);
  smr_->SetBlendShapeWeight(0, 100.0f);
  auto morphed = smr_->RenderMesh();
  ASSERT_NE(morphed, mesh_);
  // The version rises when the mesh data changes, which makes a needless morph visible.
  const auto version = morphed->version();
  smr_->SetBlendShapeWeight(0, 100.0f);  // same weight: no new upload needed
  EXPECT_EQ(smr_->RenderMesh()->version(), version);
  smr_->SetBlendShapeWeight(0, 60.0f);
  EXPECT_GT(smr_->RenderMesh()->version(), version);
  // Reads through the pointer taken at weight 100 and finds 0.6, so the renderer rewrites its one
  // morphed mesh in place. Whoever keeps that pointer sees later weights.
  EXPECT_NEAR(morphed->vertices()[0].y, 0.6f, 1e-5f);
  smr_->SetBlendShapeWeight(0, 0.0f);
  EXPECT_EQ(smr_->RenderMesh(), mesh_);
}

TEST_F(BlendShapeTest, EditingTheSharedMeshMorphsAgain) {
  smr_->SetBlendShapeWeight(0, 100.0f);
  // This first call makes the renderer compute a morph. Without it, the check below could not tell
  // whether an outdated result is replaced.
  EXPECT_NEAR(smr_->RenderMesh()->vertices()[2].x, 0.0f, 1e-6f);
  auto verts = mesh_->vertices();
  verts[2].x = 5.0f;
  mesh_->SetVertices(verts);
  // The weight has not changed, so the edit alone must trigger the new morph. "Up" does not move
  // vertex 2, so x is exactly the edited 5.
  EXPECT_NEAR(smr_->RenderMesh()->vertices()[2].x, 5.0f, 1e-6f);
}

TEST_F(BlendShapeTest, NormalsAreMorphedAndStayUnitLength) {
  smr_->SetBlendShapeWeight(1, 100.0f);
  auto out = smr_->RenderMesh();
  const glm::vec3 n = out->normals()[1];
  EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  EXPECT_NEAR(n.x, 1.0f, 1e-5f);  // (0,0,-1) + (1,0,1) = (1,0,0)
  // Vertex 0 has a zero normal offset in "Side" and keeps its normal.
  EXPECT_EQ(out->normals()[0], glm::vec3(0, 0, -1));
  // Bounds follow the morph.
  EXPECT_NEAR(out->bounds.max().x, 3.0f, 1e-5f);
}

TEST(BlendShapeMesh, ShapesOfTheWrongSizeAreRefused) {
  eng::Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
  EXPECT_FALSE(mesh.AddBlendShape({"short", {{0, 1, 0}}, {}, {}}));
  // The positions fit the two vertices but there is only one normal offset. The shape is refused
  // as a whole, so the count stays 0.
  EXPECT_FALSE(mesh.AddBlendShape({"badNormals", {{0, 1, 0}, {0, 1, 0}}, {{0, 0, 1}}, {}}));
  EXPECT_EQ(mesh.blendShapeCount(), 0);
  EXPECT_EQ(mesh.GetBlendShapeIndex("short"), -1);
}

TEST_F(BlendShapeTest, TemplateCopiesKeepWeightsButMorphOnTheirOwn) {
  smr_->SetBlendShapeWeight(0, 100.0f);
  auto* copyObj = rt_.scene().Instantiate(*smr_->gameObject());
  auto* copy = copyObj->GetComponent<eng::SkinnedMeshRenderer>();
  ASSERT_TRUE(copy);
  EXPECT_FLOAT_EQ(copy->GetBlendShapeWeight(0), 100.0f);
  copy->SetBlendShapeWeight(0, 0.0f);
  // Setting the copy's weight to 0 must not reach the original, although both draw from the same
  // shared mesh, as the next line shows.
  EXPECT_NEAR(smr_->RenderMesh()->vertices()[0].y, 1.0f, 1e-6f);
  EXPECT_EQ(copy->RenderMesh(), mesh_);
}

}  // namespace
