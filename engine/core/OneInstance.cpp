/*
 * Destroys the newcomer that Claim refused, after logging any warning: its whole object under
 * KeepFirstObject, otherwise the component alone.
 */
#include "engine/core/OneInstance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void RemoveDuplicateInstance(Component* newcomer, InstanceRule rule, std::string_view warning) {
  if (!warning.empty()) Debug::LogWarning(std::string(warning));
  if (rule == InstanceRule::KeepFirstObject) {
    Destroy(newcomer->gameObject());
  } else {
    Destroy(newcomer);
  }
}

}  // namespace eng
