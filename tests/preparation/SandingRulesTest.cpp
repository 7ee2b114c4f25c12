// The sanding step's rules on a small bench: what a flake counts, when the nail is done, the
// sounds and haptics of the tip, and how a flake jumps off.
#include <set>

#include "SandingFixture.h"
#include "engine/core/Random.h"

namespace {

using sanding_test::SandingBench;

// The count starts at 1, so the nail is done when (1 + flakes) / total > 0.975.
struct DoneCase {
  // Flakes the nail is built with; this is the total that the share is measured against.
  int bits;
  // Flakes to knock off until the step ends, this last one included; one fewer must leave it
  // running.
  int flakesToFinish;
};
class SandingDoneAt : public SandingBench, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(SandingDoneAt, TheNailIsDoneAtTheRightFlakeAndTheBarStaysFullAfter) {
  const DoneCase c = GetParam();
  Build(c.bits);
  ASSERT_TRUE(machineSound->isPlaying());
  // Stops one flake short and checks after each, so ending too early fails at the exact flake.
  // With one flake to finish, the loop doesn't run.
  for (int i = 0; i < c.flakesToFinish - 1; ++i) {
    TouchBit(i);
    ASSERT_FALSE(handler->SANDING_DONE) << "after flake " << i + 1;
  }
  TouchBit(c.flakesToFinish - 1);
  EXPECT_TRUE(handler->SANDING_DONE);
  // The bar shows the same share, capped at 1: one flake of one gives 2 / 1, shown as 1, while 58
  // of 60 gives 59 / 60, about 0.983.
  EXPECT_FLOAT_EQ(fill->fillAmount, std::min(1.0f, static_cast<float>(c.flakesToFinish + 1) / c.bits));
  EXPECT_FALSE(machineSound->isPlaying());
  EXPECT_FALSE(tip->dust()->isEmitting());
  // Flakes knocked off after that fall, but move nothing.
  const int counted = handler->currentSandParticles;
  const float shown = fill->fillAmount;
  for (int i = c.flakesToFinish; i < c.bits; ++i) TouchBit(i);
  // The direct call covers the one-flake nail too, where no flake is left over for the loop above.
  handler->CountRemovedParticles();
  EXPECT_EQ(handler->currentSandParticles, counted);
  EXPECT_FLOAT_EQ(fill->fillAmount, shown);
}

// 40 flakes need 39, because 38 give 39 / 40 = 0.975, which is not above the limit. 60 need 58: 57
// give 58 / 60, about 0.967.
INSTANTIATE_TEST_SUITE_P(Counts, SandingDoneAt,
                         ::testing::Values(DoneCase{1, 1}, DoneCase{2, 1}, DoneCase{40, 39}, DoneCase{60, 58}));

TEST_F(SandingBench, AFallenFlakeCountsNothingAndPlaysNothing) {
  Build(5);
  TouchBit(0);
  TouchBit(1);
  ASSERT_EQ(handler->currentSandParticles, 3);
  DirtParticles* fallen = Bit(0);
  ASSERT_TRUE(fallen->IsRemoved);
  EXPECT_FALSE(fallen->GetComponent<eng::Rigidbody>()->isKinematic());
  // The tip meets it again where it is now.
  tip->OnTriggerEnter(fallen->GetComponent<eng::Collider>());
  tip->OnTriggerEnter(fallen->GetComponent<eng::Collider>());
  EXPECT_EQ(handler->currentSandParticles, 3);
  // Still the two real flakes. Had either repeat contact counted, the counter would have reached
  // three, reset to 0 and fired an impact.
  EXPECT_EQ(tip->vibration_cntr, 2);
  EXPECT_TRUE(haptics->impacts.empty());
  EXPECT_FALSE(AnyEffectPlaying());
}

TEST_F(SandingBench, EveryThirdFlakeTicksAndScrapes) {
  Build(10);
  TouchBit(0);
  TouchBit(1);
  EXPECT_EQ(MediumImpacts(), 0);
  EXPECT_FALSE(AnyEffectPlaying());
  TouchBit(2);
  EXPECT_EQ(MediumImpacts(), 1);
  EXPECT_TRUE(AnyEffectPlaying());
  EXPECT_EQ(tip->vibration_cntr, 0);
  // Nine touches make three full rounds of the counter. The ninth also finishes the nail, (1 + 9)
  // / 10, and its impact is still expected.
  for (int i = 3; i < 9; ++i) TouchBit(i);
  EXPECT_EQ(MediumImpacts(), 3);
}

TEST_F(SandingBench, WithSoundOffNoMachineAndNoScrapes) {
  // Has to come before Build, which shows the step and with it starts the machine's sound.
  Progress::Instance().SetSoundStatus(false);
  Build(10);
  EXPECT_FALSE(machineSound->isPlaying());
  for (int i = 0; i < 6; ++i) TouchBit(i);
  EXPECT_FALSE(AnyEffectPlaying());
  EXPECT_FALSE(machineSound->isPlaying());
  // Haptics follow their own setting.
  EXPECT_EQ(MediumImpacts(), 2);
}

TEST_F(SandingBench, TheScrapeIsOneOfClipsOneToFour) {
  Build(60);
  // Build makes each clip a separate object, so the address tells which one played although all
  // hold the same tone.
  std::set<const eng::AudioClip*> played;
  for (int i = 0; i < 60; ++i) {
    TouchBit(i);
    for (eng::AudioSource* s : {audio->audioSource1, audio->audioSource2, audio->audioSource3}) {
      if (s->isPlaying() && s->clip) played.insert(s->clip.get());
    }
  }
  EXPECT_FALSE(played.count(tip->audioClips[0].get()));
  // At least two different clips, so a choice stuck on one index fails.
  EXPECT_GE(played.size(), 2u);
}

TEST_F(SandingBench, EachShowingStartsANewDirtyNailWithTheMachineAtItsStart) {
  Build(3);
  const glm::vec3 start = handler->tool->position();
  TouchBit(0);
  // Disturbs the machine's place, its drive-out and the flake count, so that each has something to
  // reset when the step is shown again.
  handler->tool->Translate({3.0f, 0.0f, 1.0f}, true);
  handler->moveMachineOut = true;
  Steps(10);
  step->SetActive(false);
  Steps(1);
  step->SetActive(true);
  Steps(1);
  EXPECT_EQ(handler->tool->position(), start);
  EXPECT_FALSE(handler->moveMachineOut);
  EXPECT_EQ(handler->currentSandParticles, 1);
  EXPECT_EQ(handler->totalSandParticles, 3);
  // Bit looks the flake up through handler->sandNail, so this reads the new nail, not the one
  // touched above.
  EXPECT_FALSE(Bit(0)->IsRemoved);
  // Only the new nail is left under the nail's parent (besides the machine).
  int nails = 0;
  // Looks at direct children only; the template of the same name sits a level deeper, under
  // Templates, and isn't counted.
  for (int i = 0; i < step->transform().childCount(); ++i) {
    nails += step->transform().GetChild(i)->gameObject()->name() == "DirtyNail" ? 1 : 0;
  }
  EXPECT_EQ(nails, 1);
}

TEST_F(SandingBench, TheMachineDrivesOutAlongItsOwnMinusXForThreeSeconds) {
  Build(2);
  // Turned by 90 degrees, the machine's own minus X points along world plus Z, so a drive along
  // the world axis would fail.
  handler->tool->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  const glm::vec3 start = handler->tool->position();
  const glm::vec3 out = handler->tool->TransformDirection({-1.0f, 0.0f, 0.0f});
  handler->moveOutSpeed = 10.0f;
  handler->moveMachineOut = true;
  rt.RunSeconds(1.0f);
  EXPECT_NEAR(glm::dot(handler->tool->position() - start, out), 10.0f, 0.5f);
  // 3.5 seconds have now passed, but 10 units a second for three seconds gives 30, not 35.
  rt.RunSeconds(2.5f);
  EXPECT_FALSE(handler->moveMachineOut);
  EXPECT_NEAR(glm::dot(handler->tool->position() - start, out), 30.0f, 0.5f);
  EXPECT_NEAR(glm::length(glm::cross(handler->tool->position() - start, out)), 0.0f, 1e-3f);
}

TEST(DirtParticlesJump, WholeNumbersInTheirRangesEveryValueReached) {
  // The fixed seed makes the 2000 draws repeat on each run, so reaching every value doesn't depend
  // on luck.
  eng::Random random(7);
  std::set<int> side, up;
  for (int i = 0; i < 2000; ++i) {
    const glm::vec3 v = DirtParticles::JumpVelocity(random);
    for (float c : {v.x, v.y, v.z}) ASSERT_EQ(c, std::floor(c));
    side.insert(static_cast<int>(v.x));
    side.insert(static_cast<int>(v.z));
    up.insert(static_cast<int>(v.y));
  }
  EXPECT_EQ(side, (std::set<int>{0, 1, 2, 3, 4}));
  // The set is sorted, so its first and last elements are the lowest and highest upward speeds
  // drawn.
  EXPECT_EQ(*up.begin(), DirtParticles::kUpMin);
  EXPECT_EQ(*up.rbegin(), DirtParticles::kUpMax);
  EXPECT_EQ(up.size(), 10u);
}

TEST_F(SandingBench, AKnockedFlakeJumpsUpAndFallsOnce) {
  Build(2);
  DirtParticles* bit = Bit(0);
  // The scale multiplies the drawn jump, so the bounds below are halved as well.
  bit->velocityScale = 0.5f;
  const float y0 = bit->transform().position().y;
  bit->FallOff();
  auto* body = bit->GetComponent<eng::Rigidbody>();
  const glm::vec3 v = body->velocity();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_GE(v.y, DirtParticles::kUpMin * 0.5f);
  EXPECT_LE(v.y, DirtParticles::kUpMax * 0.5f);
  // A second call must neither draw a new jump nor add to the first.
  bit->FallOff();
  EXPECT_EQ(body->velocity(), v);
  Steps(5);
  EXPECT_GT(bit->transform().position().y, y0);
  rt.RunSeconds(6.0f);
  EXPECT_LT(bit->transform().position().y, y0);
}

}  // namespace
