// Every template the built game copies from, copied once: the prefabs registered by the content
// and every object tree of the running scenes (the in-scene templates such as the step dots, the
// coins and the list entries live inside them). Nothing in a copy may still point into its
// template: the copied tool, nail or button would act on the template's object instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "progress/Progress.h"
#include "services/LocalPublisherSdk.h"
#include "tests/TemplateCopyCheck.h"

namespace {

class TemplateCopies : public ::testing::Test {
 protected:
  TemplateCopies() : rt(Settings()) {
    PublisherSdk::Install(std::make_shared<LocalPublisherSdk>());
    eng::UiSystem::Install(rt);
  }
  ~TemplateCopies() override { PublisherSdk::Install(nullptr); }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  void Boot(int level) {
    Progress::Instance().SetCurrentLevel(level);
    InstallGameContent(rt);
    StartGame(rt);
    ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
    rt.Frame(1.0f / 60);
  }
  void Check(const std::string& what, const eng::GameObject& source) {
    ++templates;
    for (const std::string& s : template_check::StrayReferencesInCopy(source)) strays += what + ": " + s + "\n";
  }

  eng::Runtime rt;
  int templates = 0;
  std::string strays;
};

TEST_F(TemplateCopies, LeaveNoReferenceOnTheirTemplate) {
  Boot(3);
  int prefabs = 0;
  for (const std::string& path : rt.assets().List("")) {
    auto prefab = std::dynamic_pointer_cast<eng::Prefab>(rt.assets().LoadAny(path));
    if (!prefab || !prefab->root()) continue;
    ++prefabs;
    Check(path, *prefab->root());
  }
  for (eng::Scene* scene : {rt.scenes().active(), &rt.scenes().persistent()}) {
    for (eng::GameObject* root : scene->roots()) Check(scene->name() + " \"" + root->name() + "\"", *root);
  }
  EXPECT_GT(prefabs, 10);
  EXPECT_GT(templates, prefabs + 5);
  EXPECT_TRUE(strays.empty()) << strays;
}

}  // namespace
