// The items popup of the game scene is registered with the popup manager and opens through it.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/PopupManager.h"
#include "hub/ItemsPopupUi.h"
#include "progress/Progress.h"

namespace {

// Starts the whole game at the hub and follows the items popup from closed to open and back to
// closed. The UI system and the level are set before StartGame, and the game scene must have
// replaced the splash before the manager and the window can be looked up.
eng::RuntimeSettings Settings() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

TEST(ItemsPopup, OpensAboveTheDimmedHolderAndClosesThroughThePopupManager) {
  eng::Runtime rt(Settings());
  eng::UiSystem::Install(rt);
  Progress::Instance().SetCurrentLevel(4);  // start at the hub
  InstallGameContent(rt);
  StartGame(rt);
  ASSERT_TRUE(rt.RunUntil([&] { return rt.scenes().Find("GameFlow") != nullptr; }, 5.0f));
  rt.Frame(1.0f / 60);

  PopupManager* manager = PopupManager::Instance();
  ASSERT_NE(manager, nullptr);
  eng::GameObject* window = rt.scene().FindIncludingInactive("ItemsPopup");
  ASSERT_NE(window, nullptr);
  auto* popup = window->GetComponent<ItemsPopupUi>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(window->activeInHierarchy());  // registered popups start closed
  // Registering the popups of the scene must not make the manager log a warning.
  EXPECT_FALSE(rt.memoryLog().Contains(eng::LogLevel::Warning, "PopupManager"));

  manager->PushPopup(PopupId::Items);
  rt.Frame(1.0f / 60);
  // Top() has to be the component found on the window itself, which ties PopupId::Items to this
  // scene object.
  EXPECT_EQ(manager->Top(), popup);
  EXPECT_TRUE(window->activeInHierarchy());
  ASSERT_NE(popup->mText, nullptr);
  EXPECT_TRUE(popup->mText->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popup->mText->text.empty());  // the list is filled as the popup opens
  eng::Transform* title = window->transform().Find("Panel/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->gameObject()->GetComponent<eng::Text>()->text, "Nail shapes & powders");

  manager->PopPopup();
  // No frame runs after PopPopup, so the window must be switched off within the call.
  EXPECT_FALSE(window->activeInHierarchy());
  EXPECT_EQ(manager->OpenCount(), 0);
}

}  // namespace
