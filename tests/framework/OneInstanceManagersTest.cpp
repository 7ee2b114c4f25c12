// The managers that exist once per run: which copy stays when a second one wakes up, and that the
// instance is let go when it is destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/AudioController.h"
#include "framework/InputManager.h"
#include "framework/LocalizationManager.h"
#include "framework/PopupManager.h"
#include "framework/SaveFailureNotice.h"
#include "framework/Services.h"
#include "services/AbTest.h"
#include "services/DNVelaManager.h"
#include "services/GAManager.h"
#include "services/RemoteConfigHelper.h"
#include "services/ZephManager.h"

namespace {

enum class Keeps {
  First,        // the newcomer removes its component, its object stays
  FirstObject,  // the newcomer removes its whole object
  Newest,       // the newcomer takes over, the older copy stays in the scene
};

struct ManagerKind {
  std::string name;
  Keeps keeps;
  std::function<eng::Component*(eng::GameObject*)> add;
  std::function<eng::Component*()> instance;
  std::string duplicateWarning;
};
void PrintTo(const ManagerKind& k, std::ostream* os) { *os << k.name; }

template <class T, T* (*Get)()>
ManagerKind Kind(std::string name, Keeps keeps, std::string warning = {}) {
  return {std::move(name), keeps, [](eng::GameObject* g) -> eng::Component* { return g->AddComponent<T>(); },
          []() -> eng::Component* { return Get(); }, std::move(warning)};
}

class OneInstanceManager : public ::testing::TestWithParam<ManagerKind> {
 protected:
  static eng::RuntimeSettings Quiet() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::Runtime rt{Quiet()};
};

TEST_P(OneInstanceManager, TheRightCopyStaysAndTheInstanceIsLetGoWhenItGoes) {
  const ManagerKind& kind = GetParam();
  eng::GameObject* firstObject = rt.scene().CreateObject(kind.name + " 1");
  eng::Handle<eng::Component> first(kind.add(firstObject));
  rt.Frame(0.1f);
  EXPECT_EQ(kind.instance(), first.get());

  eng::GameObject* secondObject = rt.scene().CreateObject(kind.name + " 2");
  eng::Handle<eng::GameObject> secondObjectHandle(secondObject);
  eng::Handle<eng::Component> second(kind.add(secondObject));
  rt.Frame(0.1f);

  ASSERT_TRUE(first);
  switch (kind.keeps) {
    case Keeps::First:
      EXPECT_EQ(kind.instance(), first.get());
      EXPECT_FALSE(second);
      EXPECT_TRUE(secondObjectHandle);
      break;
    case Keeps::FirstObject:
      EXPECT_EQ(kind.instance(), first.get());
      EXPECT_FALSE(second);
      EXPECT_FALSE(secondObjectHandle);
      break;
    case Keeps::Newest:
      EXPECT_EQ(kind.instance(), second.get());
      ASSERT_TRUE(second);
      // The replaced copy going away leaves the newest one in place.
      eng::Destroy(first->gameObject());
      rt.Frame(0.1f);
      EXPECT_EQ(kind.instance(), second.get());
      first = second;
      break;
  }
  if (!kind.duplicateWarning.empty()) {
    EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, kind.duplicateWarning));
  }

  eng::Destroy(first->gameObject());
  rt.Frame(0.1f);
  EXPECT_EQ(kind.instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneInstanceManager,
    ::testing::Values(
        Kind<AudioController, &AudioController::instance>("AudioController", Keeps::First),
        Kind<AbTest, &AbTest::inst>("AbTest", Keeps::First),
        Kind<InputManager, &InputManager::inst>("InputManager", Keeps::First,
                                                "More then one InputManager was created, destroying duplicates"),
        Kind<LocalizationManager, &LocalizationManager::instance>("LocalizationManager", Keeps::FirstObject),
        Kind<ZephManager, &ZephManager::Instance>("ZephManager", Keeps::FirstObject),
        Kind<RemoteConfigHelper, &RemoteConfigHelper::Instance>("RemoteConfigHelper", Keeps::FirstObject),
        Kind<DNVelaManager, &DNVelaManager::instance>("DNVelaManager", Keeps::Newest),
        Kind<PopupManager, &PopupManager::Instance>("PopupManager", Keeps::Newest),
        Kind<Services, &Services::Instance>("Services", Keeps::Newest),
        Kind<GAManager, &GAManager::instance>("GAManager", Keeps::FirstObject),
        Kind<SaveFailureNotice, &SaveFailureNotice::instance>("SaveFailureNotice", Keeps::FirstObject)),
    [](const auto& info) { return info.param.name; });

TEST(OneInstance, AFreshRunStartsWithoutTheLastRunsManagers) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  {
    eng::Runtime rt(s);
    rt.scene().CreateObject("Audio")->AddComponent<AudioController>();
    ASSERT_NE(AudioController::instance(), nullptr);
  }
  EXPECT_EQ(AudioController::instance(), nullptr);
  eng::Runtime next(s);
  EXPECT_EQ(AudioController::instance(), nullptr);
}

}  // namespace
