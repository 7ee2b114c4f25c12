// Particle emission counts: bursts, steady rates, loops, stopping.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Steps a particle system through fixed time and checks how many particles exist, along with its
// playing and emitting state. The fixture adds the system to an inactive object, a test then sets
// the fields, and Show activates the object so that emission starts with those values. Seconds
// turns a time into whole frames. Because the fixture's particles live for 100 s, the count equals
// the number emitted unless a test shortens the lifetime, lowers the cap or clears the system.
constexpr float kDt = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() : rt_(Settings()) {
    auto* obj = rt_.scene().CreateObject("dust");
    // Must come before AddComponent, or the system could start playing with its default values
    // before the test has set its own.
    obj->SetActive(false);
    ps_ = obj->AddComponent<eng::ParticleSystem>();
    ps_->startLifetime = {100.0f, 100.0f};  // nothing dies unless a test says so
    // Steady emission is off, so a test that sets just bursts counts nothing else.
    ps_->rateOverTime = 0.0f;
    ps_->maxParticles = 100000;
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  void Show() { ps_->gameObject()->SetActive(true); }
  // Rounds to the nearest frame. 0.1 s is 6 frames, and plain truncation could drop to 5 when the
  // float division lands just below 6.
  void Seconds(float s) { rt_.RunFrames(static_cast<int>(std::lround(s / kDt)), kDt); }

  eng::Runtime rt_;
  eng::ParticleSystem* ps_;
};

struct EmissionCase {
  const char* name;
  float duration;
  bool looping;
  float rate;
  std::vector<eng::ParticleBurst> bursts;
  float seconds;
  int expected;
};
void PrintTo(const EmissionCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would add a second Test base.
class ParticleEmissionTest : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionTest, EmitsTheExpectedCount) {
  const EmissionCase& c = GetParam();
  ps_->duration = c.duration;
  ps_->looping = c.looping;
  ps_->rateOverTime = c.rate;
  ps_->bursts = c.bursts;
  Show();
  Seconds(c.seconds);
  EXPECT_EQ(ps_->particleCount(), c.expected);
}

// A burst gives time, count, cycles and interval. BurstCycles fires 10 at 0, 0.5 and 1 s, which
// makes 30. LoopRepeatsBursts fires 5 at 0, 1, 2 and 3 s within 3.5 s, which makes 20.
// OnceStopsAtItsDuration emits 10 a second for its 1 s and then nothing.
INSTANTIATE_TEST_SUITE_P(
    Emission, ParticleEmissionTest,
    ::testing::Values(EmissionCase{"BurstAtStart", 5, false, 0, {{0.0f, 30, 1, 0.1f}}, 0.1f, 30},
                      EmissionCase{"BurstLaterNotYet", 5, false, 0, {{1.0f, 30, 1, 0.1f}}, 0.5f, 0},
                      EmissionCase{"BurstLater", 5, false, 0, {{1.0f, 30, 1, 0.1f}}, 1.5f, 30},
                      EmissionCase{"BurstCycles", 5, false, 0, {{0.0f, 10, 3, 0.5f}}, 2.0f, 30},
                      EmissionCase{"SteadyRate", 5, true, 10, {}, 2.0f, 20},
                      EmissionCase{"LoopRepeatsBursts", 1, true, 0, {{0.0f, 5, 1, 0.1f}}, 3.5f, 20},
                      EmissionCase{"OnceStopsAtItsDuration", 1, false, 10, {}, 3.0f, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, StopEndsEmissionAndParticlesLiveOut) {
  ps_->rateOverTime = 20.0f;
  ps_->startLifetime = {0.5f, 0.5f};
  Show();
  Seconds(1.0f);
  EXPECT_TRUE(ps_->isEmitting());
  EXPECT_TRUE(ps_->isPlaying());
  const int alive = ps_->particleCount();
  // 20 a second times a lifetime of 0.5 s gives 10 alive at once.
  EXPECT_NEAR(alive, 10, 1);  // half a second's worth
  ps_->Stop();
  EXPECT_FALSE(ps_->isEmitting());
  // Playing ends at the stop itself, although particles are still alive.
  EXPECT_FALSE(ps_->isPlaying());
  Seconds(0.25f);
  EXPECT_GT(ps_->particleCount(), 0);
  EXPECT_LT(ps_->particleCount(), alive);
  // 0.75 s after the stop, longer than the 0.5 s that the last particle can live.
  Seconds(0.5f);
  EXPECT_EQ(ps_->particleCount(), 0);
  EXPECT_FALSE(ps_->IsAlive());
  // Playing again starts emitting again.
  ps_->Play();
  EXPECT_TRUE(ps_->isEmitting());
  Seconds(0.5f);
  EXPECT_GT(ps_->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithClearRemovesEverything) {
  ps_->bursts = {{0.0f, 12, 1, 0.1f}};
  Show();
  Seconds(0.1f);
  ps_->Stop(true);
  EXPECT_EQ(ps_->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  ps_->playOnAwake = false;
  ps_->bursts = {{0.0f, 8, 1, 0.1f}};
  Show();
  Seconds(0.5f);
  EXPECT_FALSE(ps_->isPlaying());
  EXPECT_EQ(ps_->particleCount(), 0);
  ps_->Play();
  Seconds(0.1f);
  // Burst times count from Play and not from when the object was shown, so the burst at 0 fires
  // now.
  EXPECT_EQ(ps_->particleCount(), 8);
}

TEST_F(ParticleSystemTest, OnceFinishedTheSystemIsNoLongerPlaying) {
  ps_->duration = 0.5f;
  ps_->looping = false;
  ps_->startLifetime = {0.2f, 0.2f};
  ps_->bursts = {{0.0f, 5, 1, 0.1f}};
  Show();
  Seconds(0.1f);
  EXPECT_TRUE(ps_->isPlaying());
  // By 1.1 s both the 0.5 s duration and the 0.2 s lifetime of the particles have passed.
  Seconds(1.0f);
  EXPECT_FALSE(ps_->isEmitting());
  EXPECT_FALSE(ps_->isPlaying());
  EXPECT_EQ(ps_->particleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  ps_->maxParticles = 7;
  ps_->bursts = {{0.0f, 50, 1, 0.1f}};
  Show();
  Seconds(0.1f);
  EXPECT_EQ(ps_->particleCount(), 7);
}

TEST_F(ParticleSystemTest, HidingTheObjectClearsAndShowingItPlaysAgain) {
  ps_->bursts = {{0.0f, 4, 1, 0.1f}};
  Show();
  Seconds(0.1f);
  ps_->gameObject()->SetActive(false);
  // Cleared by the deactivation itself, with no frame in between.
  EXPECT_EQ(ps_->particleCount(), 0);
  EXPECT_FALSE(ps_->isPlaying());
  Show();
  Seconds(0.1f);
  // Leftovers would still be alive at a 100 s lifetime and make this 8.
  EXPECT_EQ(ps_->particleCount(), 4);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndStartColourIsApplied) {
  ps_->gravityModifier = 1.0f;
  ps_->startSpeed = {0.0f, 0.0f};
  ps_->startColor = {1, 0.5f, 0, 1};
  // Without this the colour could change with age and would not equal the start colour.
  ps_->fadeOut = false;
  ps_->bursts = {{0.0f, 1, 1, 0.1f}};
  Show();
  Seconds(1.0f);
  ASSERT_EQ(ps_->particleCount(), 1);
  const auto& p = ps_->particles()[0];
  // With no start speed, 1 s of gravity gives a velocity of about -9.81 and a fall of about 4.9,
  // which is past the -4 checked below.
  EXPECT_NEAR(p.velocity.y, -9.81f, 0.2f);
  EXPECT_LT(p.position.y, -4.0f);
  EXPECT_EQ(ps_->ColorOf(p), eng::Color(1, 0.5f, 0, 1));
}

}  // namespace
