#include "content/customers/CustomerSpot.h"

#include <memory>

#include "content/customers/CustomerAnimations.h"
#include "content/customers/CustomerTemplates.h"
#include "content/salon/SalonTextures.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "hub/CharacterHandler.h"

namespace {

using eng::mathf::Rgb;

// Where the confetti bursts from: behind the chair, shooting up over the cheering customer.
const glm::vec3 kConfettiAt(0.55f, 1.25f, 2.05f);

// The prefab keeps the template's object tree alive; its root is the customer BuildCustomer
// made in the prefab's store.
class CustomerPrefab : public eng::Prefab {
 public:
  using eng::Prefab::Prefab;
  eng::GameObject* customer = nullptr;
};

void ConfettiFountain(eng::GameObject* parent, const char* name, eng::Color a, eng::Color b, float tilt,
                      bool stars) {
  auto* obj = parent->CreateChild(name);
  // The cone opens along +z: point it up, leaning a little to one side.
  obj->transform().SetLocalEulerAngles({-90.0f + tilt, 0.0f, 0.0f});
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = false;
  ps->duration = 3.0f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 70, 1, 0.1f}, {0.7f, 45, 1, 0.1f}, {1.4f, 35, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Cone;
  ps->shapeAngle = 38.0f;
  ps->shapeRadius = 0.15f;
  ps->startSpeed = {2.2f, 3.6f};
  ps->startLifetime = {1.8f, 2.6f};
  ps->startSize = stars ? glm::vec2{0.07f, 0.12f} : glm::vec2{0.045f, 0.075f};
  ps->startRotation = {0.0f, 360.0f};
  ps->startColor = a;
  ps->startColorMax = b;
  ps->randomBetweenColors = true;
  ps->gravityModifier = 0.22f;
  ps->drag = 0.9f;
  ps->endSizeFactor = 0.7f;
  ps->maxParticles = 400;
  if (stars) ps->texture = SalonTextures::Sparkle();
}

eng::GameObject* BuildConfetti(eng::GameObject* spot) {
  auto* confetti = spot->CreateChild("HappyConfetti");
  confetti->transform().localPosition = kConfettiAt;
  ConfettiFountain(confetti, "Pink", Rgb(255, 120, 170), Rgb(255, 214, 90), 14.0f, false);
  ConfettiFountain(confetti, "Blue", Rgb(110, 200, 255), Rgb(150, 236, 190), -14.0f, false);
  ConfettiFountain(confetti, "Stars", Rgb(255, 255, 255), Rgb(255, 226, 150), 0.0f, true);
  confetti->SetActive(false);
  return confetti;
}

}  // namespace

eng::GameObject* CustomerTemplate(eng::Runtime& runtime, bool vip) {
  eng::Assets& assets = runtime.assets();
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
  return prefab ? prefab->customer : nullptr;
}

CharacterHandler* BuildCustomerSpot(eng::GameObject* parent, CameraManager* cameraManager) {
  auto* spot = parent->CreateChild("CustomerSpot");
  auto* handler = spot->AddComponent<CharacterHandler>();
  eng::Runtime& rt = eng::Runtime::Current();
  handler->pf_character = CustomerTemplate(rt, false);
  handler->pf_vipCharacter = CustomerTemplate(rt, true);
  handler->cameraManager = cameraManager;
  handler->happyConfetti = BuildConfetti(spot);
  return handler;
}
