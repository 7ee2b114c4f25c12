// Touches reach the tools only while they are ready to move, never over the user interface.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "framework/InputManager.h"

namespace {

// Plays one scripted gesture and records what InputManager passes on through its two groups of
// handlers. The click, drag and end callbacks belong to the manager object and depend on
// IS_READY_TO_MOVE; the three MouseDrag events are static and do not. The fixture appends each
// call to a vector, so the tests check both how many calls arrived and their values. As the static
// events outlast the fixture, its handlers are removed by id in the destructor.
class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() : rt(Settings()) {
    // The height is the divisor for drag distances, so the expected values below depend on it.
    rt.input().SetScreenSize(1000, 2000);
    manager = rt.scene().CreateObject("InputManager")->AddComponent<InputManager>();
    manager->OnClickCallback.Add([this](glm::vec2 p) { clicks.push_back(p); });
    manager->OnDragCallback.Add([this](glm::vec2 p) { drags.push_back(p); });
    manager->OnClickEndCallback.Add([this](glm::vec2 p) { ends.push_back(p); });
    // The ids are stored in the order started, dragged, ended, and the destructor relies on that
    // order.
    ids.push_back(InputManager::MouseDragStarted.Add([this](glm::vec2 p) { started.push_back(p); }));
    ids.push_back(InputManager::MouseDragged.Add([this](glm::vec2 d) { dragged.push_back(d); }));
    ids.push_back(InputManager::MouseDragEnded.Add([this](glm::vec2 p) { ended.push_back(p); }));
  }
  // The handlers capture this; left registered, they would write into the vectors of a destroyed
  // fixture.
  ~InputManagerTest() override {
    InputManager::MouseDragStarted.Remove(ids[0]);
    InputManager::MouseDragged.Remove(ids[1]);
    InputManager::MouseDragEnded.Remove(ids[2]);
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // The steps only describe the gesture; the six frames play it through to the release, so callers
  // can check straight away.
  void PressHoldRelease() {
    rt.input().synthetic().Press({100, 100});
    rt.input().synthetic().DragTo({300, 100}, 1);
    rt.input().synthetic().Wait(1);  // held still
    rt.input().synthetic().Release();
    rt.RunFrames(6);
  }

  eng::Runtime rt;
  InputManager* manager;
  std::vector<glm::vec2> clicks, drags, ends, started, dragged, ended;
  std::vector<eng::HandlerId> ids;
};

TEST_F(InputManagerTest, ToolCallbacksFlowOnlyWhenReadyButDragEventsAlwaysFlow) {
  PressHoldRelease();
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(ends.empty());
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(ended.size(), 1u);
  // One call for the move and one for the frame held still; both are read by index below, hence
  // ASSERT.
  ASSERT_GE(dragged.size(), 2u);
  // Moving right by 200 px on a 2000 px tall screen: (last - current) / height.
  EXPECT_FLOAT_EQ(dragged[0].x, -0.1f);
  EXPECT_FLOAT_EQ(dragged[1].x, 0.0f);  // held still: a zero vector

  manager->IS_READY_TO_MOVE = true;
  PressHoldRelease();
  // The first gesture left this vector empty, so the one click belongs to the second.
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_GE(drags.size(), 2u);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(InputManagerTest, NothingFlowsWhileThePointerIsOverTheInterface) {
  manager->IS_READY_TO_MOVE = true;
  // Claims every point for the interface. The ready flag is on, so the silence below must come
  // from this query.
  rt.input().SetPointerOverUIQuery([](glm::vec2) { return true; });
  PressHoldRelease();
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(started.empty());
  EXPECT_TRUE(dragged.empty());
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsWorking) {
  auto* second = rt.scene().CreateObject("Another")->AddComponent<InputManager>();
  // The raw pointer may not be used once the component is gone, but the handle can still be asked.
  eng::Handle<InputManager> handle(second);
  rt.Frame(1.0f / 60);
  EXPECT_FALSE(handle);
  EXPECT_EQ(InputManager::inst(), manager);
  EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "More then one InputManager was created"));
  PressHoldRelease();
  // Two active managers would each raise the static event and give 2 here.
  EXPECT_EQ(started.size(), 1u);
}

}  // namespace
