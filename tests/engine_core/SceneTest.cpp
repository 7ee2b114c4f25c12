// Template copies, lookups, scene loads and objects kept across them, assets by path.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

// Errors provoked on purpose stay off stderr; rt.memoryLog() still records them, which is how the
// tests below check them.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

struct Target : eng::ComponentOf<Target> {
  int value = 0;
};

struct Pointer : eng::ComponentOf<Pointer> {
  eng::Ref<eng::GameObject> object;
  eng::Ref<Target> target;
  eng::Ref<eng::Transform> holder;
  eng::Ref<Target> outside;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST(Templates, CopyIsDeepAndInternalReferencesPointAtTheCopies) {
  eng::Runtime rt(Quiet());
  auto prefab = std::make_shared<eng::Prefab>("Blob");
  eng::GameObject* root = prefab->CreateRoot();
  eng::GameObject* child = root->CreateChild("Marker");
  child->transform().localPosition = {1, 2, 3};
  child->SetActive(false);
  auto* target = child->AddComponent<Target>();
  target->value = 7;
  auto* outsideTarget = rt.scene().CreateObject("scene-thing")->AddComponent<Target>();
  auto* ptr = root->AddComponent<Pointer>();
  ptr->object = child;
  ptr->target = target;
  ptr->holder = &child->transform();
  ptr->outside = outsideTarget;
  EXPECT_EQ(ptr->awakes, 0);  // templates never run

  rt.assets().Register("Prefab/Blob", prefab);
  auto loaded = rt.assets().Load<eng::Prefab>("Prefab/Blob");
  ASSERT_TRUE(loaded);
  eng::GameObject* copy = rt.scene().Instantiate(*loaded->root());
  auto* cptr = copy->GetComponent<Pointer>();
  ASSERT_NE(cptr, nullptr);
  EXPECT_NE(cptr, ptr);
  eng::Transform* cchild = copy->transform().Find("Marker");
  ASSERT_NE(cchild, nullptr);
  // The expected values come from walking the copy itself, so a reference still naming the
  // template's child fails here.
  EXPECT_EQ(cptr->object, cchild->gameObject());
  EXPECT_EQ(cptr->target, cchild->gameObject()->GetComponent<Target>());
  EXPECT_EQ(cptr->holder, cchild);
  EXPECT_EQ(cptr->outside, outsideTarget);  // a reference out of the tree stays as it was
  EXPECT_EQ(cptr->target->value, 7);
  EXPECT_FALSE(cchild->gameObject()->activeSelf());
  EXPECT_EQ(cchild->localPosition, glm::vec3(1, 2, 3));
  EXPECT_EQ(cptr->awakes, 1);
  EXPECT_EQ(ptr->awakes, 0);
}

TEST(Scenes, LoadReplacesTheSceneAndKeptObjectsSurvive) {
  eng::Runtime rt(Quiet());
  int builds = 0;
  rt.scenes().Register("MainScene", [&](eng::Scene& s) {
    ++builds;
    s.CreateObject("Hub")->AddComponent<Target>();
  });
  rt.scenes().Register("Splash", [&](eng::Scene& s) {
    auto* keeper = s.CreateObject("AudioController");
    keeper->AddComponent<Target>()->value = 42;
    // Marked while the Splash builder is still running. The keeper then outlives the change to
    // MainScene with its 42, and SplashPicture does not.
    rt.scenes().DontDestroyOnLoad(keeper);
    s.CreateObject("SplashPicture");
  });
  ASSERT_TRUE(rt.scenes().LoadSceneNow("Splash"));
  // A handle turns false once its object is destroyed, so it can be tested after the load, when a
  // raw pointer would dangle.
  eng::Handle<eng::GameObject> picture(rt.scenes().Find("SplashPicture"));
  ASSERT_TRUE(picture);
  rt.scenes().LoadScene("MainScene");  // no frame running: at once
  EXPECT_FALSE(picture);
  ASSERT_NE(rt.scenes().Find("AudioController"), nullptr);
  EXPECT_EQ(rt.scenes().Find("AudioController")->GetComponent<Target>()->value, 42);
  EXPECT_NE(rt.scenes().Find("Hub"), nullptr);
  EXPECT_EQ(rt.scenes().active()->name(), "MainScene");
  EXPECT_EQ(builds, 1);
  // A load that fails returns false, logs an error with the scene's name and leaves the active
  // scene in place.
  EXPECT_FALSE(rt.scenes().LoadSceneNow("Nowhere"));
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Error, "Nowhere"));
  EXPECT_EQ(rt.scenes().active()->name(), "MainScene");
}

TEST(Scenes, FindSkipsInactiveObjectsAndComponentLookupsWalkTheTree) {
  eng::Runtime rt(Quiet());
  auto* root = rt.scene().CreateObject("root");
  auto* mid = root->CreateChild("mid");
  auto* leaf = mid->CreateChild("leaf");
  auto* t = leaf->AddComponent<Target>();
  root->AddComponent<Pointer>();
  EXPECT_EQ(root->GetComponentInChildren<Target>(), t);
  EXPECT_NE(leaf->GetComponentInParent<Pointer>(), nullptr);
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
  // Only mid is switched off. Leaf's own flag is untouched, but lookups skip it because a parent
  // is inactive, unless the caller asks for inactive objects too.
  mid->SetActive(false);
  EXPECT_EQ(rt.scene().Find("leaf"), nullptr);
  EXPECT_EQ(rt.scene().FindIncludingInactive("leaf"), leaf);
  EXPECT_EQ(root->GetComponentInChildren<Target>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Target>(true), t);
}

TEST(Transforms, WorldPoseFollowsParentsAndReparentingKeepsIt) {
  eng::Runtime rt(Quiet());
  auto* parent = rt.scene().CreateObject("parent");
  auto* child = parent->CreateChild("child");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  child->transform().localPosition = {0, 0, 1};
  // The child's local (0,0,1) turns into (1,0,0) and the parent's (10,0,0) is added, which gives
  // (11,0,0).
  glm::vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 11.0f, 1e-4);  // +z turned 90 degrees about y points along +x
  EXPECT_NEAR(world.z, 0.0f, 1e-4);
  // Without a parent the local pose has to become the old world pose, or the child would jump back
  // to (0,0,1).
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child->transform().position(), world), 0.0f, 1e-4);
  EXPECT_NEAR(glm::distance(child->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-4);
  // The same steps backwards: (11,0,0) less (10,0,0) is (1,0,0), and turning that back gives the
  // original (0,0,1).
  glm::vec3 local = parent->transform().InverseTransformPoint(world);
  EXPECT_NEAR(glm::distance(local, glm::vec3(0, 0, 1)), 0.0f, 1e-4);
}

TEST(Assets, MissingPathsAnswerNothingAndLogOnceAndUnusedLoadsAreReleased) {
  eng::Runtime rt(Quiet());
  int made = 0;
  // The callback gets the path with the folder cut off, so "Prefab/PowderTins/Peach" arrives as
  // "Peach". Returning nullptr means there is no such asset.
  rt.assets().RegisterFolder("Prefab/PowderTins/", [&](std::string_view name) -> std::shared_ptr<eng::Asset> {
    if (name != "Peach") return nullptr;
    ++made;
    return std::make_shared<eng::TextAsset>("peach tin");
  });
  EXPECT_EQ(rt.assets().Load<eng::Prefab>("Prefab/PowderTins/Mint"), nullptr);
  EXPECT_EQ(rt.assets().Load<eng::Prefab>("Prefab/PowderTins/Mint"), nullptr);
  EXPECT_EQ(rt.memoryLog().Count("Prefab/PowderTins/Mint"), 1);
  {
    // The enclosing braces limit how long tin is held. UnloadUnused releases nothing while it
    // lives and one asset after it is gone.
    auto tin = rt.assets().Load<eng::TextAsset>("Prefab/PowderTins/Peach");
    ASSERT_TRUE(tin);
    EXPECT_EQ(tin->text, "peach tin");
    EXPECT_EQ(rt.assets().UnloadUnused(), 0);  // still held
  }
  EXPECT_EQ(rt.assets().UnloadUnused(), 1);
  // The earlier copy was released, so this load has to call the folder callback again and made
  // goes from 1 to 2.
  rt.assets().Load<eng::TextAsset>("Prefab/PowderTins/Peach");
  EXPECT_EQ(made, 2);
  EXPECT_EQ(rt.assets().Load<eng::Prefab>("Prefab/PowderTins/Peach"), nullptr);  // wrong kind
}

}  // namespace
