#include "content/preparation/filing/FilingNails.h"

#include <string>
#include <vector>

#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonProps.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "preparation/FilingNailData.h"
#include "preparation/FilingSystem.h"
#include "preparation/PreparationNames.h"

namespace {

using eng::mathf::Rgb;

// The strokes run this far outside the filed edge (of the half width), plus half the file's
// thickness, so the file's face rests on the nail's side.
constexpr float kFilingSideOut = 1.04f;
// Has to match the board made in BuildFile: its grit faces are centred 0.95 mm from the middle and
// are 0.5 mm thick, so they end at 0.95 + 0.25 = 1.2 mm.
constexpr float kFileHalfThickness = 0.0012f;

// Where a vertex belongs among the passes, from its place on the rough nail (x -1..1 across,
// v 0..1 along): a soft seam down the middle between the sides and one across the tip.
float SmoothStep(float a, float b, float t) {
  // Clamping keeps the result at 0 before a and at 1 after b, with a flat slope at both ends so
  // the seams show no crease. The two bounds must differ, or this divides by zero.
  const float x = eng::mathf::Clamp01((t - a) / (b - a));
  return x * x * (3.0f - 2.0f * x);
}

// The shares of a vertex add up to 1, which is why all passes at full weight give exactly the
// filed shape. At most three shares come back and MakeMesh indexes them by pass, so no shape may
// have more than three passes.
std::vector<float> PassShares(int passes, float x, float v) {
  if (passes <= 1) return {1.0f};
  const float right = SmoothStep(-0.35f, 0.35f, x);
  if (passes == 2) return {right, 1.0f - right};
  // The tip pass takes nothing below 62% of the length and everything above 86%; the sides split
  // what is left. At x = 0 and v = 0.74 both steps are at 0.5, giving 0.25 right, 0.25 left and
  // 0.5 tip.
  const float tip = SmoothStep(0.62f, 0.86f, v);
  return {(1.0f - tip) * right, (1.0f - tip) * (1.0f - right), tip};
}

// A stroke point in the plate's frame, the file's length along `forward`, its flat face across.
eng::Transform* StrokePoint(eng::GameObject* root, const char* name, glm::vec3 at, glm::vec3 forward) {
  eng::GameObject* point = root->CreateChild(name);
  point->transform().localPosition = at;
  // The plate's top faces -z, so that direction is up for the file; its grit faces then look
  // sideways, towards the edge being filed.
  point->transform().localRotation = eng::mathf::LookRotation(forward, {0.0f, 0.0f, -1.0f});
  return &point->transform();
}

// The guide: a thin glowing line round the shape the nail is filed to, just above the plate.
std::shared_ptr<eng::Mesh> GuideMesh(NailShape shape, float length, float width) {
  const std::vector<glm::vec2> outline = NailShapes::Outline(shape, length, width, 40);
  const float half = 0.00025f;
  std::vector<glm::vec3> pos;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tri;
  const auto n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The outline is closed, so the neighbours wrap round at both ends. The line between them
    // serves as the tangent at this point.
    const glm::vec2 a = outline[(i + n - 1) % n], b = outline[(i + 1) % n];
    glm::vec2 t = b - a;
    // Where the two neighbours coincide there is no direction to normalise, so the line narrows to
    // nothing there instead of getting invalid coordinates.
    const glm::vec2 side = glm::length(t) > 1e-9f ? glm::normalize(glm::vec2(-t.y, t.x)) * half : glm::vec2(0.0f);
    pos.emplace_back(outline[i] - side, -0.0009f);
    pos.emplace_back(outline[i] + side, -0.0009f);
    uv.emplace_back(0.0f, 0.0f);
    uv.emplace_back(1.0f, 0.0f);
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    // Point i owns vertices 2i and 2i + 1. With 40 points, the last one (78 and 79) joins back to
    // 0 and 1.
    const std::uint32_t a = i * 2, c = static_cast<std::uint32_t>((i + 1) % n) * 2;
    // Each segment is listed twice with opposite winding, so the line is visible whichever way
    // round the outline runs.
    tri.insert(tri.end(), {a, c, c + 1, a, c + 1, a + 1, a, c + 1, c, a, a + 1, c + 1});
  }
  auto mesh = std::make_shared<eng::Mesh>(std::string("FilingGuide_") + NailShapes::ModelName(shape));
  mesh->SetVertices(std::move(pos));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(std::move(tri), 0);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// The guide breathes gently while the nail is filed; preparation_animation::kMarkerOut makes it swell and vanish.
std::shared_ptr<eng::AnimatorController> MarkerController() {
  auto shown = std::make_shared<eng::AnimationClip>("marker_shown", true);
  auto out = std::make_shared<eng::AnimationClip>("marker_out");
  for (int axis = 0; axis < 2; ++axis) {
    shown->AddCurve(eng::AnimationBinding::LocalScale("", axis),
                    eng::AnimationCurve({{0.0f, 1.0f}, {0.6f, 1.03f}, {1.2f, 1.0f}}));
    out->AddCurve(eng::AnimationBinding::LocalScale("", axis), eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.35f, 1.2f));
  }
  shown->SetLength(1.2f);
  out->AddCurve(eng::AnimationBinding::Active(""), eng::AnimationCurve({{0.0f, 1.0f}, {0.34f, 1.0f}, {0.35f, 0.0f}}));
  out->SetLength(0.35f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(preparation_animation::kMarkerOut, eng::AnimatorParameterType::Bool);
  controller->AddState("shown", shown);
  controller->AddState("out", out);
  controller->AddTransition("shown", "out").If(preparation_animation::kMarkerOut).Duration(0.0f);
  controller->AddTransition("out", "shown").IfNot(preparation_animation::kMarkerOut).Duration(0.0f);
  return controller;
}

eng::GameObject* BuildMarker(eng::GameObject* root, NailShape shape, float length, float width) {
  eng::GameObject* marker = SalonProps::Part(root, "Marker", GuideMesh(shape, length, width),
                                             SalonProps::Glow(Rgb(255, 255, 255), Rgb(255, 150, 200)), {});
  marker->AddComponent<eng::Animator>()->SetController(MarkerController());
  return marker;
}

std::shared_ptr<eng::Prefab> BuildTemplate(NailShape shape, float length, float width) {
  const std::string name = std::string("FilingNail_") + ToString(shape);
  auto prefab = std::make_shared<eng::Prefab>(name);
  eng::GameObject* root = prefab->CreateRoot();
  auto* data = root->AddComponent<FilingNailData>();
  const FilingNailTuning tuning = FilingNails::Tuning(shape);
  data->total_filingPositions = tuning.passes;
  data->filingSpeed = tuning.filingSpeed;

  eng::GameObject* nail = root->CreateChild(filing_step::kNailMesh);
  data->skinnedMeshRenderer = nail->AddComponent<eng::SkinnedMeshRenderer>();
  data->skinnedMeshRenderer->SetSharedMesh(FilingNails::MakeMesh(shape, length, width));
  // The acrylic look until the level's powder colour arrives.
  data->skinnedMeshRenderer->SetSharedMaterial(SalonProps::Paint(Rgb(255, 226, 222), 0.55f));
  data->marker = BuildMarker(root, shape, length, width);

  // Along the sides a little outside the filed edge, and across the tip just beyond it; the file
  // stands on its edge against the nail, as a manicurist holds it.
  const float side = width * 0.5f * kFilingSideOut + kFileHalfThickness;
  const float up = -0.001f;
  data->startPosR = StrokePoint(root, "StartPosR", {side, length * 0.12f, up}, {0.0f, 1.0f, 0.0f});
  data->endPosR = StrokePoint(root, "EndPosR", {side * 0.9f, length * 0.78f, up}, {0.0f, 1.0f, 0.0f});
  data->startPosL = StrokePoint(root, "StartPosL", {-side, length * 0.12f, up}, {0.0f, 1.0f, 0.0f});
  data->endPosL = StrokePoint(root, "EndPosL", {-side * 0.9f, length * 0.78f, up}, {0.0f, 1.0f, 0.0f});
  data->startPosU = StrokePoint(root, "StartPosU", {-width * 0.35f, length * 1.02f + kFileHalfThickness, up}, {1.0f, 0.0f, 0.0f});
  data->endPosU = StrokePoint(root, "EndPosU", {width * 0.35f, length * 1.02f + kFileHalfThickness, up}, {1.0f, 0.0f, 0.0f});
  return prefab;
}

std::shared_ptr<eng::Material> FilerLook(Filing filer) {
  static const eng::Color kColors[] = {Rgb(172, 140, 232), Rgb(245, 150, 186), Rgb(110, 200, 180), Rgb(255, 196, 90),
                                       Rgb(120, 170, 240), Rgb(60, 60, 72),    Rgb(240, 110, 90),  Rgb(230, 214, 170)};
  // The colours are indexed by the enum's value, so the table must keep the enum's order and gain
  // an entry with each new file.
  auto look = SalonProps::Paint(kColors[static_cast<int>(filer)], 0.3f, filer == Filing::FilingH ? 0.6f : 0.0f);
  look->name = ToString(filer);
  return look;
}

}  // namespace

FilingNailTuning FilingNails::Tuning(NailShape shape) {
  switch (shape) {
    case NailShape::Oval: return {1, 2600.0f};
    case NailShape::Edge: return {2, 2800.0f};
    case NailShape::Lipstick: return {2, 3000.0f};
    case NailShape::Coffin: return {3, 3000.0f};
    case NailShape::Stiletto: return {3, 3200.0f};
    case NailShape::Mountain_Peak: return {3, 3400.0f};
    case NailShape::Stiletto_Square: return {3, 3600.0f};
  }
  // Reached just for a value outside the listed shapes, which is then filed in a single pass.
  return {1, 3000.0f};
}

std::shared_ptr<eng::Mesh> FilingNails::MakeMesh(NailShape shape, float length, float width) {
  const float curve = HandModel::kNailCurvature;
  // Whatever the target shape, the rough nail is an oval, 18% longer and wider than the filed one.
  auto rough = MakeNailMesh(NailShape::Oval, length * kRoughGrow, width * kRoughGrow, curve);
  auto filed = MakeNailMesh(shape, length, width, curve);
  rough->name = std::string("FilingNail_") + ToString(shape);
  const int passes = Tuning(shape).passes;
  const auto& from = rough->vertices();
  const auto& to = filed->vertices();
  const auto& fromN = rough->normals();
  const auto& toN = filed->normals();
  std::vector<eng::BlendShape> shapes(passes);
  for (int k = 0; k < passes; ++k) {
    shapes[k].name = "Pass" + std::to_string(k);
    shapes[k].deltaVertices.resize(from.size());
    shapes[k].deltaNormals.resize(from.size());
  }
  // Measured against the rough nail, since its vertices are the ones being sorted: on a 10 mm wide
  // nail its edge lies at 5.9 mm, which gives x = 1 and puts the whole move into the right side's
  // share.
  const float halfWidth = width * kRoughGrow * 0.5f, roughLength = length * kRoughGrow;
  // Vertices are paired by index, so MakeNailMesh must produce the same vertex order for both
  // shapes. The second bound stops the loop from reading past a shorter filed mesh.
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
    const std::vector<float> share = PassShares(passes, from[i].x / halfWidth, from[i].y / roughLength);
    for (int k = 0; k < passes; ++k) {
      shapes[k].deltaVertices[i] = (to[i] - from[i]) * share[k];
      shapes[k].deltaNormals[i] = (toN[i] - fromN[i]) * share[k];
    }
  }
  // Added in pass order, so a blend shape's index is its pass number. This comes after the loop
  // because the vertex and normal references above point into the rough mesh.
  for (auto& s : shapes) rough->AddBlendShape(std::move(s));
  return rough;
}

void FilingNails::Register(eng::Assets& assets, float length, float width) {
  for (NailShape shape : NailShapes::All()) {
    assets.RegisterLoader(std::string(FilingSystem::kNailTemplateFolder) + ToString(shape),
                          [shape, length, width] { return BuildTemplate(shape, length, width); });
  }
  // Counts through the enum's values, so the files have to be numbered from 0 without gaps, with
  // FilingH last.
  for (int i = 0; i <= static_cast<int>(Filing::FilingH); ++i) {
    const auto filer = static_cast<Filing>(i);
    assets.RegisterLoader(std::string(FilingSystem::kFilerMaterialFolder) + ToString(filer), [filer] { return FilerLook(filer); });
  }
}
