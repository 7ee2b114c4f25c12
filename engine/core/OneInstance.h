#pragma once
// Managers that exist once per run of the game: the audio controller, the localisation table, the
// input manager, the popup stack, the publisher facade and the like. Each names its own rule for
// which copy stays when a second one wakes up (a scene loaded twice, a template copied):
//
//   void AudioController::Awake() {
//     if (!eng::OneInstance<AudioController>::Claim(this, eng::InstanceRule::KeepFirst)) return;
//     ...
//   }
//   void AudioController::OnDestroy() { eng::OneInstance<AudioController>::Release(this); }
//   AudioController* AudioController::instance() { return eng::OneInstance<AudioController>::Get(); }
//
// The instance belongs to the running Runtime (a test's fresh Runtime starts with none) and is
// held weakly: once its component is freed it reads as null even without a Release.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace eng {

enum class InstanceRule {
  KeepFirst,        // a newcomer removes its own component
  KeepFirstObject,  // a newcomer removes its whole object
  TakeNewest,       // a newcomer becomes the instance; the older copy stays where it is
};

// Removes a refused newcomer by its rule, logging `warning` first when there is one.
void RemoveDuplicateInstance(Component* newcomer, InstanceRule rule, std::string_view warning);

template <class T>
class OneInstance {
 public:
  // The instance of the running game; null when there is none or no game is running.
  static T* Get() {
    Runtime* rt = Runtime::TryCurrent();
    Slot* slot = rt ? rt->FindSingleton<Slot>() : nullptr;
    return slot ? slot->instance.get() : nullptr;
  }

  // Called from the manager's Awake. Answers whether `self` is the instance now; a refused
  // newcomer has already been removed by the rule.
  static bool Claim(T* self, InstanceRule rule, std::string_view duplicateWarning = {}) {
    Handle<T>& slot = SlotOf();
    T* current = slot.get();
    if (current && current != self && rule != InstanceRule::TakeNewest) {
      RemoveDuplicateInstance(self, rule, duplicateWarning);
      return false;
    }
    slot = self;
    return true;
  }

  // Called from the manager's OnDestroy: empties the slot when `self` holds it (an older copy
  // replaced by a newer one, or a refused newcomer, leaves it alone). Answers whether it did.
  static bool Release(T* self) {
    Handle<T>& slot = SlotOf();
    if (slot.get() != self) return false;
    slot = nullptr;
    return true;
  }

 private:
  struct Slot {
    Handle<T> instance;
  };
  static Handle<T>& SlotOf() { return Runtime::Current().Singleton<Slot>().instance; }
};

}  // namespace eng
