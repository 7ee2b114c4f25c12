#include "content/salon/SparkleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

eng::ParticleSystem* AddSparkleBurst(eng::GameObject& object, const SparkleLook& look) {
  auto* ps = object.AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = false;
  ps->duration = 0.8f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 14, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.002f;
  ps->startSpeed = look.speed;
  ps->startLifetime = {0.3f, 0.7f};
  ps->startSize = look.size;
  ps->startColor = eng::mathf::Rgb(255, 255, 255, 255);
  ps->startColorMax = look.goldest;
  ps->randomBetweenColors = true;
  ps->endSizeFactor = look.endSizeFactor;
  ps->texture = look.texture;
  ps->additive = true;
  return ps;
}
