#include "content/preparation/powdering/PowderingAssets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/hand/NailShapes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "preparation/ManipulateNailBlob.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PowderingOutlineView.h"
#include "preparation/PreparationNames.h"
#include "progress/Config.h"

namespace powdering_assets {
namespace {

using eng::AnimationCurve;
using eng::Color;

// How the bead and the halfway shape sit inside the finished nail (nail units).
struct KeyLook {
  float spread;  // share of the nail's outline the shape covers
  float dome;    // extra height of its top at the centre
};
constexpr KeyLook kBead{0.3f, 0.16f};
constexpr KeyLook kHalfway{0.68f, 0.07f};
constexpr float kBeadCentre = 0.42f;      // along the nail, where the bead is laid
constexpr float kAcrylicLift = 0.018f;    // the acrylic lies on top of the natural nail
constexpr float kAcrylicGrow = 1.04f;     // and reaches a hair past its edge
constexpr float kCurvature = 0.5f;        // like the hand's nails
// The brush probes every second row and column of the blob's upper side: a quarter of its
// triangles, a hair's difference in height (the surface is smooth).
constexpr int kProbeGridStep = 2;

// The finished acrylic in the blob's frame: the nail plate turned so y is up, z along the nail.
std::shared_ptr<eng::Mesh> FinishedNail(NailShape shape) {
  auto plate = MakeNailMesh(shape, kAcrylicGrow, kNailAspect * kAcrylicGrow, kCurvature);
  auto mesh = std::make_shared<eng::Mesh>(*plate);
  std::vector<glm::vec3> v = plate->vertices();
  for (auto& p : v) p = {p.x, -p.z + kAcrylicLift, p.y - (kAcrylicGrow - 1.0f) * 0.5f};
  mesh->SetVertices(std::move(v));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// A smaller, domed copy of the finished nail gathered round the bead's centre.
std::shared_ptr<eng::Mesh> Gathered(const eng::Mesh& nail, KeyLook look) {
  auto mesh = std::make_shared<eng::Mesh>(nail);
  std::vector<glm::vec3> v = nail.vertices();
  const auto& n = nail.normals();
  for (size_t i = 0; i < v.size(); ++i) {
    const glm::vec3 p = v[i];
    const float rx = p.x / (kNailAspect * 0.5f);
    const float rz = (p.z - kBeadCentre) / 0.55f;
    const float r2 = std::min(1.0f, rx * rx + rz * rz);
    const bool top = n[i].y > 0.2f;
    const float dome = top ? look.dome * (1.0f - r2) : 0.0f;
    v[i] = {p.x * look.spread, kAcrylicLift + (p.y - kAcrylicLift) * look.spread + dome,
            kBeadCentre + (p.z - kBeadCentre) * look.spread};
  }
  mesh->SetVertices(std::move(v));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// A flat ribbon along the nail's outline, a little outside the nail.
std::shared_ptr<eng::Mesh> OutlineRibbon(NailShape shape) {
  const auto outline = NailShapes::Outline(shape, 1.08f, kNailAspect * 1.08f, 48);
  constexpr float kHalfWidth = 0.012f;
  std::vector<glm::vec3> v;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tris;
  const int count = static_cast<int>(outline.size());
  for (int i = 0; i < count; ++i) {
    const glm::vec2 a = outline[(i + count - 1) % count];
    const glm::vec2 b = outline[(i + 1) % count];
    glm::vec2 dir = b - a;
    const float len = glm::length(dir);
    dir = len > 0.0f ? dir / len : glm::vec2(1.0f, 0.0f);
    const glm::vec2 side(-dir.y, dir.x);
    const glm::vec2 p = outline[i] - glm::vec2(0.0f, 0.04f);
    for (float s : {-1.0f, 1.0f}) {
      const glm::vec2 q = p + side * (s * kHalfWidth);
      v.push_back({q.x, 0.03f, q.y});
      normals.push_back({0.0f, 1.0f, 0.0f});
      uv.push_back({s < 0.0f ? 0.0f : 1.0f, static_cast<float>(i) / count});
    }
    const auto i0 = static_cast<std::uint32_t>(2 * i);
    const auto i1 = static_cast<std::uint32_t>(2 * ((i + 1) % count));
    for (std::uint32_t t : {i0, i1, i0 + 1, i0 + 1, i1, i1 + 1}) tris.push_back(t);
    for (std::uint32_t t : {i0, i0 + 1, i1, i0 + 1, i1 + 1, i1}) tris.push_back(t);  // seen from either side
  }
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(std::move(tris));
  mesh->RecalculateBounds();
  return mesh;
}

// The finished nail's upper side at every `every`-th row and column of its grid, as triangles over
// the blob's vertices: what the brush probes. The drawn blob keeps its full grid.
// The vertices of the nail's upper side: of the separate pieces of its mesh (upper side, underside,
// rim), the one that lies highest.
std::vector<std::uint32_t> UpperSide(const eng::Mesh& nail) {
  const auto& v = nail.vertices();
  std::vector<std::uint32_t> root(v.size());
  for (std::uint32_t i = 0; i < root.size(); ++i) root[i] = i;
  const auto find = [&](std::uint32_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  for (int sub = 0; sub < nail.subMeshCount(); ++sub) {
    const auto& tris = nail.GetTriangles(sub);
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      if (tris[t] >= v.size() || tris[t + 1] >= v.size() || tris[t + 2] >= v.size()) continue;
      root[find(tris[t + 1])] = find(tris[t]);
      root[find(tris[t + 2])] = find(tris[t]);
    }
  }
  std::vector<double> height(v.size(), 0.0);
  std::vector<int> size(v.size(), 0);
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    height[find(i)] += v[i].y;
    ++size[find(i)];
  }
  std::uint32_t best = 0;
  double bestMean = -1e30;
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    if (size[i] > 2 && height[i] / size[i] > bestMean) {
      bestMean = height[i] / size[i];
      best = i;
    }
  }
  std::vector<std::uint32_t> top;
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    if (find(i) == best) top.push_back(i);
  }
  return top;
}

// The finished nail's upper side at every `every`-th row and column of its grid, as triangles over
// the blob's vertices: what the brush probes. The drawn blob keeps its full grid.
std::vector<std::uint32_t> ProbeSurface(const eng::Mesh& nail, int every) {
  const auto& uv = nail.uv();
  const auto& v = nail.vertices();
  std::vector<std::uint32_t> top = uv.size() == v.size() ? UpperSide(nail) : std::vector<std::uint32_t>{};
  // Rows share their distance along the nail (uv.y); across a row the vertices run by uv.x.
  std::sort(top.begin(), top.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (std::abs(uv[a].y - uv[b].y) > 1e-5f) return uv[a].y < uv[b].y;
    return uv[a].x < uv[b].x;
  });
  std::vector<std::vector<std::uint32_t>> rows;
  for (std::uint32_t i : top) {
    if (rows.empty() || std::abs(uv[rows.back().front()].y - uv[i].y) > 1e-5f) rows.emplace_back();
    rows.back().push_back(i);
  }
  const auto picks = [every](int count) {
    std::vector<int> out;
    for (int k = 0; k < count; k += every) out.push_back(k);
    if (!out.empty() && out.back() != count - 1) out.push_back(count - 1);
    return out;
  };
  const bool grid = rows.size() >= 2 && std::all_of(rows.begin(), rows.end(), [&](const auto& r) {
    return r.size() == rows.front().size() && r.size() >= 2;
  });
  std::vector<std::uint32_t> tris;
  if (!grid) {
    eng::Debug::LogWarning("Powdering blob: its upper side is not a grid; the brush probes the whole blob");
    return tris;
  }
  const std::vector<int> rowPicks = picks(static_cast<int>(rows.size()));
  const std::vector<int> colPicks = picks(static_cast<int>(rows.front().size()));
  const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Front faces up, like the nail's own.
    if (glm::cross(v[b] - v[a], v[c] - v[a]).y < 0.0f) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  };
  for (size_t r = 0; r + 1 < rowPicks.size(); ++r) {
    const auto& near = rows[rowPicks[r]];
    const auto& far = rows[rowPicks[r + 1]];
    for (size_t c = 0; c + 1 < colPicks.size(); ++c) {
      const std::uint32_t a = near[colPicks[c]], b = near[colPicks[c + 1]];
      const std::uint32_t d = far[colPicks[c]], e = far[colPicks[c + 1]];
      add(a, b, e);
      add(a, e, d);
    }
  }
  return tris;
}

Color Hex(std::string_view hex) { return eng::mathf::ColorFromHex(hex).value_or(Color(1.0f)); }

bool Sparkles(Powder powder) {
  return powder == Powder::Copper_Glitter || powder == Powder::Diamond_Black || powder == Powder::Astral_Pink ||
         powder == Powder::Beach_Vibe;
}

// Cuticle-to-tip gradient of the powder's two colours, with sparkle for the glitter powders.
std::shared_ptr<eng::Texture> PowderTexture(Powder powder) {
  const auto [topHex, bottomHex] = Config::ReturnPowderHexColors(powder);
  const Color top = Hex(topHex);
  const Color bottom = Hex(bottomHex);
  constexpr int kSize = 64;
  auto texture = std::make_shared<eng::Texture>(kSize, kSize);
  std::uint32_t seed = 2166136261u ^ static_cast<std::uint32_t>(powder);
  for (int y = 0; y < kSize; ++y) {
    const float t = eng::mathf::SmoothStep(0.0f, 1.0f, static_cast<float>(y) / (kSize - 1));
    for (int x = 0; x < kSize; ++x) {
      Color c = eng::mathf::Lerp(bottom, top, t);
      seed = seed * 1664525u + 1013904223u;
      if (Sparkles(powder) && (seed >> 24) < 22) c = eng::mathf::Lerp(c, Color(1.0f, 0.97f, 0.88f, 1.0f), 0.75f);
      c.a = 1.0f;
      texture->SetPixel(x, y, c);
    }
  }
  texture->wrap = eng::Texture::Wrap::Clamp;
  return texture;
}

void AddBlob(eng::Assets& assets, NailShape shape) {
  const std::string path = std::string(PowderStepHandler::kPowderPath) + ToString(shape);
  auto prefab = std::make_shared<eng::Prefab>(path);
  eng::GameObject* root = prefab->CreateRoot();
  root->SetName(std::string("Powder") + NailShapes::ModelName(shape));
  root->layer = kNailLayerIndex;
  auto keys = BlobKeyShapes(shape);
  root->AddComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(*keys.front()), PowderMaterial(Powder::Peach, false));
  root->AddComponent<eng::MeshCollider>(keys.front());
  auto* blob = root->AddComponent<ManipulateNailBlob>();
  blob->audioClip = eng::Runtime::Current().assets().Load<eng::AudioClip>("Sounds/Shaping");
  blob->_probeTriangles = ProbeSurface(*keys.back(), kProbeGridStep);
  blob->_interpolatedMeshes = std::move(keys);
  // Tuned so a person's quick sweeps shape a nail in a few seconds and only a fling (a few
  // millimetres a frame) makes the wet acrylic flow back for a moment: the push grows with the
  // brush's travel (strength x ratio per metre) and the flow back starts at 0.3 / ratio metres a
  // frame. Distances are world metres; the brush covers a third of the nail's width.
  blob->_radius = 0.005f;
  blob->_strength = 1600.0f;
  blob->_falloffCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  blob->_horizontalStrength = 1.0f;
  blob->_verticalStrength = 1.0f;
  blob->_horizontalFlow = 0.0015f;
  blob->_verticalFlow = 0.001f;
  blob->_perlinPowerPerDistance = AnimationCurve({{0.0f, 0.0f}, {0.35f, 0.25f}, {1.0f, 0.0f}});
  blob->_progressWaveCurve = AnimationCurve({{0.0f, 0.0f}, {0.5f, 0.12f}, {1.0f, 0.0f}});
  blob->_distanceToPowerRatio = 200.0f;
  // It finishes itself as fast as before the stronger push.
  blob->_autocompleteSpeed = 0.15f;
  blob->_retractionForceToDistance = AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 0.4f);
  assets.Register(path, prefab);
}

void AddOutline(eng::Assets& assets, NailShape shape) {
  const std::string path = std::string(PowderStepHandler::kOutlinePath) + ToString(shape);
  auto prefab = std::make_shared<eng::Prefab>(path);
  eng::GameObject* root = prefab->CreateRoot();
  root->SetName(powdering_step::Outline(NailShapes::ModelName(shape)));
  auto look = std::make_shared<eng::Material>("Outline/Pulse");
  look->SetColor("_Color", eng::mathf::Rgb(255, 255, 255, 230));
  root->AddComponent<eng::MeshRenderer>(OutlineRibbon(shape), look);
  root->AddComponent<PowderingOutlineView>();
  assets.Register(path, prefab);
}

Color StickerColor(int index) {
  static const Color kColors[] = {eng::mathf::Rgb(255, 150, 190), eng::mathf::Rgb(150, 210, 255),
                                  eng::mathf::Rgb(255, 214, 110), eng::mathf::Rgb(170, 230, 170),
                                  eng::mathf::Rgb(200, 160, 240), eng::mathf::Rgb(255, 170, 130),
                                  eng::mathf::Rgb(120, 220, 210), eng::mathf::Rgb(240, 120, 140),
                                  eng::mathf::Rgb(230, 230, 240)};
  return kColors[index % 9];
}

}  // namespace

std::vector<std::shared_ptr<eng::Mesh>> BlobKeyShapes(NailShape shape) {
  auto nail = FinishedNail(shape);
  return {Gathered(*nail, kBead), Gathered(*nail, kHalfway), nail};
}

std::shared_ptr<eng::Material> PowderMaterial(Powder powder, bool glow) {
  auto material = std::make_shared<eng::Material>("Standard");
  material->SetTexture("_MainTex", PowderTexture(powder));
  material->SetFloat("_Glossiness", 0.82f);
  material->SetFloat("_Metallic", Sparkles(powder) ? 0.25f : 0.0f);
  if (glow) {
    const auto [topHex, bottomHex] = Config::ReturnPowderHexColors(powder);
    material->EnableKeyword("_EMISSION");
    material->SetColor("_EmissionColor", Hex(topHex) * 0.55f + Color(0.15f, 0.15f, 0.15f, 0.0f));
  }
  return material;
}

void RegisterPowderingAssets(eng::Assets& assets) {
  eng::LayerMask::Define(kNailLayerIndex, ManipulateNailBlob::kNailLayer);
  for (NailShape shape : NailShapes::All()) {
    AddBlob(assets, shape);
    AddOutline(assets, shape);
  }
  for (int i = 0; i < POWDER_COUNT; ++i) {
    const auto powder = static_cast<Powder>(i);
    assets.RegisterLoader(std::string(PowderStepHandler::kPowderColorPath) + ToString(powder),
                          [powder] { return PowderMaterial(powder, false); });
    assets.RegisterLoader(std::string(PowderStepHandler::kGlowColorPath) + ToString(powder),
                          [powder] { return PowderMaterial(powder, true); });
  }
  for (int i = 0; i < STICKER_COUNT; ++i) {
    assets.RegisterLoader(std::string(PowderStepHandler::kStickerMatsPath) + ToString(static_cast<Sticker>(i)), [i] {
      auto material = std::make_shared<eng::Material>("Standard");
      material->SetColor("_Color", StickerColor(i));
      material->SetFloat("_Glossiness", 0.6f);
      return material;
    });
  }
}

}  // namespace powdering_assets
