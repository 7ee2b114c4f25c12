/*
 * Gives components their timers, coroutines and state changes by passing each request to the World
 * found through owner, scene and world. When that chain is broken, starting calls return 0,
 * queries return false and stopping calls do nothing. Timers and coroutines are filed under the
 * component itself, which is how the calls without an id find them again.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace eng {

namespace {
World* WorldOf(const Component* c) {
  GameObject* go = c->gameObject();
  return go && go->scene() ? go->scene()->world() : nullptr;
}
}  // namespace

Component::~Component() = default;

// Needs an attached component: the owner is dereferenced without a check, here and in name().
Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool value) {
  // Setting the same value again stops here, so the scene hears only of real changes. The flag is
  // stored before the call, so code reached from Changed reads the new value.
  if (enabled_ == value) return;
  enabled_ = value;
  if (owner_ && owner_->scene()) owner_->scene()->Changed(owner_, false);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && owner_ && owner_->activeInHierarchy();
}

Runtime& Component::runtime() const { return Runtime::Current(); }
const Time& Component::time() const { return Runtime::Current().time(); }

TimerId Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
  World* w = WorldOf(this);
  if (!w) return 0;
  // The World takes an absolute due time: at game time 10.0, a delay of 1.5 gives 11.5. The 0.0 is
  // the repeat period of a one-shot call.
  return w->AddTimer(this, std::string(name), w->time().time + delay, 0.0, std::move(fn));
}

TimerId Component::InvokeRepeating(std::string_view name, float firstDelay, float period, std::function<void()> fn) {
  World* w = WorldOf(this);
  if (!w) return 0;
  // A zero or negative period becomes 0.0, the same value Invoke passes, so such a call is filed
  // as a one-shot.
  return w->AddTimer(this, std::string(name), w->time().time + firstDelay, period > 0 ? period : 0.0, std::move(fn));
}

void Component::CancelInvoke() {
  if (World* w = WorldOf(this)) w->CancelTimers(this);
}
void Component::CancelInvoke(std::string_view name) {
  if (World* w = WorldOf(this)) w->CancelTimers(this, name);
}
void Component::CancelInvoke(TimerId id) {
  if (World* w = WorldOf(this)) w->CancelTimer(id);
}
bool Component::IsInvoking(std::string_view name) const {
  World* w = WorldOf(this);
  return w && w->HasTimer(this, name);
}
bool Component::IsInvoking() const {
  World* w = WorldOf(this);
  return w && w->HasTimer(this);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  World* w = WorldOf(this);
  // Returning here destroys the routine before its body has run at all, because a new coroutine
  // starts suspended.
  if (!w || !routine.valid()) return 0;
  return w->AddCoroutine(this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) {
  if (World* w = WorldOf(this)) w->StopCoroutine(id);
}
void Component::StopAllCoroutines() {
  if (World* w = WorldOf(this)) w->StopCoroutines(this);
}
bool Component::IsCoroutineRunning(CoroutineId id) const {
  World* w = WorldOf(this);
  return w && w->IsRunning(id);
}

}  // namespace eng
