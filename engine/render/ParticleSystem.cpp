/*
 * Steps a CPU particle emitter: Simulate ages and moves the particles in flight, then spends the
 * step on the start delay and on emission, cut into spans that stop at the cycle's end. EmitSpan
 * turns a span into burst and rate counts, and Emit passes them to Spawn, which draws start values
 * from rng_. Spans are emitted only after Play has set emitting_, while a direct Emit works at any
 * time because it seeds the generator itself.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderUpdateSystem.h"

namespace eng {

namespace {
std::atomic<std::uint32_t> gSeeds{0};
constexpr float kGravity = 9.81f;
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

void ParticleSystem::Seed() {
  if (seeded_) return;
  // Without a set seed the counter gives successive systems different sequences. Seeding happens
  // once, so Play after Stop continues the sequence instead of repeating it.
  rng_.seed(randomSeed != 0 ? randomSeed : 0x9e3779b9u + 7919u * ++gSeeds);
  seeded_ = true;
}

float ParticleSystem::Pick(glm::vec2 range) {
  // A fixed value takes nothing from rng_; a reversed range such as (2, 1) is put in order below.
  if (range.x == range.y) return range.x;
  std::uniform_real_distribution<float> d(std::min(range.x, range.y), std::max(range.x, range.y));
  return d(rng_);
}

void ParticleSystem::OnEnable() {
  RenderUpdateSystem::Install(runtime());
  RenderRegistry::Of(runtime()).particleSystems.Add(this, renderSlot_);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // A hidden effect starts over when it is shown again.
  Stop(true);
  renderSlot_.Leave();
}

void ParticleSystem::Play() {
  paused_ = false;
  // While already emitting, Play only lifts a pause; once emission has ended it restarts the
  // cycle, even with particles still in flight.
  if (playing_ && emitting_) return;
  Seed();
  playing_ = true;
  emitting_ = true;
  playTime_ = 0.0f;
  rateCarry_ = 0.0f;
  delayLeft_ = std::max(0.0f, startDelay);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Seed();
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  Particle p;
  glm::vec3 localPos(0.0f), localDir(0.0f, 0.0f, 1.0f);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  if (shape == Shape::Cone) {
    float a = unit(rng_) * mathf::kPi * 2.0f;
    // The square root spreads points evenly over the disc's area: a quarter of them fall within
    // half the radius.
    float r = std::sqrt(unit(rng_));
    glm::vec2 disc(std::cos(a) * r, std::sin(a) * r);
    localPos = glm::vec3(disc * shapeRadius, 0.0f);
    // The disc point sets position and tilt together, so a particle at the rim leans by the full
    // angle; the 89 degree limit keeps the tangent finite.
    float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
    localDir = glm::normalize(glm::vec3(disc * spread, 1.0f));
  } else if (shape == Shape::Sphere) {
    glm::vec3 d;
    // Draws again outside the unit ball, which keeps directions even, and near zero, where
    // normalize would fail.
    do {
      d = glm::vec3(unit(rng_), unit(rng_), unit(rng_)) * 2.0f - 1.0f;
    } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-6f);
    localDir = glm::normalize(d);
    localPos = d * shapeRadius;
  }
  const float speed = Pick(startSpeed);
  if (simulationSpace == Space::World) {
    const Transform& t = gameObject()->transform();
    p.position = t.TransformPoint(localPos);
    p.velocity = t.TransformDirection(localDir) * speed;
  } else {
    p.position = localPos;
    p.velocity = localDir * speed;
  }
  // Kept above zero because ColorOf and SizeOf divide by it.
  p.lifetime = std::max(1e-3f, Pick(startLifetime));
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.color = randomBetweenColors ? glm::mix(startColor, startColorMax, unit(rng_)) : startColor;
  particles_.push_back(p);
}

// Emits what falls into the cycle span [from, to): bursts whose time lies there, and the
// steady rate over `seconds`.
void ParticleSystem::EmitSpan(float from, float to, float seconds) {
  // The half-open span fires a burst on a boundary once: one at time 0 belongs to the cycle's
  // first span.
  for (const ParticleBurst& b : bursts) {
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      float t = b.time + c * std::max(0.0f, b.interval);
      if (t >= from && t < to) Emit(b.count);
    }
  }
  // The carry keeps fractions between steps: at 10 per second and 0.016 s steps it reaches 1.12 on
  // the seventh, emits one and keeps 0.12.
  rateCarry_ += std::max(0.0f, rateOverTime) * seconds;
  // A hair of slack so float sums of frame times (59.9999 / 60) do not drop a particle.
  int n = static_cast<int>(std::floor(rateCarry_ + 1e-4f));
  rateCarry_ -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  // Particles in flight.
  const glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Stops at zero so that strong drag or a long step cannot reverse the velocity.
  const float dragFactor = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + gravity * dt) * dragFactor;
    p.position += p.velocity * dt;
  }
  // Removing the dead first frees room under maxParticles for this step's new ones.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // New ones.
  float left = dt;
  if (emitting_ && delayLeft_ > 0.0f) {
    float used = std::min(delayLeft_, left);
    delayLeft_ -= used;
    left -= used;
  }
  const float cycle = std::max(0.01f, duration);
  // With a 5 s cycle at 4.9 s, a 0.3 s step becomes spans of 0.1 and 0.2. The loop cap drops the
  // remaining time when a long step meets a very short cycle.
  for (int loops = 0; emitting_ && left > 0.0f && loops < kMaxLoopsPerStep; ++loops) {
    float end = std::min(playTime_ + left, cycle);
    float span = end - playTime_;
    EmitSpan(playTime_, end, span);
    left -= span;
    playTime_ = end;
    if (playTime_ >= cycle) {
      if (looping) {
        playTime_ = 0.0f;
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  Color c = p.color;
  if (fadeOut) {
    float t = mathf::Clamp01(p.age / p.lifetime);
    // Alpha stays full for the first 60% of life.
    c.a *= 1.0f - mathf::SmoothStep(0.0f, 1.0f, mathf::InverseLerp(0.6f, 1.0f, t));
  }
  return c;
}

float ParticleSystem::SizeOf(const Particle& p) const {
  float t = mathf::Clamp01(p.age / p.lifetime);
  return p.size * glm::mix(1.0f, endSizeFactor, t);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (simulationSpace == Space::World) return p.position;
  return gameObject()->transform().TransformPoint(p.position);
}

}  // namespace eng
