// Animators: default state, transitions on triggers and bools, exit times, cross-fades, Any
// State, Play, clip events, the properties clips drive, and what is logged for bad data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Twenty frames a second. The times in the tests are mostly whole multiples of it, so the expected
// poses can be worked out exactly: Run(0.2f) is four frames.
constexpr float kDt = 0.05f;

// Messages stay off stderr; the tests read them back from the runtime's memory log.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// A clip holding local x at `x` for `length` seconds.
std::shared_ptr<eng::AnimationClip> Hold(const std::string& name, float x, float length = 1.0f, bool loop = false) {
  // The empty path binds the animated object itself and 0 is its x axis. Giving each state a
  // different constant lets x tell which state is playing, or how far two are blended.
  auto clip = std::make_shared<eng::AnimationClip>(name, loop);
  clip->AddCurve(eng::AnimationBinding::LocalPosition("", 0), eng::AnimationCurve::Constant(0.0f, length, x));
  return clip;
}

// A clip moving local x from 0 to 10 over `length` seconds.
std::shared_ptr<eng::AnimationClip> Ramp(const std::string& name, float length = 1.0f, bool loop = false) {
  // Here x is ten times the normalized time, so a position gives the clip's time directly: 0.5 s
  // into a 1 s ramp reads 5.
  auto clip = std::make_shared<eng::AnimationClip>(name, loop);
  clip->AddCurve(eng::AnimationBinding::LocalPosition("", 0), eng::AnimationCurve::Linear(0.0f, 0.0f, length, 10.0f));
  return clip;
}

// Holds an object tree Customer, Body, Arm and an empty controller. A test first fills ctl_ with
// parameters, states and transitions, then calls Animate, then alternates changes with Run. Clip
// paths such as "Body/Arm" are relative to the Customer object.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : rt_(Quiet()) {
    go_ = rt_.scene().CreateObject("Customer");
    arm_ = go_->CreateChild("Body")->CreateChild("Arm");
    ctl_ = std::make_shared<eng::AnimatorController>();
  }
  // Adds the animator once the controller is built (as a scene would).
  eng::Animator* Animate() {
    animator_ = go_->AddComponent<eng::Animator>();
    animator_->SetController(ctl_);
    return animator_;
  }
  float x() const { return go_->transform().localPosition.x; }
  // Steps at the fixed kDt, so results do not depend on the speed of the machine.
  void Run(float seconds) { rt_.RunSeconds(seconds, kDt); }

  eng::Runtime rt_;
  eng::GameObject* go_;
  eng::GameObject* arm_;
  std::shared_ptr<eng::AnimatorController> ctl_;
  // Null until Animate is called; like go_ and arm_, it points into the scene, which owns the
  // object.
  eng::Animator* animator_ = nullptr;
};

// Records what LateUpdate sees of the animated object.
struct PoseWatcher : eng::ComponentOf<PoseWatcher> {
  std::vector<float> seen;
  // LateUpdate comes after the animators have written their pose, so the last value seen must
  // equal the x that the test reads after the frame.
  void LateUpdate() override { seen.push_back(transform().localPosition.x); }
};

TEST_F(AnimatorTest, DefaultStatePlaysAndLateUpdateSeesThisFramesPose) {
  // The first state added is the default one, so "walk_in" plays and "other" must not.
  ctl_->AddState("walk_in", Ramp("walk_in", 2.0f));
  ctl_->AddState("other", Hold("other", 7.0f));
  Animate();
  auto* watcher = go_->AddComponent<PoseWatcher>();
  Run(1.0f);
  EXPECT_TRUE(animator_->IsInState("walk_in"));
  // One second into the two second ramp is half way: 10 * 0.5 = 5.
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  ASSERT_FALSE(watcher->seen.empty());
  EXPECT_FLOAT_EQ(watcher->seen.back(), x());
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-4f);
  Run(2.0f);  // a clamped clip holds its last pose; its time keeps counting
  EXPECT_FLOAT_EQ(x(), 10.0f);
  // Three seconds on a two second clip give a normalized time of about 1.5, while the pose stays
  // at the ramp's end.
  EXPECT_GT(animator_->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  ctl_->AddParameter("Dip", eng::AnimatorParameterType::Trigger);
  ctl_->AddState("idle", Hold("idle", 0.0f, 1.0f, true));
  ctl_->AddState("dip", Hold("dip", 1.0f, 0.5f));
  // Without a Duration the switch is immediate, which is why x already reads 1 in the frame that
  // takes the trigger.
  ctl_->AddTransition("idle", "dip").If("Dip");
  ctl_->AddTransition("dip", "idle").ExitTime(1.0f);
  Animate();
  Run(0.2f);
  animator_->SetTrigger("Dip");
  animator_->ResetTrigger("Dip");  // taken back before any frame saw it
  Run(0.2f);
  EXPECT_TRUE(animator_->IsInState("idle"));

  animator_->SetTrigger("Dip");
  // One frame is enough for a raised trigger to be taken.
  Run(kDt);
  EXPECT_TRUE(animator_->IsInState("dip"));
  EXPECT_FLOAT_EQ(x(), 1.0f);
  Run(0.6f);  // back to idle after the dip, and the used trigger does not send it again
  EXPECT_TRUE(animator_->IsInState("idle"));
  // A trigger that was still raised would send idle back to dip during this second.
  Run(1.0f);
  EXPECT_TRUE(animator_->IsInState("idle"));
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(AnimatorTest, TriggerWaitsForATransitionThatUsesIt) {
  ctl_->AddParameter("Hide", eng::AnimatorParameterType::Trigger);
  ctl_->AddState("show", Hold("show", 1.0f, 0.5f));
  ctl_->AddState("shown", Hold("shown", 2.0f));
  ctl_->AddState("hide", Hold("hide", 3.0f));
  ctl_->AddTransition("show", "shown").ExitTime(1.0f);
  ctl_->AddTransition("shown", "hide").If("Hide");
  Animate();
  animator_->SetTrigger("Hide");  // raised while the opening still plays
  // "show" has no transition on "Hide", so the trigger stays pending instead of being dropped.
  Run(0.3f);
  EXPECT_TRUE(animator_->IsInState("show"));
  // After 0.7 s in all, the 0.5 s opening has ended, and "shown" has passed straight on to "hide"
  // with the trigger raised earlier.
  Run(0.4f);
  EXPECT_TRUE(animator_->IsInState("hide"));
}

TEST_F(AnimatorTest, BoolsAndNumbersHoldUntilChanged) {
  ctl_->AddParameter("walkOut", eng::AnimatorParameterType::Bool);
  ctl_->AddParameter("speed", eng::AnimatorParameterType::Float);
  // The last argument is the starting value. It matters here: if mood started at 0, the transition
  // to "sulk" could fire from "sit".
  ctl_->AddParameter("mood", eng::AnimatorParameterType::Int, 2.0f);
  ctl_->AddState("sit", Hold("sit", 0.0f, 1.0f, true));
  ctl_->AddState("walk_out", Hold("walk_out", 1.0f, 1.0f, true));
  ctl_->AddState("run", Hold("run", 2.0f, 1.0f, true));
  ctl_->AddState("sulk", Hold("sulk", 3.0f, 1.0f, true));
  ctl_->AddTransition("sit", "walk_out").If("walkOut");
  ctl_->AddTransition("walk_out", "sit").IfNot("walkOut");
  ctl_->AddTransition("walk_out", "run").Greater("speed", 1.5f);
  ctl_->AddTransition("sit", "sulk").Equals("mood", 0);
  Animate();
  EXPECT_EQ(animator_->GetInteger("mood"), 2);
  animator_->SetBool("walkOut", true);
  Run(0.2f);
  EXPECT_TRUE(animator_->IsInState("walk_out"));
  EXPECT_TRUE(animator_->GetBool("walkOut"));  // bools are not consumed
  // 1.0 is not greater than 1.5, so the state holds; 2.0 below is what lets it go.
  animator_->SetFloat("speed", 1.0f);
  Run(0.2f);
  EXPECT_TRUE(animator_->IsInState("walk_out"));
  animator_->SetFloat("speed", 2.0f);
  Run(0.2f);
  EXPECT_TRUE(animator_->IsInState("run"));
  EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 2.0f);
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipAndLoopsMeetItOncePerLoop) {
  ctl_->AddParameter("go", eng::AnimatorParameterType::Bool);
  ctl_->AddState("walk_in", Hold("walk_in", 0.0f, 2.0f));
  ctl_->AddState("sit", Hold("sit", 1.0f, 1.0f, true));
  ctl_->AddState("done", Hold("done", 2.0f));
  ctl_->AddTransition("walk_in", "sit").ExitTime(1.0f);
  // Both conditions have to hold when the loop passes its half-way point. The exit time is a
  // moment in the loop, not a minimum after which the bool alone would do.
  ctl_->AddTransition("sit", "done").ExitTime(0.5f).If("go");
  Animate();
  // 1.9 s of a 2 s clip is 0.95, just short of the exit; the next 0.15 s crosses it.
  Run(1.9f);
  EXPECT_TRUE(animator_->IsInState("walk_in"));
  Run(0.15f);
  EXPECT_TRUE(animator_->IsInState("sit"));
  // The bool comes after the half-way point of this loop: the next loop's half-way takes it.
  Run(0.7f);
  animator_->SetBool("go", true);
  // "sit" has now run for about 1.3 s, still before its second half-way point at 1.5 s.
  Run(0.6f);
  EXPECT_TRUE(animator_->IsInState("sit"));
  // At about 1.6 s that point has passed with the bool set, so the state is left.
  Run(0.3f);
  EXPECT_TRUE(animator_->IsInState("done"));
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesNumerically) {
  ctl_->AddParameter("next", eng::AnimatorParameterType::Trigger);
  auto a = Hold("a", 0.0f, 1.0f, true);
  // Only "a" drives the arm: fading out, the arm goes back to where it was before any clip.
  arm_->transform().localPosition.y = 1.0f;
  // The arm holds y = 5 while "a" plays, against the 1 it had before; the blend of these two is
  // checked below.
  a->AddCurve(eng::AnimationBinding::LocalPosition("Body/Arm", 1), eng::AnimationCurve::Constant(0.0f, 1.0f, 5.0f));
  ctl_->AddState("a", a);
  ctl_->AddState("b", Hold("b", 10.0f, 1.0f, true));
  ctl_->AddTransition("a", "b").If("next").Duration(1.0f);
  Animate();
  Run(0.2f);
  EXPECT_FLOAT_EQ(arm_->transform().localPosition.y, 5.0f);
  animator_->SetTrigger("next");
  Run(kDt);
  EXPECT_TRUE(animator_->IsInTransition());
  // During a fade the animator already reports the state it is going to.
  EXPECT_TRUE(animator_->IsInState("b"));
  // The frame that takes the trigger starts the fade at weight 0, so the pose is still fully that
  // of "a".
  EXPECT_FLOAT_EQ(x(), 0.0f);
  Run(0.5f);
  // Half way through, x is 0.5 * 0 + 0.5 * 10 = 5, and the arm's y is 0.5 * 5 + 0.5 * 1 = 3.
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  EXPECT_NEAR(arm_->transform().localPosition.y, 3.0f, 1e-3f);
  Run(0.5f);
  EXPECT_FALSE(animator_->IsInTransition());
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_FLOAT_EQ(arm_->transform().localPosition.y, 1.0f);
}

TEST_F(AnimatorTest, InterruptedFadeContinuesFromTheShownPose) {
  ctl_->AddParameter("hit", eng::AnimatorParameterType::Trigger);
  ctl_->AddState("a", Hold("a", 0.0f, 1.0f, true));
  ctl_->AddState("b", Hold("b", 10.0f, 1.0f, true));
  ctl_->AddState("c", Hold("c", 20.0f, 1.0f, true));
  ctl_->AddAnyStateTransition("c").If("hit").Duration(1.0f);
  Animate();
  Run(0.1f);
  // A fade asked for by a call counts from the next frame, so after 0.5 s it is exactly half done.
  animator_->CrossFade("b", 1.0f);
  Run(0.5f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
  animator_->SetTrigger("hit");
  // The running fade moves on once more, to 5.5, before its pose becomes the start of the new one.
  Run(kDt);  // the fade to c starts from the pose of this frame (b at 55 %)
  EXPECT_NEAR(x(), 5.5f, 1e-3f);
  Run(0.5f);
  // Half way from the kept pose to "c": 0.5 * 5.5 + 0.5 * 20 = 12.75. Starting from the full pose
  // of "b" would give 15 instead, a visible jump.
  EXPECT_NEAR(x(), 12.75f, 1e-3f);
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesWhicheverStatePlays) {
  ctl_->AddParameter("Await", eng::AnimatorParameterType::Trigger);
  ctl_->AddState("await", Hold("await", 0.0f, 1.0f, true));
  ctl_->AddState("pour", Hold("pour", 1.0f, 1.0f, true));
  ctl_->AddState("dip", Hold("dip", 2.0f, 1.0f, true));
  ctl_->AddAnyStateTransition("await").If("Await");
  Animate();
  for (const char* from : {"pour", "dip"}) {
    // Play puts the animator in a state that no transition leads to, so each pass tests leaving
    // from a different one.
    animator_->Play(from);
    Run(0.2f);
    ASSERT_TRUE(animator_->IsInState(from));
    animator_->SetTrigger("Await");
    Run(kDt);
    EXPECT_TRUE(animator_->IsInState("await")) << from;
    EXPECT_FLOAT_EQ(x(), 0.0f);
  }
  // Already there: it does not restart itself, and the trigger stays raised.
  animator_->SetTrigger("Await");
  Run(0.5f);
  // "await" was entered at time 0 in the last frame of the loop above, so 0.5 s of its 1 s clip
  // reads 0.5. A restart on the first of these frames would read about 0.45.
  EXPECT_NEAR(animator_->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtAGivenTime) {
  ctl_->AddState("idle", Hold("idle", 0.0f));
  ctl_->AddState("coin_bounce", Ramp("coin_bounce", 1.0f));
  Animate();
  Run(0.2f);
  // The second argument is a normalized time. The next frame adds 0.05, so x is 10 * 0.55 = 5.5.
  animator_->Play("coin_bounce", 0.5f);
  Run(kDt);
  EXPECT_NEAR(x(), 5.5f, 1e-3f);
  animator_->Play("coin_bounce");  // playing it again starts it over
  Run(kDt);
  EXPECT_NEAR(x(), 0.5f, 1e-3f);
  // An unknown state leaves the playing one alone, and asking twice writes one warning, not two.
  animator_->Play("missing");
  animator_->Play("missing");
  Run(kDt);
  EXPECT_TRUE(animator_->IsInState("coin_bounce"));
  EXPECT_EQ(rt_.memoryLog().Count("no state \"missing\""), 1);
}

// Sits on the animated object and is both a component and a listener, which is how the animator
// finds it.
struct EventLog : eng::ComponentOf<EventLog>, eng::AnimationEventListener {
  std::vector<std::string> heard;
  // The name arrives as a view, so it is stored as a string of its own that stays valid after the
  // call.
  void OnAnimationEvent(std::string_view function) override { heard.emplace_back(function); }
};

TEST_F(AnimatorTest, ClipEventsReachListenersAndHandlersEachLoop) {
  auto clip = Hold("loop", 0.0f, 1.0f, true);
  clip->AddEvent(0.0f, "Begin");
  clip->AddEvent(0.5f, "OnDipped");
  ctl_->AddState("loop", clip);
  auto* log = go_->AddComponent<EventLog>();
  Animate();
  int dipped = 0;
  // A handler set by name works alongside the listener component; both counts must come out the
  // same.
  animator_->SetEventHandler("OnDipped", [&] { ++dipped; });
  // 2.2 s cover two full loops and the start of a third, so the event at 0.5 s is due at 0.5 and
  // 1.5, but not yet at 2.5.
  Run(2.2f);
  const auto count = [&](const char* name) { return std::count(log->heard.begin(), log->heard.end(), name); };
  EXPECT_EQ(count("Begin"), 3);  // at 0, 1 and 2 s
  EXPECT_EQ(count("OnDipped"), 2);
  EXPECT_EQ(dipped, 2);
}

TEST_F(AnimatorTest, EventThatRemovesTheObjectEndsPlaybackSafely) {
  auto clip = Hold("walk_out", 0.0f, 1.0f);
  clip->AddEvent(0.5f, "CharacterMovedOut");
  // Due at the same moment as the event before it. Nobody listens for it, so delivering it would
  // leave a message with its name in the log.
  clip->AddEvent(0.5f, "Unheard");
  ctl_->AddState("walk_out", clip);
  Animate();
  // From the event on, go_ and animator_ must not be used, because their object is gone; the
  // handle is the way to ask about it.
  eng::Handle<eng::GameObject> customer(go_);
  animator_->SetEventHandler("CharacterMovedOut", [this] { eng::Destroy(go_); });
  Run(1.0f);
  EXPECT_FALSE(customer);
  Run(0.5f);
  EXPECT_FALSE(rt_.memoryLog().Contains("Unheard"));  // its object was gone before it was due
}

TEST_F(AnimatorTest, UnheardEventsMissingPathsAndUnknownParametersAreLoggedOnce) {
  auto clip = Ramp("wave", 1.0f, true);
  // There is no "Hand" under Body, and in the next line Body has no skinned mesh. Both curves are
  // skipped with a message and the rest of the clip keeps playing.
  clip->AddCurve(eng::AnimationBinding::LocalPosition("Body/Hand", 1), eng::AnimationCurve::Constant(0, 1, 3));
  clip->AddCurve(eng::AnimationBinding::BlendShape("Body", 0), eng::AnimationCurve::Constant(0, 1, 50));
  clip->AddEvent(0.25f, "Nobody");
  ctl_->AddParameter("fadeOut", eng::AnimatorParameterType::Bool);
  ctl_->AddState("wave", clip);
  Animate();
  // Parameter names are case sensitive: "fadeout" is not the "fadeOut" that was added. Setting it
  // twice checks that the warning is not repeated.
  animator_->SetBool("fadeout", true);
  animator_->SetBool("fadeout", true);
  animator_->SetTrigger("fadeOut");  // a bool, not a trigger
  // In 3.5 s the "Nobody" event comes up four times (0.25, 1.25, 2.25 and 3.25 s) but is logged
  // once, and the fourth loop is half way, so x is 5.
  Run(3.5f);
  EXPECT_NEAR(x(), 5.0f, 1e-3f);  // the good curve still plays
  const auto& log = rt_.memoryLog();
  EXPECT_EQ(log.Count("Body/Hand"), 1);
  EXPECT_EQ(log.Count("without a skinned mesh"), 1);
  EXPECT_EQ(log.Count("\"Nobody\""), 1);
  EXPECT_EQ(log.Count("no bool parameter \"fadeout\""), 1);
  EXPECT_EQ(log.Count("no trigger parameter \"fadeOut\""), 1);
  EXPECT_TRUE(log.Contains("Animator on 'Customer'"));
}

std::shared_ptr<eng::Mesh> MeshWithShape() {
  auto mesh = std::make_shared<eng::Mesh>("tip");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  mesh->SetTriangles({0, 2, 1});
  // A shape needs one offset per vertex: the first of the three moves up by 1 and the others stay.
  // AddBlendShape reports whether it took the shape, so a bad one fails here and not later in a
  // test.
  EXPECT_TRUE(mesh->AddBlendShape({"Peel", {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}, {}, {}}));
  return mesh;
}

TEST_F(AnimatorTest, ClipDrivesEveryKindOfProperty) {
  auto* skinned = arm_->AddComponent<eng::SkinnedMeshRenderer>();
  skinned->SetSharedMesh(MeshWithShape());
  auto* body = go_->transform().Find("Body")->gameObject();
  auto material = std::make_shared<eng::Material>("Unlit");
  auto* rend = body->AddComponent<eng::MeshRenderer>(MeshWithShape(), material);
  auto* glow = go_->CreateChild("Glow");

  auto clip = std::make_shared<eng::AnimationClip>("all");
  // Every ramp runs from 0 over one second, so at 0.5 s each property should be at half its
  // target: 45 degrees, scale 2, weight 50, alpha 0.5, red 0.4.
  const auto ramp = [](float to) { return eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, to); };
  clip->AddCurve(eng::AnimationBinding::LocalEuler("Body/Arm", 2), ramp(90.0f));
  clip->AddCurve(eng::AnimationBinding::LocalScale("Body", 1), ramp(4.0f));
  clip->AddCurve(eng::AnimationBinding::BlendShape("Body/Arm", 0), ramp(100.0f));
  clip->AddCurve(eng::AnimationBinding::MaterialFloat("Body", "_Alpha"), ramp(1.0f));
  clip->AddCurve(eng::AnimationBinding::MaterialColor("Body", "_Color", 0), ramp(0.8f));
  // The infinite tangents make this curve a step: it stays at 0 until 0.4 s and then jumps to 1.
  // That is why Glow, active when created, is off at 0.25 s and on at 0.5 s.
  clip->AddCurve(eng::AnimationBinding::Active("Glow"),
                 eng::AnimationCurve({{0.0f, 0.0f, 0.0f, INFINITY}, {0.4f, 1.0f, INFINITY, 0.0f}, {1.0f, 1.0f}}));
  ctl_->AddState("all", clip);
  Animate();
  Run(0.25f);
  EXPECT_FALSE(glow->activeSelf());
  Run(0.25f);
  EXPECT_NEAR(arm_->transform().localEulerAngles().z, 45.0f, 0.01f);
  EXPECT_NEAR(body->transform().localScale.y, 2.0f, 1e-3f);
  // An axis without a curve keeps the value it had.
  EXPECT_FLOAT_EQ(body->transform().localScale.x, 1.0f);
  EXPECT_NEAR(skinned->GetBlendShapeWeight(0), 50.0f, 1e-2f);
  EXPECT_NEAR(rend->material()->GetFloat("_Alpha"), 0.5f, 1e-3f);
  EXPECT_NEAR(rend->material()->GetColor("_Color").r, 0.4f, 1e-3f);
  EXPECT_NE(rend->material(), material);  // the renderer's own copy, not the shared asset
  EXPECT_TRUE(glow->activeSelf());
}

TEST_F(AnimatorTest, BecomingActiveAgainStartsOver) {
  ctl_->AddParameter("sticketOut", eng::AnimatorParameterType::Bool);
  ctl_->AddState("step_in", Ramp("step_in"));
  ctl_->AddState("step_out", Hold("step_out", -5.0f));
  ctl_->AddTransition("step_in", "step_out").If("sticketOut").Duration(0.2f);
  Animate();
  animator_->SetBool("sticketOut", true);
  Run(1.0f);
  EXPECT_TRUE(animator_->IsInState("step_out"));
  go_->SetActive(false);
  Run(0.2f);
  go_->SetActive(true);
  // Checked before any frame runs: becoming active has already put the parameters back to their
  // starting values. If the bool had survived, "step_in" would go straight to "step_out" again.
  EXPECT_FALSE(animator_->GetBool("sticketOut"));
  Run(0.5f);
  EXPECT_TRUE(animator_->IsInState("step_in"));
  // Half a second after the restart the one second ramp is half way, so playback began from 0.
  EXPECT_NEAR(x(), 5.0f, 1e-3f);
}

TEST_F(AnimatorTest, TemplateCopiesPlayOnTheirOwn) {
  ctl_->AddParameter("walkOut", eng::AnimatorParameterType::Bool);
  ctl_->AddState("walk_in", Ramp("walk_in"));
  ctl_->AddState("walk_out", Hold("walk_out", -1.0f));
  ctl_->AddTransition("walk_in", "walk_out").If("walkOut");
  Animate();
  Run(0.5f);
  // Copied in mid-clip, while the original is at 0.5 s.
  auto* copy = rt_.scene().Instantiate(*go_);
  auto* copied = copy->GetComponent<eng::Animator>();
  ASSERT_NE(copied, nullptr);
  // Reaches the original's parameters only; the copy stays in "walk_in".
  animator_->SetBool("walkOut", true);
  Run(0.25f);
  EXPECT_FLOAT_EQ(x(), -1.0f);
  EXPECT_TRUE(copied->IsInState("walk_in"));
  // The copy began its clip at 0, so 0.25 s gives 2.5. Had it carried on from the original's time,
  // it would read 7.5.
  EXPECT_NEAR(copy->transform().localPosition.x, 2.5f, 1e-3f);
}

}  // namespace

namespace {

// A step's animator whose clips are not made yet holds parameters but no states: setting them
// must not write past the animator's (empty) parameter storage.
TEST_F(AnimatorTest, ParametersOfAControllerWithoutStatesAreRefusedWithOneWarning) {
  // Parameters are added but no state is, so the animator has nothing to play.
  ctl_->AddParameter("powderIn", eng::AnimatorParameterType::Bool);
  ctl_->AddParameter("sticketOut", eng::AnimatorParameterType::Bool);
  eng::Animator* a = Animate();
  a->SetBool("sticketOut", true);
  // The second call and the frames after it must not add another warning to the one counted below.
  a->SetBool("sticketOut", true);
  Run(0.2f);
  // The refused value was not stored, and reading the parameter gives false.
  EXPECT_FALSE(a->GetBool("sticketOut"));
  EXPECT_EQ(rt_.memoryLog().Count("no states to play"), 1);
}

}  // namespace
