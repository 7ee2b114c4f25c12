// The order in which components are woken, enabled, started, updated and destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

std::vector<std::string> gCalls;

class Probe : public eng::ComponentOf<Probe> {
 public:
  std::string tag;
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

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, CallsHappenInOrder) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  gCalls.clear();
  GetParam().run(rt);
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
         gCalls.clear();
         killer->onUpdate = [target = eng::Handle<eng::GameObject>(victim)](Probe&) { eng::Destroy(target.get()); };
         rt.Frame(0.1f);
         rt.Frame(0.1f);
       },
       // The victim updated before the killer ran; after that nothing but its farewell calls.
       {"v.Update", "k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy", "k.Update", "k.LateUpdate"}},
      {"ComponentAddedDuringStartStartsInTheSameFrame",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         auto* p = go->AddComponent<Probe>("a");
         p->onStart = [](Probe& self) { self.gameObject()->AddComponent<Probe>("b"); };
         rt.Frame(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
        "a.LateUpdate", "b.LateUpdate"}},
      {"BuildingDefersAwakeUntilTheTreeExists",
       [](eng::Runtime& rt) {
         auto& scene = rt.scene();
         scene.BeginBuild();
         auto* go = scene.CreateObject("a");
         auto* first = go->AddComponent<Probe>("a");
         first->onAwake = [](Probe& self) {
           gCalls.push_back(self.GetComponent<Probe>() == &self && self.gameObject()->components().size() == 2
                                ? "sees-sibling"
                                : "no-sibling");
         };
         go->AddComponent<Probe>("b");
         gCalls.push_back("built");
         scene.EndBuild();
       },
       {"built", "a.Awake", "sees-sibling", "a.OnEnable", "b.Awake", "b.OnEnable"}},
      {"InactiveNeverAwokenIsNotDestroyedLoudly",
       [](eng::Runtime& rt) {
         auto* go = rt.scene().CreateObject("a");
         go->SetActive(false);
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
  p->onUpdate = [](Probe& self) { eng::Destroy(&self); };
  rt.Frame(0.1f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(rt.scene().Find("a"), go);
}

}  // namespace
