#pragma once
// A component that hears the events of the clips its object's Animator plays
// ("CharacterMovedIn", "OnDipped"): it inherits this next to its component base.
//
//   class Character : public eng::ComponentOf<Character>, public eng::AnimationEventListener {
//     void OnAnimationEvent(std::string_view function) override {
//       if (function == "CharacterMovedIn") CharacterMovedIn();
//     }
//   };
#include <string_view>

namespace eng {

class AnimationEventListener {
 public:
  virtual ~AnimationEventListener() = default;
  virtual void OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace eng
