// Render components list themselves while they are enabled on an active object: the lists the
// renderer and the camera brain read follow enabling, disabling, deactivating parents,
// destruction and template copies, in the order the components were created (so switching an
// object off and on does not change which of two equal draws comes first).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/VirtualCamera.h"

namespace {

// Creates render components in a bare runtime and compares the registry's lists with the exact
// pointers expected, in order. Enabling, disabling and activation show in the lists at once, so
// those tests read them without running a frame, while destruction needs one frame to take effect.
// Two tests also follow the lists to their readers: the main camera and key light lookups, and the
// camera brain. The last test uses a list and its slots directly, without a runtime, to check that
// either side may be destroyed first.
class RenderRegistryTest : public ::testing::Test {
 protected:
  RenderRegistryTest() : rt_(Settings()) {}
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::RenderRegistry& registry() { return eng::RenderRegistry::Of(rt_); }
  // Returns a copy, so a result is a snapshot that later changes to the registry do not touch.
  std::vector<eng::Renderer*> renderers() { return registry().renderers.items(); }
  // Gives the renderer its own quad and material. The parent, if given, lets a test build a tree.
  eng::MeshRenderer* AddRenderer(const char* name, eng::Transform* parent = nullptr) {
    return rt_.scene().CreateObject(name, parent)->AddComponent<eng::MeshRenderer>(eng::MeshBuilder::Quad(),
                                                                                  std::make_shared<eng::Material>());
  }

  eng::Runtime rt_;
};

TEST_F(RenderRegistryTest, RenderersAreListedWhileEnabledInTheOrderTheyWereCreated) {
  auto* a = AddRenderer("a");
  auto* b = AddRenderer("b");
  auto* c = AddRenderer("c");
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{a, b, c}));

  b->SetEnabled(false);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{a, c}));
  b->SetEnabled(true);  // back in its place, though it was enabled last
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{a, b, c}));

  // The two ways of leaving the list, through the object and through the component, are mixed
  // here. They are undone with c first, and a must still return to the front.
  a->gameObject()->SetActive(false);
  c->SetEnabled(false);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{b}));
  c->SetEnabled(true);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{a, b, c}));
}

TEST_F(RenderRegistryTest, DeactivatingAParentTakesItsWholeTreeOut) {
  auto* root = rt_.scene().CreateObject("root");
  auto* child = AddRenderer("child", &root->transform());
  auto* grandchild = AddRenderer("grandchild", &child->gameObject()->transform());
  auto* other = AddRenderer("other");
  // Just the root is switched. Both renderers below it must leave although their own objects and
  // components were not touched.
  root->SetActive(false);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{other}));
  root->SetActive(true);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{child, grandchild, other}));
}

TEST_F(RenderRegistryTest, DestroyedComponentsLeaveAtTheEndOfTheFrame) {
  auto* cam = rt_.scene().CreateObject("cam");
  // The tag marks this camera as the main one. Once it is gone, the untagged spare is found
  // instead.
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<eng::Camera>();
  auto* spare = rt_.scene().CreateObject("spare")->AddComponent<eng::Camera>();
  auto* renderer = AddRenderer("r");
  ASSERT_EQ(registry().cameras.items().size(), 2u);
  EXPECT_EQ(eng::Camera::FindMain(rt_), camera);

  // Destroys a whole object, while the next line destroys a single component and leaves its object
  // alone. Both must empty their list entries.
  eng::Destroy(cam);
  eng::Destroy(renderer);
  // Destruction is carried out during this frame, so the lists are checked after it.
  rt_.RunFrames(1);
  EXPECT_EQ(registry().cameras.items(), (std::vector<eng::Camera*>{spare}));
  EXPECT_TRUE(renderers().empty());
  EXPECT_EQ(eng::Camera::FindMain(rt_), spare);  // no dangling main camera
}

TEST_F(RenderRegistryTest, TemplateCopiesJoinOnlyWhenTheyComeAlive) {
  auto* original = AddRenderer("original");
  auto* inactive = rt_.scene().CreateObject("inactive");
  inactive->SetActive(false);
  // The copy is made under an inactive parent. It has its component, but it is not active in the
  // tree and so must not be listed.
  eng::GameObject* copy = rt_.scene().Instantiate(*original->gameObject(), &inactive->transform());
  auto* copied = copy->GetComponent<eng::MeshRenderer>();
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{original}));  // the copy is not live yet
  // Activating the parent brings the copy to life, and it is listed after the original, which was
  // created first.
  inactive->SetActive(true);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{original, copied}));
  // Destroying the original does not take its copy out.
  eng::Destroy(original->gameObject());
  // The copy has an entry of its own: if it shared the original's, it would leave the list here
  // too.
  rt_.RunFrames(1);
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{copied}));
}

TEST_F(RenderRegistryTest, LightsParticlesAndVirtualCamerasFollowTheirObjects) {
  auto* lightObj = rt_.scene().CreateObject("light");
  auto* light = lightObj->AddComponent<eng::Light>();
  auto* particles = rt_.scene().CreateObject("sparkles")->AddComponent<eng::ParticleSystem>();
  auto* vcam = rt_.scene().CreateObject("view")->AddComponent<eng::VirtualCamera>();
  EXPECT_EQ(registry().lights.items(), (std::vector<eng::Light*>{light}));
  EXPECT_EQ(registry().particleSystems.items(), (std::vector<eng::ParticleSystem*>{particles}));
  EXPECT_EQ(registry().virtualCameras.items(), (std::vector<eng::VirtualCamera*>{vcam}));
  // The lookup finds the sole listed light and, once that is switched off below, returns null.
  EXPECT_EQ(eng::Light::FindKeyLight(rt_), light);

  // The light leaves through its object and the other two through their components. No frame runs
  // before the checks.
  lightObj->SetActive(false);
  particles->SetEnabled(false);
  vcam->SetEnabled(false);
  EXPECT_TRUE(registry().lights.items().empty());
  EXPECT_TRUE(registry().particleSystems.items().empty());
  EXPECT_TRUE(registry().virtualCameras.items().empty());
  EXPECT_EQ(eng::Light::FindKeyLight(rt_), nullptr);
}

TEST_F(RenderRegistryTest, TheBrainFollowsOnlyListedVirtualCameras) {
  auto* cam = rt_.scene().CreateObject("Main Camera");
  cam->AddComponent<eng::Camera>();
  // With cuts the camera's position equals that of the chosen view after one frame.
  cam->AddComponent<eng::CameraBrain>()->defaultBlendTime = 0.0f;
  auto* near = rt_.scene().CreateObject("near");
  near->transform().localPosition = {0, 0, -2};
  // Ranks above "far", so z = -2 is expected until this object is destroyed.
  near->AddComponent<eng::VirtualCamera>()->priority = 20;
  auto* far = rt_.scene().CreateObject("far");
  far->transform().localPosition = {0, 0, -9};
  far->AddComponent<eng::VirtualCamera>()->priority = 10;
  rt_.RunFrames(1);
  EXPECT_FLOAT_EQ(cam->transform().position().z, -2.0f);
  eng::Destroy(near);
  // One frame covers both steps: the destroyed camera drops out and the brain cuts to the
  // remaining one at z = -9.
  rt_.RunFrames(1);
  EXPECT_FLOAT_EQ(cam->transform().position().z, -9.0f);
}

TEST_F(RenderRegistryTest, UnloadingTheSceneEmptiesTheListsAndTheKeptSceneStays) {
  auto* kept = AddRenderer("kept");
  // Takes the object out of the reach of the scene change, so its renderer must keep its entry.
  rt_.scenes().DontDestroyOnLoad(kept->gameObject());
  AddRenderer("scene only");
  // The next scene builds nothing, so any extra entry would be left over from the old one.
  rt_.scenes().Register("Next", [](eng::Scene&) {});
  // Loads at once, so the list can be checked without running a frame.
  rt_.scenes().LoadSceneNow("Next");
  EXPECT_EQ(renderers(), (std::vector<eng::Renderer*>{kept}));
}

// The list stores plain pointers and does not look inside them, so ints can stand for components.
// The slot ties an entry to its owner's lifetime.
TEST(RenderList, AComponentDestroyedWithoutItsWorldLeavesNoDanglingEntry) {
  // A list that outlives a registered component, and a component that outlives its list.
  eng::RenderList<int> list;
  int a = 1, b = 2;
  {
    // Order comes from when a slot was made and not from when it was added: slotA is older, so a
    // is listed before b although b is added first.
    eng::RenderSlot slotA;
    auto slotB = std::make_unique<eng::RenderSlot>();
    list.Add(&b, *slotB);
    list.Add(&a, slotA);  // made first: listed first
    list.Add(&b, *slotB);  // twice: listed once
    EXPECT_EQ(list.items(), (std::vector<int*>{&a, &b}));
    // Destroying a slot removes its entry from the list. slotA does the same at the end of this
    // block, which leaves the list empty.
    slotB.reset();
    EXPECT_EQ(list.items(), (std::vector<int*>{&a}));
  }
  EXPECT_TRUE(list.items().empty());

  eng::RenderSlot survivor;
  {
    eng::RenderList<int> shortLived;
    // The list dies before the slot here. Its destructor has to release the slot, or the slot
    // would later try to leave a list that no longer exists.
    shortLived.Add(&a, survivor);
  }
  EXPECT_FALSE(survivor.registered());  // its destructor has nothing to reach
}

}  // namespace
