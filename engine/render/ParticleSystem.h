#pragma once
// A CPU particle emitter drawn as camera-facing billboards: bursts at set times and a steady
// rate, over a duration that loops or runs once. Play() starts emitting, Stop() stops emitting
// (the particles in flight live out their lifetime unless cleared).
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Texture.h"

namespace eng {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
  int cycles = 1;     // repeats of the burst
  float interval = 0.1f;
};

struct Particle {
  glm::vec3 position{0.0f};  // world or local space, see simulationSpace
  glm::vec3 velocity{0.0f};
  Color color{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
  float rotation = 0.0f;  // degrees around the view axis
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  enum class Space { Local, World };
  enum class Shape { Point, Cone, Sphere };

  // Main settings; ranges are (min, max), picked uniformly per particle.
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  glm::vec2 startLifetime{1.0f, 1.0f};
  glm::vec2 startSpeed{2.0f, 2.0f};
  glm::vec2 startSize{0.2f, 0.2f};
  glm::vec2 startRotation{0.0f, 0.0f};
  Color startColor{1.0f};
  Color startColorMax{1.0f};
  bool randomBetweenColors = false;
  float gravityModifier = 0.0f;  // times 9.81 m/s² downwards
  int maxParticles = 1000;
  Space simulationSpace = Space::World;

  // Emission.
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;

  // Shape: emitted along the object's +z inside a cone, or out of a sphere.
  Shape shape = Shape::Cone;
  float shapeAngle = 25.0f;  // degrees (cone)
  float shapeRadius = 0.5f;

  // Over the lifetime.
  float endSizeFactor = 1.0f;  // size at death relative to the start size
  bool fadeOut = true;         // alpha eases to 0 towards the end of life
  float drag = 0.0f;           // fraction of speed lost per second

  // Drawing: a round soft dot when no texture is set.
  std::shared_ptr<Texture> texture;
  bool additive = false;

  std::uint32_t randomSeed = 0;  // 0: a seed of its own

  void Play();
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float playbackTime() const { return playTime_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Current look of a particle (colour and size over its life).
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // World position of a particle.
  glm::vec3 WorldPosition(const Particle& p) const;

  // Advances the simulation; run each frame by the render frame system.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderSlot renderSlot_;
  void Seed();
  float Pick(glm::vec2 range);
  void Spawn();
  void EmitSpan(float from, float to, float seconds);

  std::vector<Particle> particles_;
  std::mt19937 rng_;
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float playTime_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
};

}  // namespace eng
