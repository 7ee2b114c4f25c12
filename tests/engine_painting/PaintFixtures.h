#pragma once
// Small meshes and a scene for the painting tests.
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace painttest {

// A strip bent round the y axis: a slice of a cylinder of radius `radius` centred on (0, 0, radius),
// so its middle touches z = 0 and it faces -z there. u runs along the arc, v up y (height 1).
inline std::shared_ptr<eng::Mesh> CurvedStrip(float radius = 1.0f, float halfAngle = 1.0f, int segments = 32) {
  std::vector<glm::vec3> pos, nrm;
  std::vector<glm::vec2> uv;
  std::vector<std::uint32_t> tri;
  for (int i = 0; i <= segments; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float a = -halfAngle + 2.0f * halfAngle * u;
    const glm::vec3 onArc(radius * std::sin(a), 0.0f, radius - radius * std::cos(a));
    const glm::vec3 n = glm::normalize(glm::vec3(onArc.x, 0.0f, onArc.z - radius));
    for (int k = 0; k < 2; ++k) {
      pos.push_back(onArc + glm::vec3(0.0f, k == 0 ? -0.5f : 0.5f, 0.0f));
      nrm.push_back(n);
      uv.push_back({u, k == 0 ? 0.0f : 1.0f});
    }
  }
  for (int i = 0; i < segments; ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    tri.insert(tri.end(), {a, b, c, b, d, c});
  }
  auto mesh = std::make_shared<eng::Mesh>("strip");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tri);
  mesh->RecalculateBounds();
  return mesh;
}

// Two 1 x 1 squares a hair apart, back to back: the front (z = 0, facing -z) uses the left half
// of the texture, the back (z = gap, facing +z) the right half. A thin nail in miniature.
inline std::shared_ptr<eng::Mesh> Sandwich(float gap = 0.01f) {
  std::vector<glm::vec3> pos = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0},
                                {-0.5f, -0.5f, gap}, {0.5f, -0.5f, gap}, {0.5f, 0.5f, gap}, {-0.5f, 0.5f, gap}};
  std::vector<glm::vec3> nrm = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  std::vector<glm::vec2> uv = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0, 1}, {1, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}};
  auto mesh = std::make_shared<eng::Mesh>("sandwich");
  mesh->SetVertices(pos);
  mesh->SetNormals(nrm);
  mesh->SetUVs(uv);
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7});
  mesh->RecalculateBounds();
  return mesh;
}

inline eng::RuntimeSettings QuietSettings() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// A runtime with a camera at (0, 0, -5) looking along +z.
class PaintScene {
 public:
  PaintScene() : rt(QuietSettings()) {
    auto* cam = rt.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -5};
    camera = cam->AddComponent<eng::Camera>();
  }

  // An object drawing mesh with a fresh material, a paint texture of `size` and a paintable mesh.
  eng::GameObject* Paintable(const char* name, std::shared_ptr<eng::Mesh> mesh, int size) {
    auto* obj = rt.scene().CreateObject(name);
    obj->AddComponent<eng::MeshRenderer>(std::move(mesh), std::make_shared<eng::Material>("Standard"));
    auto* tex = obj->AddComponent<eng::PaintableTexture>();
    tex->SetSize(size, size);
    tex->Activate();
    obj->AddComponent<eng::PaintableMesh>();
    return obj;
  }

  eng::Runtime rt;
  eng::Camera* camera;
};

inline float AlphaAtUv(const eng::Texture& t, glm::vec2 uv) {
  const int x = std::min(static_cast<int>(uv.x * t.width()), t.width() - 1);
  const int y = std::min(static_cast<int>(uv.y * t.height()), t.height() - 1);
  return t.GetPixel(x, y).a;
}

}  // namespace painttest
