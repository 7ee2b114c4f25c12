// Buttons through the real input path: a click is a press and a release over the same button;
// dragging off cancels; non-interactable buttons swallow the touch; the pressed look.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Drives a button with synthetic touches and counts its clicks. Press, DragTo, Release and Tap
// queue up input, and Frames then plays it through the runtime, so nothing is checked before
// frames have run. The fixture places one 300 x 120 button on the canvas and hands it the address
// of clicks. Tests add further elements or switch interaction off, then compare the counter, the
// pressed state or the drawn quads.
class ButtonTest : public uitest::UiTest {
 protected:
  // Members with initialisers are set before this body runs, so clicks is 0 when its address is
  // handed over and button is not reset afterwards.
  ButtonTest() { button = MakeButton(canvas, "Play", {300, 120}, {0, -400}, &clicks); }
  glm::vec2 Center() { return CenterOf(button->gameObject()); }
  eng::SyntheticInput& touch() { return runtime.input().synthetic(); }

  int clicks = 0;
  eng::Button* button = nullptr;
};

TEST_F(ButtonTest, TapOnTheButtonClicksOnceOnRelease) {
  touch().Press(Center());
  Frames(1);
  EXPECT_EQ(clicks, 0);  // nothing on the press itself
  touch().Release();
  Frames(1);
  EXPECT_EQ(clicks, 1);
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TapOnATextChildOfTheButtonClicksTheButton) {
  // The label covers the middle of the button, so the touch lands on the text and has to be passed
  // up to the button.
  auto* label = MakeRect(button->gameObject(), "Label", {200, 60})->AddComponent<eng::Text>();
  label->text = "Play";
  touch().Tap(Center());
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DraggingOffBeforeReleaseCancelsAndComingBackClicks) {
  touch().Press(Center());
  // The button reaches 150 to each side of its centre, so 400 is well outside. The offset of 10
  // used further down is inside again.
  touch().DragTo(Center() + glm::vec2(400, 0), 4);
  touch().Release();
  Frames(8);
  EXPECT_EQ(clicks, 0);

  touch().Press(Center());
  touch().DragTo(Center() + glm::vec2(400, 0), 2);
  touch().DragTo(Center() + glm::vec2(10, 0), 2);
  touch().Release();
  Frames(8);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  int otherClicks = 0;
  // Centred 800 above the first button, so the two do not overlap.
  eng::Button* other = MakeButton(canvas, "Other", {300, 120}, {0, 400}, &otherClicks);
  touch().Press(Center());
  touch().DragTo(CenterOf(other->gameObject()), 3);
  touch().Release();
  Frames(8);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(otherClicks, 0);
}

TEST_F(ButtonTest, NonInteractableButtonSwallowsTheTouchWithoutClicking) {
  // A button behind the disabled one must not get the click either.
  int behindClicks = 0;
  // Same centre but larger, and moved to be the first sibling so that it lies behind. It would
  // take the tap if the disabled button let it through.
  MakeButton(canvas, "Behind", {600, 600}, {0, -400}, &behindClicks)->transform().SetAsFirstSibling();
  button->interactable = false;
  touch().Tap(Center());
  Frames(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behindClicks, 0);
  EXPECT_TRUE(runtime.input().IsPointerOverUI());
}

TEST_F(ButtonTest, CanvasGroupControlsInteractionOfEveryButtonBelow) {
  auto* group = canvas->AddComponent<eng::CanvasGroup>();
  // Set on the canvas, yet the button's own interactable flag stays true: IsInteractable has to
  // take the group above it into account.
  group->interactable = false;
  touch().Tap(Center());
  Frames(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsInteractable());

  group->interactable = true;
  group->blocksRaycasts = false;  // touches pass through: nothing is pressed
  touch().Tap(Center());
  Frames(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(runtime.input().IsPointerOverUI());

  group->blocksRaycasts = true;
  touch().Tap(Center());
  Frames(3);
  // Exactly 1 also shows that the two earlier taps were dropped and not delivered late.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ButtonHiddenDuringThePressDoesNotClick) {
  touch().Press(Center());
  Frames(1);
  // Hiding the button has to end the press. The release then finds nothing to click, and showing
  // the button again does not revive it.
  button->gameObject()->SetActive(false);
  touch().Release();
  Frames(1);
  button->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressedLookTintsAndShrinksWhileHeldAndDisabledLookFades) {
  auto* image = button->GetComponent<eng::Image>();
  touch().Press(Center());
  Frames(20);  // the fade is 0.1 s
  EXPECT_TRUE(button->isPressed());
  EXPECT_NEAR(image->transitionTint().r, button->pressedColor.r, 0.01f);
  EXPECT_NEAR(button->visualScale(), button->pressedScale, 0.01f);
  // The drawn quad is smaller while pressed, its hit area is not.
  eng::UiDrawList list;
  ui.CollectDrawList(list);
  // Fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(list.batches.empty());
  float minX = 1e9f;
  for (const auto& v : list.batches.front().vertices) minX = std::min(minX, v.position.x);
  // The centre is at x = 540 and half the width is 150, so the left edge moves in from 390 as the
  // scale drops below 1.
  EXPECT_NEAR(minX, 540.0f - 150.0f * button->pressedScale, 0.5f);

  // The finger is still down but off the button, which is enough to undo the pressed look.
  touch().DragTo(Center() + glm::vec2(500, 0), 1);
  Frames(20);
  EXPECT_FALSE(button->isPressed());
  EXPECT_NEAR(image->transitionTint().r, 1.0f, 0.01f);
  touch().Release();
  button->interactable = false;
  Frames(20);
  EXPECT_NEAR(image->transitionTint().a, button->disabledColor.a, 0.01f);
  EXPECT_EQ(image->color, eng::Color(1, 1, 1, 1));  // the author's colour is never touched
}

TEST_F(ButtonTest, PressWithCodeClicksOnlyWhenInteractable) {
  // Clicks directly, without any touch or frame. The second call, after the button is disabled,
  // must not count.
  button->Press();
  button->interactable = false;
  button->Press();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
