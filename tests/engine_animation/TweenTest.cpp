// Tweens: values along the eases, delays, loops, callbacks, kill and pause, targets that die,
// and sequence timing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/TweenSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/TestNames.h"

namespace {

// Each test builds tweens through the static eng::Tweens calls, steps a private runtime forward by
// simulated time and compares the target's fields with hand-computed values. Nothing depends on
// the wall clock. The times given to Run are multiples of this 0.05 s step, so a sample falls on a
// frame boundary: 0.25 s is five frames. Parameterised suites cover eases and loops, where cases
// differ just in numbers; the rest are single scenarios on the shared fixture.
constexpr float kDt = 0.05f;

// Silences stderr alone. Warnings must still reach memoryLog(), because the test of a refused
// sequence part searches for its text there.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// GoogleTest constructs a new fixture for each test, so each starts with its own runtime and
// object. Checks such as ActiveCount() == 1 rely on no tweens being left over from an earlier
// test.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : rt_(Quiet()) { go_ = rt_.scene().CreateObject("badge"); }
  float x() const { return go_->transform().localPosition.x; }
  // Time adds up over calls: Run(0.5f) followed by Run(0.25f) leaves the test at 0.75 s, not at
  // 0.25 s.
  void Run(float seconds) { rt_.RunSeconds(seconds, kDt); }

  // Must stay declared before go_, since go_ points to an object created in this runtime's scene.
  // The fixture doesn't delete go_, and x() must not be called once a test has destroyed it.
  eng::Runtime rt_;
  eng::GameObject* go_;
};

// --- eases ------------------------------------------------------------------------------------

struct EaseCase {
  eng::Ease ease;
  float at;        // seconds into a 1 s tween of x from 0 to 10
  // Because the tween lasts 1 s over a distance of 10, this is 10 * ease(at). InQuad at 0.5 gives
  // 10 * 0.25 = 2.5. InBack gives 10 * 0.25 * (2.70158 * 0.5 - 1.70158) = -0.876975, so values
  // outside 0..10 are legitimate.
  float expected;  // Penner's curves
};
// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it
// the parameter would be printed as raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << eng::Easing::Name(c.ease) << "@" << c.at; }

class TweenEaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(TweenEaseTest, ValueFollowsTheCurveAndLandsOnTheEnd) {
  const EaseCase& c = GetParam();
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).SetEase(c.ease);
  Run(c.at);
  EXPECT_NEAR(x(), c.expected, 1e-3f);
  // Brings the total to at + 1 s, past the end in each case. Eases that overshoot or bounce must
  // still settle on 10, hence the tighter comparison below.
  Run(1.0f);
  EXPECT_FLOAT_EQ(x(), 10.0f);
}

// GoogleTest needs a unique name for each case. InOutQuad and OutBounce appear twice, so the time
// is part of the name; it is cut to four characters, such as "0.25", so two times of one ease that
// agree to two decimals would collide.
INSTANTIATE_TEST_SUITE_P(Eases, TweenEaseTest,
                         ::testing::Values(EaseCase{eng::Ease::Linear, 0.5f, 5.0f},
                                           EaseCase{eng::Ease::InQuad, 0.5f, 2.5f},
                                           EaseCase{eng::Ease::OutQuad, 0.5f, 7.5f},
                                           EaseCase{eng::Ease::InOutQuad, 0.25f, 1.25f},
                                           EaseCase{eng::Ease::InOutQuad, 0.75f, 8.75f},
                                           EaseCase{eng::Ease::InCubic, 0.5f, 1.25f},
                                           EaseCase{eng::Ease::OutCubic, 0.5f, 8.75f},
                                           EaseCase{eng::Ease::InSine, 0.5f, 2.9289322f},
                                           EaseCase{eng::Ease::InOutSine, 0.25f, 1.4644661f},
                                           EaseCase{eng::Ease::InBack, 0.5f, -0.876975f},
                                           EaseCase{eng::Ease::OutBack, 0.5f, 10.876975f},
                                           EaseCase{eng::Ease::OutElastic, 0.3f, 8.75f},
                                           EaseCase{eng::Ease::OutBounce, 0.5f, 7.65625f},
                                           EaseCase{eng::Ease::OutBounce, 0.9f, 9.88125f}),
                         [](const auto& info) {
                           // "OutBounce_at_0_9": the same ease appears at several times.
                           return TestCaseName(std::string(eng::Easing::Name(info.param.ease)) + " at " +
                                               std::to_string(info.param.at).substr(0, 4));
                         });

TEST_F(TweenTest, CurveEaseReplacesTheNamedEase) {
  // A designer's curve: reaches the end at half time and holds it.
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f)
      .SetEase(eng::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
  // Halfway to the curve's last key at 0.5, so the curve yields 0.5 and x is 5.
  Run(0.25f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  // The total of 0.6 s lies past the last key but before the tween's end, which shows that the
  // curve holds its final value of 1.
  Run(0.35f);
  EXPECT_NEAR(x(), 10.0f, 1e-4f);
}

// --- start values, delay, options ---------------------------------------------------------------

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
  int starts = 0;
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f)
      .SetEase(eng::Ease::Linear)
      .SetDelay(0.5f)
      .OnStart([&] { ++starts; });
  Run(0.2f);
  // This write must survive the next frames: a tween still in its delay may not touch its target.
  go_->transform().localPosition.x = 2.0f;  // moved by someone else during the delay
  Run(0.2f);
  EXPECT_FLOAT_EQ(x(), 2.0f);
  EXPECT_EQ(starts, 0);
  // The start is read as 2 when the delay ends, so halfway is 2 + (10 - 2) * 0.5 = 6. A start
  // captured at creation would give 5.
  Run(0.6f);  // 0.5 s into the tween
  EXPECT_NEAR(x(), 6.0f, 1e-3f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
  // Set before From(), which takes the current scale of 2 as the end value and 0 as the start.
  // Halfway is therefore 1.
  go_->transform().localScale = glm::vec3(2.0f);
  eng::Tweens::Scale(go_->transform(), 0.0f, 0.5f).From().SetEase(eng::Ease::Linear);
  EXPECT_FLOAT_EQ(go_->transform().localScale.x, 0.0f);  // before any frame: no flash of the end size
  Run(0.25f);
  EXPECT_NEAR(go_->transform().localScale.y, 1.0f, 1e-3f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(go_->transform().localScale.z, 2.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  go_->transform().localPosition.x = 2.0f;
  eng::Tweens::MoveLocalX(go_->transform(), 5.0f, 1.0f).SetRelative();
  // Runs past the end, so the ease plays no part: 2 + 5 = 7, where an absolute end would give 5.
  Run(1.5f);
  EXPECT_FLOAT_EQ(x(), 7.0f);
}

TEST_F(TweenTest, EulerTweenTurnsThroughTheLongWayWhileQuaternionTakesTheShortArc) {
  auto* other = rt_.scene().CreateObject("other");
  eng::Tweens::RotateEuler(go_->transform(), {0.0f, 0.0f, 270.0f}, 1.0f).SetEase(eng::Ease::Linear);
  eng::Tweens::RotateLocal(other->transform(), eng::mathf::QuatFromEuler({0.0f, 0.0f, 270.0f}), 1.0f)
      .SetEase(eng::Ease::Linear);
  Run(0.5f);
  // Euler angles are interpolated as plain numbers, so half of 270 is 135.
  EXPECT_NEAR(go_->transform().localEulerAngles().z, 135.0f, 0.05f);
  EXPECT_NEAR(other->transform().localEulerAngles().z, 315.0f, 0.05f);  // -45: the short way to 270
}

TEST_F(TweenTest, UiAndMaterialTargets) {
  auto* image = go_->AddComponent<eng::Image>();
  auto* group = go_->AddComponent<eng::CanvasGroup>();
  auto material = std::make_shared<eng::Material>("Unlit");
  // Both properties get known values first, because the tweens read their starts from the
  // material. Going from 1 to 0 then gives 0.5 at half time.
  material->SetFloat("_Alpha", 1.0f);
  material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
  eng::Tweens::ColorTo(*image, {1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(eng::Ease::Linear);
  eng::Tweens::Fade(*group, 0.0f, 1.0f).SetEase(eng::Ease::Linear);
  eng::Tweens::MaterialFloat(material, "_Alpha", 0.0f, 1.0f).SetEase(eng::Ease::Linear);
  eng::Tweens::MaterialColor(material, "_Color", {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).SetEase(eng::Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(image->color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_NEAR(material->GetFloat("_Alpha"), 0.5f, 1e-3f);
  EXPECT_NEAR(material->GetColor("_Color").r, 0.5f, 1e-3f);
  Run(0.6f);
  EXPECT_EQ(image->color, eng::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(material->GetColor("_Color"), eng::Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(TweenTest, IgnoreTimeScaleKeepsPlayingWhileTheGameIsPaused) {
  float scaled = 0.0f, unscaled = 0.0f;
  eng::Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(eng::Ease::Linear);
  eng::Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; })
      .SetEase(eng::Ease::Linear)
      .SetIgnoreTimeScale();
  // Set after both tweens exist but before the first frame, so the scaled one never advances. The
  // other receives the unscaled 10 * 0.05 = 0.5 s.
  rt_.time().timeScale = 0.0f;
  rt_.RunFrames(10, 0.05f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
}

// A tween made during a frame shows its start in that frame and lands duration seconds later.
struct Popper : eng::ComponentOf<Popper> {
  // -1 means "not reached". If the completion callback never runs, the difference computed by the
  // test cannot be 1, so the test fails.
  double startedAt = -1.0;
  double landedAt = -1.0;
  void Start() override {
    startedAt = time().time;
    // The callback captures this, so the component has to outlive the tween. Here the object lives
    // as long as the fixture.
    eng::Tweens::MoveLocalX(transform(), 10.0f, 1.0f).OnComplete([this] { landedAt = time().time; });
  }
};

TEST_F(TweenTest, TweenMadeInAFrameLandsExactlyItsDurationLater) {
  auto* popper = go_->AddComponent<Popper>();
  rt_.RunFrames(1, 0.1f);
  // The first frame's 0.1 s must not be credited to a tween made inside that frame; otherwise x
  // would already have moved and the landing would come one frame early.
  EXPECT_FLOAT_EQ(x(), 0.0f);
  rt_.RunFrames(20, 0.1f);
  EXPECT_NEAR(popper->landedAt - popper->startedAt, 1.0, 1e-6);
}

// --- loops and callbacks ------------------------------------------------------------------------

struct LoopCase {
  const char* name;
  int cycles;
  eng::LoopType type;
  float at;
  float expected;
  bool complete;
  // The last cycle counts as a step too: three finished cycles give three steps and a single
  // OnComplete.
  int steps;  // OnStepComplete calls by then
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, CyclesRestartOrReverse) {
  const LoopCase& c = GetParam();
  int completes = 0, steps = 0;
  auto tween = eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f)
                   .SetEase(eng::Ease::Linear)
                   .SetLoops(c.cycles, c.type)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completes; });
  Run(c.at);
  EXPECT_NEAR(x(), c.expected, 1e-3f);
  EXPECT_EQ(tween.IsComplete(), c.complete);
  EXPECT_EQ(completes, c.complete ? 1 : 0);
  EXPECT_EQ(steps, c.steps);
}

// Expected values follow from whole cycles plus a remainder. At 1.25 s a yoyo is 0.25 into its way
// back, so 10 - 2.5 = 7.5 with one step. At 4.25 s an endless restart, written as -1 cycles, has
// four steps and stands at 2.5. An even number of yoyo cycles ends at the start value, 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"restart_second_cycle", 3, eng::LoopType::Restart, 1.5f, 5.0f, false, 1},
                      LoopCase{"restart_third_cycle", 3, eng::LoopType::Restart, 2.25f, 2.5f, false, 2},
                      LoopCase{"restart_done", 3, eng::LoopType::Restart, 3.5f, 10.0f, true, 3},
                      LoopCase{"yoyo_back", 2, eng::LoopType::Yoyo, 1.25f, 7.5f, false, 1},
                      LoopCase{"yoyo_done_at_start", 2, eng::LoopType::Yoyo, 2.5f, 0.0f, true, 2},
                      LoopCase{"yoyo_endless", -1, eng::LoopType::Yoyo, 3.5f, 5.0f, false, 3},
                      LoopCase{"restart_endless", -1, eng::LoopType::Restart, 4.25f, 2.5f, false, 4}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(TweenTest, OnCompleteRunsOnceAndTheTweenLeavesTheList) {
  int completes = 0, kills = 0;
  auto tween = eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 0.3f)
                   .OnComplete([&] { ++completes; })
                   .OnKill([&] { ++kills; });
  Run(2.0f);
  EXPECT_EQ(completes, 1);
  // OnKill also runs when a tween finishes by itself, not just after an explicit Kill.
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(tween.IsComplete());
  // The handle stays usable after the tween has left the list: it reports complete but no longer
  // active.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
  tween.Kill(true);  // a finished tween ignores further calls
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTweenOfTheSameTarget) {
  // The new tween is created while the first one's callback is running, so starting tweens from a
  // callback has to work.
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 0.5f).OnComplete([this] {
    eng::Tweens::MoveLocalX(go_->transform(), 0.0f, 0.5f).SetEase(eng::Ease::Linear);
  });
  Run(0.5f);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  Run(0.3f);  // the second one starts counting with the frame after the first ended
  // 0.3 of 0.5 s on the way from 10 to 0: 10 * (1 - 0.6) = 4.
  EXPECT_NEAR(x(), 4.0f, 1e-3f);
}

// --- kill, pause, dead targets ------------------------------------------------------------------

TEST_F(TweenTest, KillByTargetByIdAndByHandle) {
  auto* other = rt_.scene().CreateObject("other");
  int completes = 0;
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).OnComplete([&] { ++completes; });
  eng::Tweens::Scale(go_->transform(), 3.0f, 1.0f);
  eng::Tweens::MoveLocalX(other->transform(), 10.0f, 1.0f).SetId("coins");
  auto kept = eng::Tweens::MoveLocalY(other->transform(), 10.0f, 1.0f);
  Run(0.5f);
  const float xAtKill = x();
  // Passing the object also matches tweens made on its transform, and the result is the number
  // killed: the move and the scale.
  EXPECT_EQ(eng::Tweens::Kill(go_), 2);
  EXPECT_EQ(eng::Tweens::Kill("coins"), 1);
  // The previous call already removed the tween with this id, so nothing is left to count.
  EXPECT_EQ(eng::Tweens::Kill("coins"), 0);
  EXPECT_FALSE(eng::Tweens::IsTweening(go_));
  EXPECT_TRUE(eng::Tweens::IsTweening(other));
  kept.Kill();
  EXPECT_FALSE(kept.IsActive());
  Run(1.0f);
  EXPECT_FLOAT_EQ(x(), xAtKill);
  // A plain Kill leaves the value where it was and skips OnComplete; completing takes the extra
  // true argument.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
  int completes = 0;
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).OnComplete([&] { ++completes; });
  Run(0.2f);
  eng::Tweens::Kill(go_->transform(), true);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  auto tween = eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).SetEase(eng::Ease::Linear);
  Run(0.5f);
  tween.Pause();
  // Longer than the remaining half second, so a tween that ignored the pause would have reached
  // 10.
  Run(1.0f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_FALSE(tween.IsPlaying());
  // Returns how many tweens were resumed. Paused time is not made up: the next 0.25 s leads to
  // 0.75 of the way, 7.5.
  EXPECT_EQ(eng::Tweens::Play(go_), 1);
  Run(0.25f);
  EXPECT_NEAR(x(), 7.5f, 1e-3f);
}

TEST_F(TweenTest, DestroyedTargetsEndTheirTweensWithoutCallbacks) {
  auto* image = rt_.scene().CreateObject("icon")->AddComponent<eng::Image>();
  auto material = std::make_shared<eng::Material>("Unlit");
  int calls = 0;
  auto count = [&] { ++calls; };
  eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).OnUpdate(count).OnComplete(count);
  eng::Tweens::Fade(*image, 0.0f, 1.0f).OnComplete(count);
  eng::Tweens::MaterialFloat(material, "_Alpha", 0.0f, 1.0f).OnComplete(count);
  // A bare delay has no target, so SetLink is what ties its life to go_.
  auto linked = eng::Tweens::Delay(1.0f).SetLink(go_).OnComplete(count);
  Run(0.2f);
  // OnUpdate has been counting while the target was alive; from here on, a single call is a
  // failure.
  calls = 0;
  eng::Destroy(go_);
  eng::Destroy(image);  // the component alone
  // Drops the test's own reference. The tween must not keep the material alive, or it would run to
  // its end and call count.
  material.reset();
  Run(2.0f);  // freed at the end of the frame; no tween may touch them afterwards
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
}

// --- sequences ----------------------------------------------------------------------------------

TEST_F(TweenTest, SequencePlaysAppendedJoinedAndInsertedPartsOnTime) {
  std::vector<std::pair<const char*, double>> calls;
  // what is captured by copy because it is a parameter of the outer lambda and is gone once that
  // returns. calls is captured by reference and outlives the sequence's playback here.
  auto stamp = [&](const char* what) { return [&, what] { calls.emplace_back(what, rt_.time().time); }; };
  auto seq = eng::Tweens::NewSequence();
  seq.Append(eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).SetEase(eng::Ease::Linear))  // 0..1
      .Join(eng::Tweens::Scale(go_->transform(), 2.0f, 0.5f).SetEase(eng::Ease::Linear))         // 0..0.5
      .AppendInterval(0.5f)                                                                     // 1..1.5
      .AppendCallback(stamp("call"))                                                            // 1.5
      .Append(eng::Tweens::MoveLocalX(go_->transform(), 20.0f, 1.0f).SetEase(eng::Ease::Linear))  // 1.5..2.5
      .Insert(0.25f, eng::Tweens::MoveLocalY(go_->transform(), 4.0f, 0.5f).SetEase(eng::Ease::Linear));
  seq.OnComplete(stamp("done"));
  // 1 + 0.5 + 1 = 2.5. The joined part ends at 0.5 and the inserted one at 0.75, so neither
  // lengthens the sequence.
  EXPECT_FLOAT_EQ(seq.Length(), 2.5f);
  EXPECT_EQ(eng::Tweens::ActiveCount(), 1);  // the parts are played by the sequence

  Run(0.5f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_NEAR(go_->transform().localScale.x, 2.0f, 1e-3f);
  // The inserted part began at 0.25 s and is half done: 4 * 0.5 = 2.
  EXPECT_NEAR(go_->transform().localPosition.y, 2.0f, 1e-3f);
  Run(0.9f);  // 1.4
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_TRUE(calls.empty());
  Run(0.6f);  // 2.0: the second move started from where the first ended
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].second, 1.5, 1e-4);
  // Half of the way from 10 to 20. The part reads its start when its turn comes; at creation x was
  // still 0.
  EXPECT_NEAR(x(), 15.0f, 1e-3f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(x(), 20.0f);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_STREQ(calls[1].first, "done");
  EXPECT_NEAR(calls[1].second, 2.5, 1e-4);
}

TEST_F(TweenTest, LoopingSequenceRewindsItsPartsAndRepeatsItsCalls) {
  int calls = 0;
  auto seq = eng::Tweens::NewSequence();
  seq.Append(eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).SetEase(eng::Ease::Linear))
      .AppendCallback([&] { ++calls; });
  seq.SetLoops(3);
  Run(1.5f);
  // Half a second into the second pass. Had the part not been rewound to 0, it would start from 10
  // and x would stay there.
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_EQ(calls, 1);
  Run(2.0f);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, YoyoSequencePlaysItsPartsBackwards) {
  auto seq = eng::Tweens::NewSequence();
  seq.Append(eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f).SetEase(eng::Ease::Linear))
      .Append(eng::Tweens::MoveLocalY(go_->transform(), 10.0f, 1.0f).SetEase(eng::Ease::Linear));
  seq.SetLoops(2, eng::LoopType::Yoyo);
  // One pass takes 2 s, so 2.5 s is 0.5 s into the return. The parts run in reverse order: y is
  // already falling while x still waits at 10.
  Run(2.5f);  // half way back through the second part
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_NEAR(go_->transform().localPosition.y, 5.0f, 1e-3f);
  // At 3.5 s the second part is fully undone and the first is halfway back.
  Run(1.0f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(go_->transform().localPosition.y, 0.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(TweenTest, KillingASequenceStopsItsPartsAndARunningTweenCannotJoinOne) {
  auto part = eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f);
  auto seq = eng::Tweens::NewSequence();
  seq.Append(part).SetId("intro");
  auto running = eng::Tweens::Scale(go_->transform(), 2.0f, 1.0f);
  Run(0.1f);
  // The scale tween has already played for 0.1 s on its own, so Append refuses it, logs a warning
  // and leaves the length at 1.
  seq.Append(running);
  EXPECT_TRUE(rt_.memoryLog().Contains("already runs"));
  EXPECT_FLOAT_EQ(seq.Length(), 1.0f);
  eng::Tweens::Kill("intro");
  const float held = x();
  // Takes the scale tween to 1.1 s, past its end, while x must not move: killing the sequence by
  // id also stops the part it owns.
  Run(1.0f);
  EXPECT_FLOAT_EQ(x(), held);
  EXPECT_FLOAT_EQ(go_->transform().localScale.x, 2.0f);  // the refused tween played on its own
}

TEST_F(TweenTest, SequenceWhosePartTargetDiesPlaysOn) {
  auto* doomed = rt_.scene().CreateObject("coin");
  int done = 0;
  auto seq = eng::Tweens::NewSequence();
  seq.Append(eng::Tweens::MoveLocalX(doomed->transform(), 10.0f, 1.0f))
      .Append(eng::Tweens::MoveLocalX(go_->transform(), 10.0f, 1.0f));
  seq.OnComplete([&] { ++done; });
  Run(0.5f);
  eng::Destroy(doomed);
  // Reaches 2.5 s, beyond the full 2 s length. Unlike a lone tween, whose callbacks fall silent
  // when its target dies, the sequence goes on to its next part and still runs OnComplete once.
  Run(2.0f);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(done, 1);
}

}  // namespace
