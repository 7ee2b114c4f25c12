// Switching, resetting and nested switches of the state machines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/StateMachine.h"

namespace {

std::vector<std::string> gTrace;

class Traced : public eng::ComponentOf<Traced, State> {
 public:
  std::string id;
  std::function<void()> onEnter;
  void OnEnter() override {
    gTrace.push_back(id + ".enter");
    if (onEnter) onEnter();
  }
  void OnExit() override { gTrace.push_back(id + ".exit"); }
};

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() : rt(Settings()) {
    gTrace.clear();
    auto* go = rt.scene().CreateObject("States");
    hub = go->AddComponent<Traced>();
    hub->id = "hub";
    play = go->AddComponent<Traced>();
    play->id = "play";
    machine = StateMachine<GameState>({{GameState::Hub, hub}, {GameState::Play, play}});
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::Runtime rt;
  Traced* hub;
  Traced* play;
  StateMachine<GameState> machine;
};

TEST_F(StateMachineTest, SwitchingLeavesThenEntersAndLogsTheKeyName) {
  machine.SwitchState(GameState::Hub);
  machine.SwitchState(GameState::Play);
  machine.SwitchState(GameState::Play);  // the current state is left and entered again
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hub.enter", "hub.exit", "play.enter", "play.exit", "play.enter"}));
  EXPECT_EQ(machine.GetCurrentState(), play);
  EXPECT_EQ(rt.memoryLog().Count("ZP_DEBUG:: State: SwitchState -> stateId = Play"), 2);
}

TEST_F(StateMachineTest, ResetLeavesTheCurrentStateAndTheNextSwitchExitsNothing) {
  machine.Reset();  // nothing current: nothing happens
  EXPECT_TRUE(gTrace.empty());
  machine.SwitchState(GameState::Hub);
  machine.Reset();
  EXPECT_EQ(machine.GetCurrentState(), nullptr);
  machine.SwitchState(GameState::Play);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hub.enter", "hub.exit", "play.enter"}));
}

TEST_F(StateMachineTest, ASwitchInsideOnEnterEndsInTheNestedTarget) {
  hub->onEnter = [this] { machine.SwitchState(GameState::Play); };
  machine.SwitchState(GameState::Hub);
  EXPECT_EQ(machine.GetCurrentState(), play);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"hub.enter", "hub.exit", "play.enter"}));
}

TEST_F(StateMachineTest, ProgrammingErrorsFailLoudly) {
  EXPECT_THROW((StateMachine<GameState>({{GameState::Hub, hub}, {GameState::Hub, play}})), std::logic_error);
  machine.SwitchState(GameState::Hub);
  // An unregistered key fails after the old state was left; the old state stays recorded.
  EXPECT_THROW(machine.SwitchState(GameState::Salon), std::out_of_range);
  EXPECT_EQ(gTrace.back(), "hub.exit");
  EXPECT_EQ(machine.GetCurrentState(), hub);
}

}  // namespace
