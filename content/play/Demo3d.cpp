/*
 * Builds a small showpiece scene in code: a dotted nail over a pedestal, in front of a two-tone
 * backdrop with a soft glow, among drifting sparkles. BuildDemo3d sets the ambient light, camera
 * and key light, then lets one helper per prop hang its objects under the root. After that only
 * the nail is driven from here: DemoNailTurn moves its pivot each frame and fades in the dots
 * through a material it shares with the renderer.
 */
#include "content/play/Demo3d.h"

#include <cmath>

#include "content/hand/NailPlateBuilder.h"
#include "content/shaders/GameShaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderLibrary.h"

namespace {

using eng::Color;
using eng::mathf::Rgb;

// Rocks the nail from side to side with a slow bob, so its gloss catches the light.
class DemoNailTurn : public eng::ComponentOf<DemoNailTurn> {
 public:
  // May be null, which leaves the dots alone. Update drives its _Amount downwards: 1 until 0.3 s,
  // 0.5 at 1.1 s, and 0 from 1.9 s on.
  std::shared_ptr<eng::Material> colorLayer;

  void Update() override {
    t_ += time().deltaTime;
    // The four sines run at different rates, so the whole pose repeats only after about 126
    // seconds and the motion does not look like a loop.
    const float yaw = 38.0f * std::sin(t_ * 0.55f);
    const float pitch = -12.0f + 4.0f * std::sin(t_ * 0.8f);
    transform().SetLocalEulerAngles({pitch, yaw, 6.0f * std::sin(t_ * 0.4f)});
    // Replaces the height AddNail gave the pivot, so the 0.78 here and there must change together
    // or the nail jumps on the first update.
    transform().localPosition.y = 0.78f + 0.03f * std::sin(t_ * 1.3f);
    // The polka dots brush in over the first seconds.
    if (colorLayer) colorLayer->SetFloat("_Amount", eng::mathf::Clamp01(1.0f - (t_ - 0.3f) / 1.6f));
  }

 private:
  float t_ = 0.0f;
};

std::shared_ptr<eng::Texture> PolkaDots() {
  const int n = 256;
  auto tex = std::make_shared<eng::Texture>(n, n, Color(1, 1, 1, 0));
  // The dots are tiled more than once across the nail, and the shifted rows have dots cut in half
  // by the texture's left and right edges; repeating joins the halves.
  tex->wrap = eng::Texture::Wrap::Repeat;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Staggered rows of dots.
      float u = x / 64.0f, v = y / 64.0f;
      float row = std::floor(v);
      // Odd rows slide by half a cell of 64 texels. The texture holds four rows, an even number,
      // so the stagger carries on across the top and bottom seam.
      float cu = u + (static_cast<int>(row) % 2 ? 0.5f : 0.0f);
      float dx = cu - std::floor(cu) - 0.5f, dy = v - row - 0.5f;
      float d = std::sqrt(dx * dx + dy * dy);
      // Solid up to 0.24 cells from the dot's centre and clear from 0.27, a soft edge about two
      // texels wide.
      float a = eng::mathf::Clamp01((0.27f - d) / 0.03f);
      tex->SetPixel(x, y, Color(1, 1, 1, a));
    }
  }
  tex->MarkChanged();
  return tex;
}

std::shared_ptr<eng::Texture> SoftGlow() {
  const int n = 128;
  auto tex = std::make_shared<eng::Texture>(n, n, Color(1, 1, 1, 0));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float a = eng::mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
      // Squaring makes the glow fall off faster: halfway to the rim the alpha is 0.25 instead of
      // 0.5. The corners lie beyond the rim and are clamped to 0.
      tex->SetPixel(x, y, Color(1, 1, 1, a * a));
    }
  }
  tex->MarkChanged();
  return tex;
}

void AddBackdrop(eng::GameObject* root) {
  auto quad = eng::MeshBuilder::Quad(9.0f, 14.0f);
  // Lavender above, peach below.
  std::vector<Color> colors;
  // One colour per vertex, in the mesh's own vertex order; a vertex at height 0 counts as lower.
  for (const auto& v : quad->vertices()) colors.push_back(v.y > 0 ? Rgb(222, 208, 250) : Rgb(255, 218, 212));
  quad->SetColors(std::move(colors));
  auto* backdrop = root->CreateChild("Backdrop");
  backdrop->transform().localPosition = {0.0f, 0.8f, 3.5f};
  backdrop->AddComponent<eng::MeshRenderer>(quad, std::make_shared<eng::Material>(std::string(eng::shaders::kUnlitColor)));

  auto glowMat = std::make_shared<eng::Material>(std::string(eng::shaders::kUnlitTransparent));
  glowMat->SetMainTexture(SoftGlow());
  glowMat->SetMainColor(Color(1.0f, 0.97f, 0.93f, 0.75f));
  auto* glow = root->CreateChild("Glow");
  // The camera looks along +z, so a smaller z than the backdrop's 3.5 puts the glow in front of
  // it.
  glow->transform().localPosition = {0.0f, 0.85f, 3.2f};
  glow->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(5.0f, 5.0f), glowMat);
}

void AddPedestal(eng::GameObject* root) {
  auto mat = std::make_shared<eng::Material>(std::string(eng::shaders::kStandard));
  mat->SetMainColor(Rgb(206, 184, 236));
  mat->SetFloat("_Glossiness", 0.3f);
  auto* pedestal = root->CreateChild("Pedestal");
  pedestal->transform().localPosition = {0.0f, -0.25f, 0.3f};
  pedestal->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Cylinder(1.1f, 0.3f, 64), mat);
}

void AddNail(eng::GameObject* root) {
  auto* pivot = root->CreateChild("DemoNail");
  pivot->transform().localPosition = {0.0f, 0.78f, 0.0f};
  auto* turn = pivot->AddComponent<DemoNailTurn>();

  NailShapeParams shape;
  shape.width = 0.92f;
  shape.length = 1.55f;
  shape.arch = 0.2f;
  auto* nail = pivot->CreateChild("NailModel");
  // Lowered by half its length, 0.775 here, so that the pivot turns the nail about its middle and
  // not about its end.
  nail->transform().localPosition = {0.0f, -shape.length * 0.5f, 0.0f};

  auto base = std::make_shared<eng::Material>(std::string(eng::shaders::kStandard));
  base->name = "NailBase";
  base->SetMainColor(Rgb(246, 104, 138));
  base->SetFloat("_Glossiness", 0.93f);
  base->SetFloat("_Metallic", 0.05f);

  auto dots = MakeGameMaterial(game_shaders::kNailColorLayer);
  dots->name = "NailDots";
  dots->SetMainColor(Rgb(255, 250, 240));
  dots->SetTexture("_StencilAlpha", PolkaDots());
  dots->SetTextureScale("_StencilAlpha", {1.3f, 1.9f});
  // The same value Update sets during the first 0.3 s, so the fade starts without a jump.
  dots->SetFloat("_Amount", 1.0f);
  dots->SetFloat("_Smoothness", 0.9f);
  // The renderer below is given this same material object, which is how the turn's changes reach
  // the nail.
  turn->colorLayer = dots;

  auto* renderer = nail->AddComponent<eng::MeshRenderer>();
  renderer->mesh = NailPlateBuilder::Build(shape);
  renderer->SetSharedMaterials({base, dots});
}

void AddSparkles(eng::GameObject* root) {
  auto* obj = root->CreateChild("Sparkles");
  obj->transform().localPosition = {0.0f, 0.8f, -0.1f};
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 1.1f;
  ps->startSpeed = {0.05f, 0.25f};
  ps->startLifetime = {1.2f, 2.2f};
  ps->startSize = {0.05f, 0.11f};
  ps->startColor = Rgb(255, 255, 255, 220);
  ps->startColorMax = Rgb(255, 226, 160, 220);
  ps->randomBetweenColors = true;
  // With lifetimes averaging 1.7 s, about 15 sparkles are alive at a time.
  ps->rateOverTime = 9.0f;
  ps->endSizeFactor = 0.3f;
  ps->gravityModifier = -0.01f;
  ps->additive = true;
  ps->randomSeed = 42;
}

}  // namespace

eng::GameObject* BuildDemo3d(eng::Scene& scene) {
  eng::GameObject* root = scene.CreateObject("Demo3d");
  // The ambient settings do not belong to the root object: removing the root leaves them as set
  // here.
  auto& settings = eng::RenderSettings::Current();
  settings.ambientMode = eng::AmbientMode::Trilight;
  settings.ambientSkyColor = Rgb(176, 168, 170);
  settings.ambientEquatorColor = Rgb(150, 136, 160);
  settings.ambientGroundColor = Rgb(140, 118, 116);

  auto* cameraObj = root->CreateChild("Main Camera");
  cameraObj->tag = "MainCamera";
  cameraObj->transform().localPosition = {0.0f, 1.6f, -6.8f};
  // Aims from the current position, so the position has to be set first.
  cameraObj->transform().LookAt({0.0f, 0.55f, 0.0f});
  auto* camera = cameraObj->AddComponent<eng::Camera>();
  camera->fieldOfView = 38.0f;
  camera->backgroundColor = Rgb(250, 222, 228);

  auto* lightObj = root->CreateChild("Key Light");
  lightObj->transform().SetLocalEulerAngles({32.0f, 22.0f, 0.0f});
  auto* light = lightObj->AddComponent<eng::Light>();
  light->color = Rgb(255, 246, 236);
  light->intensity = 0.75f;

  AddBackdrop(root);
  AddPedestal(root);
  AddNail(root);
  AddSparkles(root);
  return root;
}
