/*
 * Ties a subscription to its owner's token and the running Runtime's lifetime, so it can tell when
 * either ends.
 */
#include "engine/core/Event.h"

#include "engine/core/Runtime.h"

namespace eng::detail {

EventBinding BindSubscription(const Object* owner) {
  EventBinding binding;
  if (owner) binding.owner = owner->token();
  if (Runtime* rt = Runtime::TryCurrent()) {
    binding.runtime = rt->lifetime();
    binding.runtimeBound = true;
  }
  return binding;
}

}  // namespace eng::detail
