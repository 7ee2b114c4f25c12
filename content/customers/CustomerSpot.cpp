#include "content/customers/CustomerSpot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/customers/CustomerAnimations.h"
#include "content/customers/CustomerTemplates.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonTextures.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/Texture.h"
#include "hub/CharacterHandler.h"
#include "hub/CustomerDoor.h"

namespace {

using eng::mathf::Rgb;

// Where the confetti bursts from: behind the chair, shooting up over the cheering customer.
const glm::vec3 kConfettiAt(0.55f, 1.25f, 2.05f);

// The prefab keeps the template's object tree alive; its root is the customer BuildCustomer
// made in the prefab's store.
class CustomerPrefab : public eng::Prefab {
 public:
  using eng::Prefab::Prefab;
  // Borrowed from the prefab's store, so it is valid as long as the prefab lives.
  eng::GameObject* customer = nullptr;
};

// A paper strip, twice as long as it is wide, with softened edges; particles spin it round.
std::shared_ptr<eng::Texture> ConfettiStrip() {
  constexpr int kSize = 32;
  auto tex = std::make_shared<eng::Texture>(kSize, kSize, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // u and v are distances from the centre lines, 0 in the middle and nearly 1 at the border of
      // the texture.
      const float u = std::abs((x + 0.5f) / kSize * 2.0f - 1.0f), v = std::abs((y + 0.5f) / kSize * 2.0f - 1.0f);
      // Distance in pixels to the nearest edge of the strip, negative outside it. Adding 0.5 below
      // turns it into a one-pixel soft border: at x = 28 in the middle rows u is about 0.78, the
      // distance 0.3 and the alpha 0.8, while at x = 29 the alpha is 0.
      const float edge = std::min((0.8f - u) * kSize * 0.5f, (0.4f - v) * kSize * 0.5f);
      tex->SetPixel(x, y, eng::Color(1.0f, 1.0f, 1.0f, std::clamp(edge + 0.5f, 0.0f, 1.0f)));
    }
  }
  return tex;
}

void ConfettiFountain(eng::GameObject* parent, const char* name, eng::Color a, eng::Color b, float tilt,
                      bool stars) {
  auto* obj = parent->CreateChild(name);
  // The cone opens along +z: point it up, leaning a little to one side.
  obj->transform().SetLocalEulerAngles({-90.0f + tilt, 0.0f, 0.0f});
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = false;
  ps->duration = 3.0f;
  // With no steady rate, the bursts below are what feeds the fountain.
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 70, 1, 0.1f}, {0.7f, 45, 1, 0.1f}, {1.4f, 35, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Cone;
  ps->shapeAngle = 38.0f;
  ps->shapeRadius = 0.15f;
  ps->startSpeed = {2.2f, 3.6f};
  ps->startLifetime = {1.8f, 2.6f};
  // Stars are drawn a little larger than the paper strips.
  ps->startSize = stars ? glm::vec2{0.1f, 0.16f} : glm::vec2{0.08f, 0.12f};
  ps->startRotation = {0.0f, 360.0f};
  ps->startColor = a;
  ps->startColorMax = b;
  ps->randomBetweenColors = true;
  ps->gravityModifier = 0.22f;
  ps->drag = 0.9f;
  ps->endSizeFactor = 0.7f;
  ps->maxParticles = 400;
  ps->texture = stars ? SalonTextures::Sparkle() : ConfettiStrip();
}

eng::GameObject* BuildConfetti(eng::GameObject* spot) {
  auto* confetti = spot->CreateChild("HappyConfetti");
  confetti->transform().localPosition = kConfettiAt;
  ConfettiFountain(confetti, "Pink", Rgb(255, 120, 170), Rgb(255, 214, 90), 14.0f, false);
  ConfettiFountain(confetti, "Blue", Rgb(110, 200, 255), Rgb(150, 236, 190), -14.0f, false);
  ConfettiFountain(confetti, "Stars", Rgb(255, 255, 255), Rgb(255, 226, 150), 0.0f, true);
  // Starts inactive so that the fountains, which have playOnAwake set, don't go off while the hub
  // is being built.
  confetti->SetActive(false);
  return confetti;
}

// The salon door's leaf on a hinge at its left edge, swinging open for the customers, with the
// bright daylight of the street behind it (in front of the wall's panelling, shown only while
// the door is open).
void HangDoor(eng::GameObject* parent, eng::GameObject* spot) {
  eng::Transform* door = parent->transform().FindDeep("Door");
  if (!door) {
    eng::Debug::LogWarning("CustomerSpot: no salon door found; customers walk in without it opening");
    return;
  }
  constexpr float kHalfLeaf = 0.51f;
  auto* doorway = door->gameObject()->CreateChild("Doorway");
  SalonProps::Part(doorway, "Daylight", eng::MeshBuilder::Quad(2.0f * kHalfLeaf, 1.9f),
                   SalonProps::Glow(Rgb(238, 247, 255), Rgb(205, 222, 236)), {0.0f, 1.27f, -0.062f});
  SalonProps::Part(doorway, "Street", eng::MeshBuilder::Quad(2.0f * kHalfLeaf, 0.32f),
                   SalonProps::Glow(Rgb(214, 208, 200), Rgb(150, 144, 138)), {0.0f, 0.16f, -0.062f});
  auto* leaf = door->gameObject()->CreateChild("DoorLeaf");
  leaf->transform().localPosition = {-kHalfLeaf, 0.0f, 0.0f};
  const std::vector<eng::Transform*> parts = door->children();
  for (eng::Transform* part : parts) {
    const std::string& name = part->gameObject()->name();
    if (name == "Jamb" || name == "Header" || name == "Mat" || name == "Doorway" || name == "DoorLeaf") continue;
    part->SetParent(&leaf->transform(), true);
  }
  doorway->SetActive(false);
  // The leaf's parts only ever swing with it.
  eng::StaticBatching::Combine(*leaf);
  auto* swing = leaf->AddComponent<CustomerDoor>();
  swing->customers = &spot->transform();
  swing->doorway = doorway;
}

}  // namespace

eng::GameObject* CustomerTemplate(eng::Runtime& runtime, bool vip) {
  eng::Assets& assets = runtime.assets();
  // If either path is missing both templates are built, so that the pair shares one controller.
  if (!assets.Exists(kCustomerPrefabPath) || !assets.Exists(kVipCustomerPrefabPath)) {
    // Both templates play the same animations.
    auto controller = BuildCustomerController(SalonCustomerPath());
    for (bool special : {false, true}) {
      const char* path = special ? kVipCustomerPrefabPath : kCustomerPrefabPath;
      auto prefab = std::make_shared<CustomerPrefab>(path);
      prefab->customer = BuildCustomerTemplate(prefab->store(), special, controller);
      assets.Register(path, prefab);
    }
  }
  auto prefab = assets.Load<CustomerPrefab>(vip ? kVipCustomerPrefabPath : kCustomerPrefabPath);
  // Null when the load fails, and the handler is then given a null template.
  return prefab ? prefab->customer : nullptr;
}

CharacterHandler* BuildCustomerSpot(eng::GameObject* parent, CameraManager* cameraManager) {
  auto* spot = parent->CreateChild("CustomerSpot");
  auto* handler = spot->AddComponent<CharacterHandler>();
  eng::Runtime& rt = eng::Runtime::Current();
  // On the first run this call builds both templates, and the next line finds the VIP one
  // registered.
  handler->pf_character = CustomerTemplate(rt, false);
  handler->pf_vipCharacter = CustomerTemplate(rt, true);
  handler->cameraManager = cameraManager;
  handler->happyConfetti = BuildConfetti(spot);
  HangDoor(parent, spot);
  return handler;
}
