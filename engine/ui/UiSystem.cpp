#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"

namespace eng {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Install(Runtime& runtime) {
  if (UiSystem* existing = Find(runtime)) return *existing;
  auto system = std::make_shared<UiSystem>(runtime);
  runtime.world().AddSystem(system);
  std::weak_ptr<UiSystem> weak = system;
  runtime.input().SetPointerOverUIQuery([weak](glm::vec2 p) {
    auto s = weak.lock();
    return s && s->IsPointerOverUI(p);
  });
  return *system;
}

UiSystem* UiSystem::Find(Runtime& runtime) { return runtime.world().FindSystem<UiSystem>(); }

void UiSystem::Layout() {
  tree_.Build(runtime_, runtime_.input().screenWidth(), runtime_.input().screenHeight());
  layoutFrame_ = runtime_.time().frameCount;
}

void UiSystem::EnsureLayout() {
  if (layoutFrame_ != runtime_.time().frameCount) Layout();
}

void UiSystem::PreUpdate() {
  Layout();
  pointer_.Process(runtime_.input(), tree_);
}

void UiSystem::CollectDrawList(UiDrawList& out) {
  // Components changed the UI during the frame: lay out again before drawing.
  Layout();
  tree_.CollectDrawList(out);
}

GameObject* UiSystem::Raycast(glm::vec2 screen) {
  EnsureLayout();
  return tree_.Raycast(screen);
}

bool UiSystem::IsPointerOverUI(glm::vec2 screen) { return Raycast(screen) != nullptr; }

}  // namespace eng
