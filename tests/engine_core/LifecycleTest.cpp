// The order in which components are woken, enabled, started, updated and destroyed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace {

// Drives a runtime frame by frame and compares the calls that components write into this shared
// log with an expected sequence. The log is global, so tests that compare it clear it first. One
// table covers waking, enabling, starting, updating and destroying. A second has a component end
// itself from a timer, a coroutine or a click, and expects the caller to finish before the
// farewell call. Clicks come from a small frame system that presses queued buttons ahead of the
// updates.
std::vector<std::string> gCalls;

class Probe : public eng::ComponentOf<Probe> {
 public:
  std::string tag;
  // Optional hooks, run after the call itself has been logged, so whatever a hook causes appears
  // later in the list. An empty hook is skipped.
  std::function<void(Probe&)> onStart, onUpdate, onAwake;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void Awake() override { gCalls.push_back(tag + ".Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
  void Start() override { gCalls.push_back(tag + ".Start"); if (onStart) onStart(*this); }
  void Update() override { gCalls.push_back(tag + ".Update"); if (onUpdate) onUpdate(*this); }
  void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

struct LifecycleCase {
  const char* name;
  std::function<void(eng::Runtime&)> run;
  std::vector<std::string> expected;
};

// Lets GoogleTest print the case's name in place of its raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsHappenInOrder) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  gCalls.clear();
  GetParam().run(rt);
  // Compared while the runtime is still alive, so the calls made at its teardown are not part of
  // any expected list.
  EXPECT_EQ(gCalls, GetParam().expected);
}

std::vector<LifecycleCase> Cases() {
  return {
      {"ActiveObject",
       [](eng::Runtime& rt) {
         rt.scene().CreateObject("a")->AddComponent<Probe>("a");
         rt.Frame(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"CreatedInactiveWakesOnActivation",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         go->SetActive(false);
         // Adding to an inactive object calls nothing, and neither does the frame after it. The
         // "--" marks that point in the log.
         go->AddComponent<Probe>("a");
         rt.Frame(0.1f);
         gCalls.push_back("--");
         go->SetActive(true);
         rt.Frame(0.1f);
       },
       {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"EnabledThroughParent",
       [](eng::Runtime& rt) {
         auto* parent = rt.scene().CreateObject("parent");
         auto* child = parent->CreateChild("child");
         child->AddComponent<Probe>("c");
         // No frame runs in this case, so Start is absent. Switching the parent off and on repeats
         // OnDisable and OnEnable on the child but not Awake, which happens once.
         parent->SetActive(false);
         parent->SetActive(true);
       },
       {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}},
      {"DisabledComponentIsAwokenButNotEnabled",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         go->SetActive(false);
         auto* p = go->AddComponent<Probe>("a");
         p->SetEnabled(false);
         // Activation wakes the disabled component but does not enable it. The expected list has a
         // single Start and Update although two frames run, so the first frame must have passed it
         // over.
         go->SetActive(true);
         rt.Frame(0.1f);
         p->SetEnabled(true);
         rt.Frame(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"DestroyedDuringAnUpdate",
       [](eng::Runtime& rt) {
         auto* victim = rt.scene().CreateObject("victim");
         victim->AddComponent<Probe>("v");
         auto* killer = rt.scene().CreateObject("killer")->AddComponent<Probe>("k");
         rt.Frame(0.1f);
         // Drops the waking and starting calls, leaving only the frames in which the destruction
         // happens.
         gCalls.clear();
         // The hook runs again in the next frame, when the victim is gone, so it holds a handle
         // instead of a raw pointer.
         killer->onUpdate = [target = eng::Handle<eng::GameObject>(victim)](Probe&) { eng::Destroy(target.get()); };
         // The victim has had its Update but gets no LateUpdate, and its farewell calls come after
         // the killer's LateUpdate, at the end of the frame.
         rt.Frame(0.1f);
         rt.Frame(0.1f);
       },
       // The victim updated before the killer ran; after that nothing but its farewell calls.
       {"v.Update", "k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy", "k.Update", "k.LateUpdate"}},
      {"ComponentAddedDuringStartStartsInTheSameFrame",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         auto* p = go->AddComponent<Probe>("a");
         // The new component wakes inside AddComponent, while the first one's Start is still
         // running. Its own Start follows before any Update of that frame.
         p->onStart = [](Probe& self) { self.gameObject()->AddComponent<Probe>("b"); };
         rt.Frame(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
        "a.LateUpdate", "b.LateUpdate"}},
      {"BuildingDefersAwakeUntilTheTreeExists",
       [](eng::Runtime& rt) {
         auto& scene = rt.scene();
         // Without the build bracket, the first component would wake inside AddComponent, before
         // its hook is set and before its sibling exists.
         scene.BeginBuild();
         auto* go = scene.CreateObject("a");
         auto* first = go->AddComponent<Probe>("a");
         first->onAwake = [](Probe& self) {
           // The lookup returns the first component of the type, which is the caller itself, so
           // the sibling is recognised by the count of two.
           gCalls.push_back(self.GetComponent<Probe>() == &self && self.gameObject()->components().size() == 2
                                ? "sees-sibling"
                                : "no-sibling");
         };
         go->AddComponent<Probe>("b");
         gCalls.push_back("built");
         // The waiting components wake here in the order they were added, each one enabled before
         // the next wakes.
         scene.EndBuild();
       },
       {"built", "a.Awake", "sees-sibling", "a.OnEnable", "b.Awake", "b.OnEnable"}},
      {"InactiveNeverAwokenIsNotDestroyedLoudly",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         go->SetActive(false);
         // It never woke, so destroying it must not call OnDisable or OnDestroy either.
         go->AddComponent<Probe>("a");
         eng::Destroy(go);
         rt.Frame(0.1f);
       },
       {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Table, LifecycleTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, FixedUpdateRunsEveryFiftiethOfASecondOfGameTime) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  struct Fixed : eng::ComponentOf<Fixed> {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* f = rt.scene().CreateObject("f")->AddComponent<Fixed>();
  // Steps of 0.02 s give 50 in one second. One step of slack covers rounding where the frames and
  // the steps meet.
  rt.RunSeconds(1.0f);
  EXPECT_NEAR(f->steps, 50, 1);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  gCalls.clear();
  auto* go = rt.scene().CreateObject("a");
  auto* p = go->AddComponent<Probe>("a");
  eng::Handle<Probe> handle(p);
  rt.Frame(0.1f);
  // Destroying itself from its own Update is allowed because the removal waits until the frame's
  // calls are done.
  p->onUpdate = [](Probe& self) { eng::Destroy(&self); };
  rt.Frame(0.1f);
  // The component is gone for both the handle and the lookup, while its object can still be found
  // by name.
  EXPECT_FALSE(handle);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(rt.scene().Find("a"), go);
}

// --- calls from inside the frame that free what is running -----------------------------------

// Who makes the call: a timer, a timed sequence, or a button's click handler (clicks arrive in
// the frame's UI pass, before the updates).
enum class Caller { Timer, Sequence, Click };
// What it asks for; each one ends the caller's own component.
enum class Act { LoadSceneNow, DestroyOwnObject, DetachSelf, DestroyAll };

class Actor : public eng::ComponentOf<Actor> {
 public:
  Act act = Act::LoadSceneNow;
  std::string label = "actor";
  void OnDestroy() override { gCalls.push_back("OnDestroy"); }

  // Does the act, then goes on using its own fields, as game code after such a call does.
  void Perform() {
    switch (act) {
      case Act::LoadSceneNow: runtime().scenes().LoadSceneNow("Next"); break;
      case Act::DestroyOwnObject: eng::Destroy(gameObject()); break;
      case Act::DetachSelf: gameObject()->Detach(this); break;
      case Act::DestroyAll: gameObject()->scene()->DestroyAll(); break;
    }
    gCalls.push_back("continued " + label);
  }
  eng::Coroutine Sequence() {
    // Lives in the coroutine's own frame, so reading it after the act shows that this frame was
    // kept alive too, not just the component.
    std::string local = "sequence";
    // Moves the act out of the StartCoroutine call and into a running frame, which is the
    // situation under test.
    co_await eng::NextFrame{};
    Perform();
    gCalls.push_back("continued " + local);  // reads the sequence's own frame
    co_await eng::NextFrame{};
    gCalls.push_back("resumed");              // never: the component is gone
  }
};

// The UI system's place in the frame: presses the buttons it is given.
struct PressInPreUpdate : eng::FrameSystem {
  // Handles, because a button may be destroyed between being queued and being pressed.
  std::vector<eng::Handle<eng::Button>> toPress;
  void PreUpdate() override {
    // The list is emptied before the first press. Each entry is pressed once, and a press queued
    // by a handler waits for the next frame.
    for (auto& b : std::exchange(toPress, {})) {
      if (b) b->Press();
    }
  }
};

struct UnsafeCallCase {
  std::string name;
  Caller caller;
  Act act;
};
void PrintTo(const UnsafeCallCase& c, std::ostream* os) { *os << c.name; }

class UnsafeCallInsideTheFrame : public ::testing::TestWithParam<UnsafeCallCase> {};

// Runs each act from each kind of caller. Whatever the act, the caller logs its remaining lines
// first, OnDestroy follows once, and the effect on the scene is then checked.
TEST_P(UnsafeCallInsideTheFrame, TakesEffectAtTheEndOfTheFrameAndTheCallerFinishes) {
  const UnsafeCallCase& param = GetParam();
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  rt.scenes().Register("First", [](eng::Scene& s) {
    eng::GameObject* host = s.CreateObject("host");
    host->AddComponent<Actor>();
    host->AddComponent<eng::Button>();
    // A second object tells destroying the caller's own object apart from emptying the whole
    // scene.
    s.CreateObject("bystander");
  });
  rt.scenes().Register("Next", [](eng::Scene& s) { s.CreateObject("fresh"); });
  // Shared with the runtime, so the test can go on queueing presses after handing it over.
  auto presser = std::make_shared<PressInPreUpdate>();
  rt.world().AddSystem(presser);
  // Outside a frame the load happens at once, and the lookups below depend on that.
  ASSERT_TRUE(rt.scenes().LoadSceneNow("First"));
  eng::GameObject* host = rt.scene().Find("host");
  auto* actor = host->GetComponent<Actor>();
  eng::Handle<Actor> actorHandle(actor);
  actor->act = param.act;
  // Gets waking and starting out of the way, so the log holds only what the act causes.
  rt.Frame(0.1f);
  gCalls.clear();

  switch (param.caller) {
    // With no delay the timer is due in the next frame, so the act runs inside it and not here.
    case Caller::Timer: actor->Invoke("act", 0.0f, [actor] { actor->Perform(); }); break;
    case Caller::Sequence: actor->StartCoroutine(actor->Sequence()); break;
    case Caller::Click: {
      auto* button = host->GetComponent<eng::Button>();
      button->onClick.Add(actor, [actor] { actor->Perform(); });
      // Only queued here. The press happens in the next frame's PreUpdate.
      presser->toPress.push_back(button);
      break;
    }
  }
  rt.Frame(0.1f);
  // The second frame would expose a sequence that wrongly lived on, by its "resumed" line, or a
  // repeated OnDestroy.
  rt.Frame(0.1f);

  const std::string after = param.caller == Caller::Sequence ? "continued sequence" : "";
  std::vector<std::string> expected{"continued actor"};
  // The sequence logs one more line of its own after Perform returns; the other callers do not.
  if (!after.empty()) expected.push_back(after);
  expected.push_back("OnDestroy");  // the farewell comes after the caller has finished
  EXPECT_EQ(gCalls, expected);
  EXPECT_FALSE(actorHandle);
  const std::string sceneName = rt.scene().name();
  switch (param.act) {
    case Act::LoadSceneNow:
      EXPECT_EQ(sceneName, "Next");
      EXPECT_NE(rt.scene().Find("fresh"), nullptr);
      break;
    case Act::DestroyOwnObject:
      EXPECT_EQ(rt.scene().Find("host"), nullptr);
      EXPECT_NE(rt.scene().Find("bystander"), nullptr);
      break;
    case Act::DetachSelf:
      ASSERT_NE(rt.scene().Find("host"), nullptr);
      EXPECT_EQ(rt.scene().Find("host")->GetComponent<Actor>(), nullptr);
      // Detaching takes away that one component. The button beside it on the same object stays.
      EXPECT_NE(rt.scene().Find("host")->GetComponent<eng::Button>(), nullptr);
      break;
    case Act::DestroyAll:
      // The scene is emptied but remains the current one.
      EXPECT_EQ(sceneName, "First");
      EXPECT_EQ(rt.scene().objectCount(), 0);
      break;
  }
  EXPECT_FALSE(rt.memoryLog().Contains(eng::LogLevel::Exception, ""));
}

// Crosses three callers with four acts into twelve cases. The two names are joined, giving for
// example TimerDetachesItself.
std::vector<UnsafeCallCase> UnsafeCalls() {
  std::vector<UnsafeCallCase> cases;
  const std::pair<Caller, const char*> callers[] = {
      {Caller::Timer, "Timer"}, {Caller::Sequence, "Sequence"}, {Caller::Click, "Click"}};
  const std::pair<Act, const char*> acts[] = {{Act::LoadSceneNow, "LoadsASceneNow"},
                                              {Act::DestroyOwnObject, "DestroysItsObject"},
                                              {Act::DetachSelf, "DetachesItself"},
                                              {Act::DestroyAll, "DestroysTheWholeScene"}};
  for (auto& [caller, callerName] : callers) {
    for (auto& [act, actName] : acts) cases.push_back({std::string(callerName) + actName, caller, act});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, UnsafeCallInsideTheFrame, ::testing::ValuesIn(UnsafeCalls()),
                         [](const auto& info) { return info.param.name; });

TEST(Lifecycle, AThrowingClickHandlerIsLoggedAndTheGameGoesOn) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  gCalls.clear();
  auto* go = rt.scene().CreateObject("PlayButton");
  auto* button = go->AddComponent<eng::Button>();
  // Its update calls show whether the frame went on after the exception.
  go->AddComponent<Probe>("p");
  auto presser = std::make_shared<PressInPreUpdate>();
  rt.world().AddSystem(presser);
  int clicks = 0;
  button->onClick.Add([&] {
    ++clicks;
    // Only the first click throws, so a second one can show that the handler was kept.
    if (clicks == 1) throw std::runtime_error("popup not registered");
  });
  rt.Frame(0.1f);
  gCalls.clear();
  presser->toPress.push_back(button);
  rt.Frame(0.1f);
  // The log entry names the button's object and carries the exception's text after the word click,
  // so a failing handler can be traced to its button.
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Exception, "PlayButton"));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Exception, "click: popup not registered"));
  // The rest of the frame ran, and the button still works.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Update", "p.LateUpdate"}));
  // The first press emptied the queue, so the button has to be queued again.
  presser->toPress.push_back(button);
  rt.Frame(0.1f);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
