// The popup stack, the confirmation dialog and the do-nothing services.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/ConfirmationUi.h"
#include "framework/PopupManager.h"
#include "framework/Services.h"

namespace {

struct ItemsPopup : eng::ComponentOf<ItemsPopup, Popup> {};

class PopupFixture : public ::testing::Test {
 protected:
  PopupFixture() : rt(Settings()) {
    auto& scene = rt.scene();
    scene.BeginBuild();
    auto* root = scene.CreateObject("Popups");
    holder = root->CreateChild("Holder");
    items = holder->CreateChild("ItemsPopup")->AddComponent<ItemsPopup>();
    confirm = holder->CreateChild("ConfirmationPopup")->AddComponent<ConfirmationUi>();
    manager = root->AddComponent<PopupManager>();
    manager->mHolder = holder;
    auto* config = root->AddComponent<PopupManagerConfig>();
    config->mItemsPopup = items;
    config->mConfirmationPopup = confirm;
    holder->SetActive(false);
    scene.EndBuild();
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  bool Visible(eng::Component* c) { return c->gameObject()->activeInHierarchy(); }

  eng::Runtime rt;
  eng::GameObject* holder;
  ItemsPopup* items;
  ConfirmationUi* confirm;
  PopupManager* manager;
};

TEST_F(PopupFixture, OnlyTheTopPopupIsVisibleAndTheHolderFollowsTheStack) {
  EXPECT_FALSE(manager->OnBackButtonPressed());  // nothing open
  manager->PushPopup(PopupId::Items);
  manager->PushPopup(PopupId::Confirmation);
  EXPECT_TRUE(Visible(confirm));
  EXPECT_FALSE(Visible(items));
  manager->PopPopup();
  EXPECT_TRUE(Visible(items));
  EXPECT_TRUE(holder->activeSelf());
  manager->PopPopup();
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_THROW(manager->PopPopup(), std::logic_error);
}

TEST_F(PopupFixture, BackKeyAnswersNoOnceAndCountsAsHandled) {
  int yes = 0, no = 0;
  confirm->ShowConfirmation(
      [&] { manager->PopPopup(); ++yes; },
      [&] { manager->PopPopup(); ++no; });
  EXPECT_TRUE(Visible(confirm));
  EXPECT_TRUE(manager->OnBackButtonPressed());
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
  EXPECT_FALSE(holder->activeSelf());
  confirm->_NoClicked();  // a second tap finds no callback
  confirm->_YesClicked();
  EXPECT_EQ(no, 1);
  EXPECT_EQ(yes, 0);
}

TEST_F(PopupFixture, ANewConfirmationReplacesTheStoredCallbacks) {
  int older = 0, newer = 0;
  confirm->ShowConfirmation([&] { ++older; }, [&] { ++older; });
  manager->PopPopup();
  confirm->ShowConfirmation([&] { manager->PopPopup(); ++newer; }, nullptr);
  confirm->_YesClicked();
  EXPECT_EQ(older, 0);
  EXPECT_EQ(newer, 1);
}

TEST(NullServices, VideoRewardsAtOnceAndAnalyticsLogTheEventText) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  auto* services = rt.scene().CreateObject("Services")->AddComponent<Services>();
  ASSERT_EQ(Services::Instance(), services);
  bool rewarded = false;
  services->videoService->Play("tip", [&](bool watched) { rewarded = watched; });
  EXPECT_TRUE(rewarded);
  services->analyticsService->LogEvent("level_start", {{"level", "3"}, {"day", "1"}});
  EXPECT_TRUE(rt.memoryLog().Contains("Event: level_start;\nParameters:\n\"level\": 3\n\"day\": 1\n\n"));
  services->analyticsService->EndTimedEvent("x");
  EXPECT_TRUE(rt.memoryLog().Contains("EndTimedEvent: x;\nParameters:\n\n"));
}

}  // namespace
