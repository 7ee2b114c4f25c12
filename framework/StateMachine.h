#pragma once
// A state machine keyed by an enumeration. It does not own its states: they are components of
// the scene. Every switch is logged as "ZP_DEBUG:: State: SwitchState -> stateId = <name>".
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "framework/GameStates.h"
#include "framework/State.h"

template <class Key>
class StateMachine {
 public:
  StateMachine() = default;
  // Registers the pairs in order. Two states under one key is a programming error.
  explicit StateMachine(std::initializer_list<std::pair<Key, State*>> stateDefinitions) {
    for (auto& [key, state] : stateDefinitions) Register(key, state);
  }

  void Register(Key key, State* state) {
    if (!mStates.emplace(key, state).second) {
      throw std::logic_error(std::string("StateMachine: state registered twice: ") + EnumName(key));
    }
  }

  // Leaves the current state and enters the one under stateId. Switching to the current state
  // leaves and enters it again. A key that was not registered fails after the old state's
  // OnExit, and the old state stays recorded as current.
  void SwitchState(Key stateId) {
    eng::Debug::Log(std::string("ZP_DEBUG:: State: SwitchState -> stateId = ") + EnumName(stateId));
    if (mCurrentState) mCurrentState->OnExit();
    auto it = mStates.find(stateId);
    if (it == mStates.end()) {
      throw std::out_of_range(std::string("StateMachine: no state registered for ") + EnumName(stateId));
    }
    mCurrentState = it->second;
    // Frame times are counted under the state last entered (the innermost screen or phase).
    eng::FrameStats::Of(mCurrentState->runtime()).SetSection(EnumName(stateId));
    mCurrentState->OnEnter();
  }

  // Leaves the current state; the next switch exits nothing.
  void Reset() {
    if (mCurrentState) mCurrentState->OnExit();
    mCurrentState = nullptr;
  }

  State* GetCurrentState() const { return mCurrentState; }

 private:
  eng::Ref<State> mCurrentState;
  std::map<Key, eng::Ref<State>> mStates;
};
